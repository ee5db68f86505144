#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/matrix/house_document.h"

namespace kuv {

// What the user did, for the names of Undo and Redo; `number` and `second` say which row,
// column, label or roof pair it was done to.
enum class StepKind {
    EditCell,
    ClearCell,  // the Delete key
    Paste,
    ClearCells,  // Delete on a selected block
    InsertRow,
    DeleteRow,
    ClearRow,
    InsertColumn,
    DeleteColumn,
    ClearColumn,
    ClearCorrelations,
    MarkCorrelation,
    UnmarkCorrelation,
    RenameLabel,
    RenameCorner,
    RowHeight,
    RoofHeight,
    Weighting,
    Description,
    CalculationMethod,
    TeamImportance,
};

struct StepName {
    StepKind kind = StepKind::EditCell;
    int number = 0;  // grid row of a cell, customer or technical requirement, label, ...
    int second = 0;  // grid column of a cell, the second requirement of a roof pair
};

template <typename T>
struct Change {
    T before;
    T after;
};

struct CellChange {
    int row = 0;
    int column = 0;
    std::string before;
    std::string after;
};

struct FormatChange {
    int row = 0;
    int column = 0;
    CellFormat before;
    CellFormat after;
};

// Rows or columns a step inserted (`inserted`) or deleted, with what the grid and the document
// held around them on either side.
struct Reshape {
    bool inserted = false;
    GridSlice slice;  // the lines as they are in the larger grid
    Change<DocumentShape> shape;
    Change<std::vector<CellRange>> merges;
    Change<std::array<bool, headerLabelCount + 1>> headerShown;
    Change<int> maxRowHeight;
    Change<int> previousLayoutTechnicalCount;
};

using HeaderCaptions = std::array<std::string, headerLabelCount + 1>;

// One step of the history: everything a command changed, as it was before and after, and only
// that. Undo writes every `before` back, redo every `after`.
struct DocumentStep {
    StepName name;
    std::optional<Reshape> reshape;
    std::vector<CellChange> cells;  // texts, in the grid of after the reshaping
    // Formats a reshaping changed beside its own lines, in the grid of after it.
    std::vector<FormatChange> formats;
    std::optional<Change<HeaderCaptions>> headerCaptions;
    std::optional<Change<std::vector<Correlation>>> markers;
    std::optional<Change<std::vector<PairJudgement>>> judgements;
    std::optional<Change<kuv::CalculationMethod>> method;
    std::optional<Change<TeamVotes>> teamVotes;
    std::optional<Change<std::string>> cornerTechnicalCaption;
    std::optional<Change<std::string>> cornerCustomerCaption;
    std::optional<Change<std::string>> description;
    std::optional<Change<std::pair<int, int>>> heights;  // roof height, row height
    Change<std::pair<int, int>> cursor;                  // row, column

    // Whether the step changed anything of the document.
    bool empty() const;
    // Bytes the step holds, roughly: what a long history costs.
    std::size_t memoryUse() const;
};

// Takes what the document holds before a command, and after it makes the step of what changed.
class StepCapture {
public:
    explicit StepCapture(const HouseDocument& doc);
    // The step from the captured document to `doc`; cell texts are compared only when the grid
    // kept its size (a reshaping command names its lines itself, in `reshape`).
    DocumentStep finish(const HouseDocument& doc, StepName name,
                        std::optional<Reshape> reshape = std::nullopt) const;

private:
    int m_rows;
    int m_columns;
    std::vector<std::string> m_texts;
    HeaderCaptions m_captions;
    std::vector<Correlation> m_markers;
    std::vector<PairJudgement> m_judgements;
    kuv::CalculationMethod m_method;
    TeamVotes m_teamVotes;
    std::string m_cornerTechnical;
    std::string m_cornerCustomer;
    std::string m_description;
    std::pair<int, int> m_heights;
    std::pair<int, int> m_cursor;
};

// Writes the step's `after` (forward) or `before` side into the document. The heights are only
// set as numbers: the caller lays the grid out for them.
void applyStep(HouseDocument& doc, const DocumentStep& step, bool forward);

// The document's steps in order, where it stands among them, and which place is the one saved.
// A new step drops the steps that were undone; nothing is dropped for size.
class DocumentHistory {
public:
    // Adds a step that was just done to the document. With `merge`, a step of the same kind and
    // number on top (the description typed letter by letter) takes it in, unless the top is the
    // saved place. Empty steps are not kept; returns whether the history changed.
    bool push(DocumentStep step, bool merge = false);

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < m_steps.size(); }
    const DocumentStep* nextUndo() const { return canUndo() ? &m_steps[m_index - 1] : nullptr; }
    const DocumentStep* nextRedo() const { return canRedo() ? &m_steps[m_index] : nullptr; }
    // Each applies its step to the document and returns it, or nullptr with nothing to step.
    const DocumentStep* undo(HouseDocument& doc);
    const DocumentStep* redo(HouseDocument& doc);

    // Modified is anywhere but the saved place.
    bool isClean() const { return m_clean && *m_clean == m_index; }
    void markClean() { m_clean = m_index; }
    // The document differs from its file however the steps go (it was never saved, or its file
    // was changed from outside the history).
    void markNoCleanPlace() { m_clean.reset(); }
    // A new document: no steps, and saved where it stands.
    void clear();

    std::size_t size() const { return m_steps.size(); }
    std::size_t index() const { return m_index; }
    std::size_t memoryUse() const;

private:
    std::vector<DocumentStep> m_steps;
    std::size_t m_index = 0;              // steps before it are done, from it on undone
    std::optional<std::size_t> m_clean = 0;  // where the document equals its file
};

}  // namespace kuv
