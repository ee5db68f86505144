#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/calc/extreme_marking.h"
#include "core/calc/pasted_values.h"
#include "core/calc/recalculation.h"
#include "core/io/document_file.h"
#include "core/io/file_access.h"
#include "core/matrix/cell_editing.h"
#include "core/matrix/house_document.h"
#include "core/matrix/matrix_layout.h"
#include "core/matrix/document_history.h"
#include "core/matrix/document_inputs.h"
#include "core/matrix/shape_commands.h"
#include "core/platform/clock.h"
#include "core/roof/correlation_editing.h"

namespace kuv {

class RandomSource;

// When and how the document was last written, for the status bar.
struct LastSave {
    bool automatic = false;
    LocalTime at;
};

// The one owner of the open document: the House itself, its undo history, the file it is saved
// to and the one it was opened from, whether it has unsaved changes and when it was last saved.
// It outlives every window. Its operations are the only way to change the document; each is a
// thin call into the core followed by a signal saying what changed, so that every widget showing
// that part follows.
class DocumentSession : public QObject, private GridObserver {
    Q_OBJECT
public:
    explicit DocumentSession(QObject* parent = nullptr);
    ~DocumentSession() override;

    const HouseDocument& document() const { return m_document; }
    const DocumentShape& shape() const { return m_document.shape; }
    const MatrixGrid& grid() const { return m_document.grid; }
    // Every change the document went through since it was made, opened or replaced.
    const DocumentHistory& history() const { return m_history; }
    const std::string& documentPath() const { return m_documentPath; }
    const std::string& openedPath() const { return m_openedPath; }
    // Modified while the history stands anywhere but where the document was last saved or
    // replaced.
    bool isModified() const { return !m_history.isClean(); }
    const std::optional<LastSave>& lastSave() const { return m_lastSave; }
    // The document's file was written by someone else (another program, another copy of this
    // one) since it was read or last saved here: a save would replace their work.
    bool fileChangedOnDisk() const;

    // ---- the edit in progress
    // The grid view registers how an open cell editor is committed; every command that reads,
    // saves, replaces or reshapes the document calls commitPendingEdit first, so that what was
    // just typed is processed like any other ended edit before the command sees the document.
    void setEditCommitter(std::function<void()> committer) { m_committer = std::move(committer); }
    void commitPendingEdit();
    // Whether a cell's editor is open: the grid view tells (`editing`).
    void setEditQuery(std::function<bool()> editing) { m_editing = std::move(editing); }
    bool isEditing() const { return m_editing && m_editing(); }
    // The cell's editor closed, however its edit ended, and the end was processed.
    void noteEditClosed() { emit editClosed(); }
    // The text the cell had when its edit began (or Delete was about to clear it).
    const std::string& startingText() const { return m_starting; }

    // ---- the cursor, kept by the grid
    int cursorRow() const { return m_document.grid.cursorRow(); }
    int cursorColumn() const { return m_document.grid.cursorColumn(); }
    // Moves the cursor and sets the colour of the focused cell's text for the cell's colours.
    void setCursor(int row, int column, const ThemeColors& theme);
    // While the cursor is on a competitor name cell the names flow from the cells to the labels.
    bool cursorOnNameCell() const;

