#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/matrix/house_document.h"
#include "core/matrix/matrix_grid.h"

namespace kuv {

// One recorded change: a keyed record, its entries stored under fixed keys.
class UndoRecord {
public:
    static constexpr std::string_view kStartRow = "开始行";
    static constexpr std::string_view kStartColumn = "开始列";
    static constexpr std::string_view kRowCount = "行数量";
    static constexpr std::string_view kColumnCount = "列数量";
    static constexpr std::string_view kContent = "数据内容";
    static constexpr std::string_view kKind = "标志性";
    static constexpr std::int64_t kSingleCell = 1;
    static constexpr std::int64_t kCellGroup = 2;

    // A single cell's change: the content is the text to put back, as bytes.
    static UndoRecord singleCell(int row, int column, std::string content);
    // Several cells changed by one command, taken back and put again together; the group starts
    // at its first cell. With `judgements`, the document's pairwise judgements go with them.
    static UndoRecord cellGroup(std::vector<UndoRecord> cells,
                                std::optional<std::vector<PairJudgement>> judgements = {});
    bool isGroup() const { return integer(kKind) == kCellGroup; }
    const std::vector<UndoRecord>& cells() const { return m_cells; }
    const std::optional<std::vector<PairJudgement>>& judgements() const { return m_judgements; }

    std::int64_t integer(std::string_view key) const;
    const std::string& bytes(std::string_view key) const;
    void set(std::string_view key, std::int64_t value);
    void set(std::string_view key, std::string bytes);

    int row() const { return static_cast<int>(integer(kStartRow)); }
    int column() const { return static_cast<int>(integer(kStartColumn)); }
    const std::string& content() const { return bytes(kContent); }

private:
    std::map<std::string, std::variant<std::int64_t, std::string>, std::less<>> m_entries;
    std::vector<UndoRecord> m_cells;  // a group's single-cell records
    std::optional<std::vector<PairJudgement>> m_judgements;  // to put back with them
};

// Undo and redo of single-cell changes: two unbounded stacks, and the enabled state of the two
// commands, which is not always "history not empty": the row and column commands disable both.
class UndoHistory {
public:
    // The cursor cell's text when an edit begins (or the Delete key is about to clear it).
    void takeStartingContent(const MatrixGrid& grid, int row, int column);
    // Forgets the starting content, when the document it came from is gone.
    void resetStartingContent() { m_starting.clear(); }
    // After an edit ended with a changed text: records the starting content when the cell's bytes
    // differ from it. Returns whether a record was pushed.
    bool recordChange(const MatrixGrid& grid, int row, int column);
    // After a command wrote several cells: records, as one step, the cells whose text differs
    // from what they held before (`before`, one per cell). With `judgementsBefore` the command
    // also changed the pairwise judgements: they are recorded too, with every cell. Returns
    // whether a record was pushed.
    bool recordChanges(const MatrixGrid& grid, const std::vector<std::pair<int, int>>& cells,
                       const std::vector<std::string>& before,
                       std::optional<std::vector<PairJudgement>> judgementsBefore = {});

    // Each returns the cell it wrote, or {-1, -1} when its history was empty. A step that
    // carries judgements puts them into `judgements`.
    std::pair<int, int> undo(MatrixGrid& grid, std::vector<PairJudgement>* judgements = nullptr);
    std::pair<int, int> redo(MatrixGrid& grid, std::vector<PairJudgement>* judgements = nullptr);

    // Empties both histories; both commands are disabled.
    void clear();
    // Disables both commands but keeps the histories (a row or column command's first step).
    void disableBoth();

    bool undoEnabled() const { return m_undoEnabled; }
    bool redoEnabled() const { return m_redoEnabled; }
    std::size_t undoDepth() const { return m_undo.size(); }
    std::size_t redoDepth() const { return m_redo.size(); }
    const std::string& startingContent() const { return m_starting; }

private:
    std::pair<int, int> step(MatrixGrid& grid, std::vector<PairJudgement>* judgements,
                             std::vector<UndoRecord>& from, std::vector<UndoRecord>& to,
                             bool& fromEnabled, bool& toEnabled);

    std::vector<UndoRecord> m_undo;
    std::vector<UndoRecord> m_redo;
    std::string m_starting;
    bool m_undoEnabled = false;
    bool m_redoEnabled = false;
};

}  // namespace kuv