    // ---- whole documents
    // Each of these replaces the document: everything that belonged to the old one goes (its
    // file and the file it was opened from, its history, its description and corner captions,
    // the edits of its captions), and the new one counts as unmodified.
    // Lays out an empty document of `shape` with the given sizes; no file, no history.
    void layoutEmpty(const DocumentShape& shape, int unitWidth, int rowHeight, int roofHeight,
                     const ScreenMetrics& metrics, const LayoutContext& context);
    // Lays out an empty document of `shape` in the template's sizes, lets `fill` write into it,
    // and makes it the document: untitled, without history, the corner captions the
    // language's. The recalculation is the caller's.
    void layoutFilled(const DocumentShape& shape, const ScreenMetrics& metrics,
                      const LayoutContext& context,
                      const std::function<void(HouseDocument&)>& fill);
    // Lays out the inputs' shape with their heights and writes the inputs into it: untitled,
    // without history. The recalculation is the caller's.
    void layoutInputs(const DocumentInputs& inputs, const ScreenMetrics& metrics,
                      const LayoutContext& context);
    // Reads the file; on success it becomes the document's file and the history is gone. On a
    // failure nothing changes.
    FileResult open(const std::string& path, const ScreenMetrics& metrics,
                    const LayoutContext& context, bool keepLastSave = false);
    // Fills the document of its present shape with a random example: it becomes untitled, not
    // modified, without history. The recalculation is the caller's.
    void fillExample(RandomSource& random, bool isEnglish);
    // Writes the document; on success `path` becomes its file and it counts as saved.
    FileResult save(const std::string& path, bool automatic, const LocalTime& at);
    // The document differs from its file whatever is undone or redone (it holds what no file
    // holds yet, or the memo was written into its file). Every operation that changes the
    // document adds its step to the history itself.
    void markModified();
    // The program ends with this document: what belongs to its file outside the document (the
    // memo being typed) is settled now, as before a replacement.
    void end() { emit leaving(); }
    // A file was renamed on disk: a document path naming it names the new one.
    void fileMoved(const std::string& from, const std::string& to);
    // The status bar forgets when the document was last saved.
    void clearLastSave();

    // ---- cells
    // Writes a typed text; false for a read-only cell. The edit counts once it has ended
    // (recordEdit).
    bool setCellText(int row, int column, const std::string& text);
    // Importances decided by the pairwise weighting, {row, text} each, and the judgements they
    // came from: one step of the history. The caller recalculates.
    // Calculates the House another way, as one step; the caller recalculates.
    void setMethod(const CalculationMethod& method);
    void applyWeighting(const std::vector<std::pair<int, std::string>>& importances,
                        std::vector<PairJudgement> judgements);
    // The importances combined from a team's votes, with the votes, as one step; the caller
    // recalculates.
    void applyTeamVotes(const std::vector<std::pair<int, std::string>>& importances,
                        TeamVotes votes);
    // A block copied from a spreadsheet, pasted at a cell: its values go onto the input cells
    // from there, right and down, each checked as if typed; the first refused one and the rest
    // after it are not written. One step of the history. The caller recalculates.
    PasteOutcome paste(int row, int column, std::string_view clipboard);
    // One value pasted onto a selected block: written into each of its input cells as a paste.
    PasteOutcome fillBlock(const CellRange& block, const std::string& text);
    // Delete on a selected block: its input cells emptied where they may be empty, in one step.
    PasteOutcome clearBlock(const CellRange& block);
    // The in-place editor opened on a cell.
    void beginEdit(int row, int column);
    // Adds an ended edit to the history; false when the cell holds what it held when the edit
    // began.
    bool recordEdit(int row, int column);
    // The Delete key on a cell; a name cleared is a step of the history at once, an emptied
    // value ends as an edit (the caller finishes what the outcome asks for).
    DeleteOutcome deleteKey(int row, int column);
    // Validates and recalculates, with the cursor's name-cell state. After the edit of a cell
    // (`editedRow`, `editedColumn`) that cell, if refused, gets back its text from before the
    // edit; every other refused cell keeps its text.
    RecalcOutcome recalculate(int editedRow = -1, int editedColumn = -1);
    MarkedSides markExtremes(MarkOrder order, Color themeTextColor);
    void clearMarks(Color themeTextColor);

    // ---- undo: each takes one step of the history back or makes it again and returns it,
    // nullptr when there was none. The caller recalculates.
    const DocumentStep* undo();
    const DocumentStep* redo();

    // ---- rows, columns, labels and roof
    // New roof and row heights: everything placed from them moves.
    void setHeights(int roofHeight, int rowHeight, const ScreenMetrics& metrics);
    // The cursor stays where it was, as far as the new shape has that cell.
    void runShapeCommand(ShapeCommand command, int row, int column, const ShapeContext& context);
    bool renameLabel(int label, const std::string& text);
    // The name labels take the texts of their header cells (after such a cell was typed into or
    // put back by undo), so that what the labels show is what gets saved.
    void takeNamesFromHeaderCells();
    // The technical requirement labels lose their highlight colour.
    void resetNameLabelColors();
    // ---- how the document looks; none of these is a change to save
    // The grid's fixed texts, the fixed captions and the font face in a language; the corner
    // captions as the opened file keeps them, or the language's defaults.
    void applyLanguage(bool isEnglish);
    void applyTheme(const ThemeColors& theme);
    void applyFontSize(int points, bool isEnglish);
    // Lines put back by undo or redo keep the look they had when they were taken out: the whole
    // grid takes the window's present theme, face and sizes again.
    void restoreLook(const ThemeColors& theme, int points, bool isEnglish);

    // A corner caption as the user typed it; true when it changed (a change to save). A
    // language switch leaves an edited caption alone.
    bool setCornerCaption(bool technical, const std::string& caption);

    // The project description the box shows before anything is typed (the template, or the
    // text of the opened file): not a change to save.
    void setDescription(const std::string& text);
    // The project description as the user typed it: a change to save.
    void typeDescription(const std::string& text);
    // The description the opened file keeps; empty without a file.
    std::string openedDescription() const;

    void setBrush(Brush brush, bool ticked);
    void paintMarker(int marker, Brush brush);
    void clearCorrelations();

signals:
    void gridCellsChanged(const kuv::CellRange& range);
    void gridStructureChanged();  // rows, columns, sizes or merges
    void labelsChanged();     // captions or colours of the header labels
    // The grid's legends, the fixed captions and the corner's captions were written anew.
    void fixedTextsChanged();
    // A recalculation ended; `completed` when it got past validation and wrote every result.
    void recalculated(bool completed);
    void descriptionChanged();
    void methodChanged();     // the calculation method, by a command or a step
    void teamVotesChanged();  // the team's votes, by a command or a step
    void cornerCaptionsChanged();
    void technicalNameChanged();  // a technical requirement was renamed through its label
    void roofChanged();       // the correlations, or the roof rebuilt for another shape
    void brushesChanged();
    void layoutChanged();     // the shape or the sizes changed: everything laid over the grid moves
    void leaving();           // about to be replaced, or the program ends; the path is the old one
    void documentReplaced();  // a new or opened document
    void cursorMoved(int row, int column);
    void editClosed();
    void modifiedChanged(bool modified);
    void pathChanged();
    void lastSaveChanged();
    // A step was added, undone or redone, or the history was emptied.
    void undoStateChanged();

private:
    void cellsChanged(const CellRange& range) override;
    void structureChanged() override;
    // Adds a step that was just done; says whether the modified mark changed.
    bool record(DocumentStep step, bool merge = false);
    // Runs `change` on the document and adds what it changed as one step named `name`.
    template <typename Change>
    bool recordChange(StepName name, Change&& change) {
        const StepCapture capture(m_document);
        change();
        return record(capture.finish(m_document, name));
    }
    // The history stands where the document equals what is on disk (or a new document).
    void markClean();
    // After the history was moved or marked: tells whether the document is modified now.
    void modifiedMayHaveChanged(bool was);
    // Lays out an empty document of `shape` with the given sizes, without saying so yet.
    void layOut(const DocumentShape& shape, int unitWidth, int rowHeight, int roofHeight,
                const ScreenMetrics& metrics, const LayoutContext& context);
    // A new document took the old one's place; `path` is the file it came from, if any.
    void replaced(const std::string& path);
    // After undo or redo applied `step`: what follows from it, and who must know.
    const DocumentStep* stepped(const DocumentStep* step, bool wasModified);

    HouseDocument m_document;
    DocumentHistory m_history;
    std::string m_starting;  // the text of the cell being edited, as the edit began
    StepKind m_editKind = StepKind::EditCell;  // what the pending edit is called
    ScreenMetrics m_metrics;  // what the layout was last fitted to
    std::string m_documentPath;
    std::string m_openedPath;
    std::optional<LastSave> m_lastSave;
    std::function<void()> m_committer;
    std::function<bool()> m_editing;
    std::optional<FileStamp> m_diskStamp;  // the document's file as last read or written here
    bool m_committing = false;
    std::array<bool, 2> m_cornerEdited{};  // technical, customer
};

}  // namespace kuv
