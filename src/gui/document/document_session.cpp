/*
 * Owns the open document with its undo history, paths and save state, and announces changes to
 * them as signals. Undoable commands run through recordChange or record, while a cell edit is
 * bracketed by beginEdit and recordEdit, which compare the text before and after. Laying out,
 * opening or generating a document first fills m_document and then ends in replaced(), which drops
 * what belonged to the old one. Undo and redo both end in stepped(), which brings derived state up
 * to date and signals what the step touched. The grid reports its own changes back through the
 * observer set in the constructor.
 */
#include "gui/document/document_session.h"

#include "core/matrix/header_labels.h"
#include "core/matrix/layout_geometry.h"
#include "core/presentation/texts.h"
#include "core/output/example_generator.h"
#include "core/presentation/font_sizes.h"
#include "core/matrix/heights.h"
#include "core/window/start_template.h"

namespace kuv {

DocumentSession::DocumentSession(QObject* parent) : QObject(parent) {
    m_document.grid.setObserver(this);
}

// The grid is a member and outlives this body, so it is detached before it could call back into a
// session half destroyed.
DocumentSession::~DocumentSession() { m_document.grid.setObserver(nullptr); }

void DocumentSession::cellsChanged(const CellRange& range) { emit gridCellsChanged(range); }

void DocumentSession::structureChanged() { emit gridStructureChanged(); }

void DocumentSession::commitPendingEdit() {
    // Committing runs the end of the edit, which may show a message; a command started from
    // inside that message's event loop finds nothing left to commit.
    if (!m_committer || m_committing) return;
    m_committing = true;
    m_committer();
    m_committing = false;
}

void DocumentSession::setCursor(int row, int column, const ThemeColors& theme) {
    MatrixGrid& grid = m_document.grid;
    // A place outside the grid is ignored, without a signal.
    if (!grid.isValid(row, column)) return;
    grid.setCursor(row, column);
    // Worked out for the new cell and given the colour now in force, then set before cursorMoved,
    // so that listeners find cursor and colour in agreement.
    grid.setFocusTextColor(focusTextColorFor(m_document, row, column, theme, grid.focusTextColor()));
    emit cursorMoved(row, column);
}

bool DocumentSession::cursorOnNameCell() const {
    return isCompetitorNameCell(m_document.shape, cursorRow(), cursorColumn());
}

// When the history does not take the step, nothing is signalled. Otherwise the modified state,
// sampled before the push, decides whether modifiedChanged goes out as well.
bool DocumentSession::record(DocumentStep step, bool merge) {
    const bool was = isModified();
    if (!m_history.push(std::move(step), merge)) return false;
    modifiedMayHaveChanged(was);
    emit undoStateChanged();
    return true;
}

// The caller samples isModified() before its change and passes it in; the signal goes out only
// when the state has flipped.
void DocumentSession::modifiedMayHaveChanged(bool was) {
    if (was != isModified()) emit modifiedChanged(isModified());
}

void DocumentSession::markClean() {
    const bool was = isModified();
    m_history.markClean();
    modifiedMayHaveChanged(was);
}

void DocumentSession::markModified() {
    const bool was = isModified();
    m_history.markNoCleanPlace();
    modifiedMayHaveChanged(was);
}

// The two paths can differ, as save() moves only m_documentPath. After opening a and saving as b,
// a move of a to c changes m_openedPath alone, and pathChanged stays silent.
void DocumentSession::fileMoved(const std::string& from, const std::string& to) {
    if (m_openedPath == from) m_openedPath = to;
    if (m_documentPath != from) return;
    m_documentPath = to;
    emit pathChanged();
}

void DocumentSession::clearLastSave() {
    m_lastSave.reset();
    emit lastSaveChanged();
}

bool DocumentSession::fileChangedOnDisk() const {
    // A document without a path or a stamp has nothing on disk to compare with.
    if (m_documentPath.empty() || !m_diskStamp) return false;
    // A file removed since is no one's work: saving puts it back.
    const std::optional<FileStamp> now = fileStamp(m_documentPath);
    return now && *now != *m_diskStamp;
}

// m_document already holds the new content when this runs. leaving() goes out while the path and
// the history are still the old ones; the signals at the end follow once the session's state is
// reset.
void DocumentSession::replaced(const std::string& path) {
    emit leaving();
    m_diskStamp.reset();
    m_documentPath = path;
    m_openedPath = path;
    emit pathChanged();
    // No step may be applied to another document, and no text of the old document may be put
    // back into the new one.
    const bool was = isModified();
    m_history.clear();
    modifiedMayHaveChanged(was);
    // The remembered cell text and the marks of typed corner captions belong to the old document.
    // Left standing, the marks would make applyLanguage keep captions nobody typed here.
    m_starting.clear();
    m_cornerEdited = {};
    emit undoStateChanged();
    emit documentReplaced();
    emit labelsChanged();
    emit roofChanged();
    emit brushesChanged();
    emit descriptionChanged();
    emit cursorMoved(cursorRow(), cursorColumn());
}

void DocumentSession::layoutEmpty(const DocumentShape& shape, int unitWidth, int rowHeight,
                                  int roofHeight, const ScreenMetrics& metrics,
                                  const LayoutContext& context) {
    layOut(shape, unitWidth, rowHeight, roofHeight, metrics, context);
    replaced({});
}

// Shape and sizes go into the document before buildMatrixLayout, which gets them from there.
// Nothing is announced: the caller completes the content and then calls replaced().
void DocumentSession::layOut(const DocumentShape& shape, int unitWidth, int rowHeight,
                             int roofHeight, const ScreenMetrics& metrics,
                             const LayoutContext& context) {
    m_metrics = metrics;
    m_document.shape = shape;
    m_document.unitWidth = unitWidth;
    m_document.rowHeight = rowHeight;
    m_document.roofHeight = roofHeight;
    buildMatrixLayout(m_document, metrics, context);
    // Ranges are top, left, bottom, right, inclusive: this one is the single cell in row 1, column
    // 0.
    m_document.grid.setWordWrap({1, 0, 1, 0}, true);
    m_document.description.clear();
}

void DocumentSession::layoutFilled(const DocumentShape& shape, const ScreenMetrics& metrics,
                                   const LayoutContext& context,
                                   const std::function<void(HouseDocument&)>& fill) {
    // The width unit was fixed at start-up and stays for the run.
    layOut(shape, m_document.unitWidth, defaultTemplateRowHeight, defaultTemplateRoofHeight,
           metrics, context);
    readCornerCaptions(m_document, IniFile{}, context.isEnglish);
    // Runs after the layout and the captions, so it can overwrite both, and before replaced(), so
    // that listeners see the filled document.
    fill(m_document);
    replaced({});
}

void DocumentSession::layoutInputs(const DocumentInputs& inputs, const ScreenMetrics& metrics,
                                   const LayoutContext& context) {
    layOut(inputs.shape, m_document.unitWidth, inputs.rowHeight, inputs.roofHeight, metrics,
           context);
    // Has to follow layOut, which empties the description.
    applyDocumentInputs(m_document, inputs);
    replaced({});
}

FileResult DocumentSession::open(const std::string& path, const ScreenMetrics& metrics,
                                 const LayoutContext& context, bool keepLastSave) {
    // Taken before reading: a change in between is then taken for a later one, never missed.
    const std::optional<FileStamp> stamp = fileStamp(path);
    const FileResult result = loadDocumentFile(m_document, path, metrics, context);
    // A failed load leaves path, history and stamp as they were and emits nothing.
    if (!result.ok()) return result;
    m_metrics = metrics;
    if (!keepLastSave) clearLastSave();
    replaced(path);
    // Set after replaced(), which clears the stamp.
    m_diskStamp = stamp;
    return result;
}

void DocumentSession::fillExample(RandomSource& random, bool isEnglish) {
    generateExample(m_document, random, isEnglish);
    // The old document's corner captions are not the example's.
    readCornerCaptions(m_document, IniFile{}, isEnglish);
    replaced({});
}

// A failed write returns at once, so the document stays modified and keeps its path and last save.
FileResult DocumentSession::save(const std::string& path, bool automatic, const LocalTime& at) {
    const FileResult result = saveDocumentFile(m_document, path);
    if (!result.ok()) return result;
    // Taken after writing, so that fileChangedOnDisk does not take our own save for someone else's
    // change.
    m_diskStamp = fileStamp(path);
    if (path != m_documentPath) {
        m_documentPath = path;
        emit pathChanged();
    }
    m_lastSave = LastSave{automatic, at};
    emit lastSaveChanged();
    markClean();
    return result;
}

// Records no step itself: the edit becomes one in recordEdit, against the text beginEdit kept.
// False means the cell does not exist or is read-only.
bool DocumentSession::setCellText(int row, int column, const std::string& text) {
    MatrixGrid& grid = m_document.grid;
    if (!grid.isValid(row, column) || grid.isReadOnly(row, column)) return false;
    grid.setText(row, column, typedCellText(shape(), row, column, text));
    return true;
}

void DocumentSession::applyWeighting(const std::vector<std::pair<int, std::string>>& importances,
                                     std::vector<PairJudgement> judgements) {
    // The texts and the judgements change inside one recordChange, so one Undo takes both back.
    // The judgements are moved out, so the function may run only once.
    recordChange({StepKind::Weighting}, [&] {
        for (const auto& [row, text] : importances)
            m_document.grid.setText(row, DocumentShape::importanceColumn, text);
        m_document.judgements = std::move(judgements);
    });
}

void DocumentSession::setMethod(const CalculationMethod& method) {
    if (recordChange({StepKind::CalculationMethod}, [&] { m_document.method = method; }))
        emit methodChanged();
}

void DocumentSession::applyTeamVotes(const std::vector<std::pair<int, std::string>>& importances,
                                     TeamVotes votes) {
    // Cells and votes form one step, as in applyWeighting. The signal depends on recordChange
    // reporting a change; stepped() sends the same one when the step is undone or redone.
    if (recordChange({StepKind::TeamImportance}, [&] {
            for (const auto& [row, text] : importances)
                m_document.grid.setText(row, DocumentShape::importanceColumn, text);
            m_document.teamVotes = std::move(votes);
        }))
        emit teamVotesChanged();
}

PasteOutcome DocumentSession::paste(int row, int column, std::string_view clipboard) {
    PasteOutcome outcome;
    recordChange({StepKind::Paste},
                 [&] { outcome = pasteValues(m_document, row, column, clipboard); });
    // A block may cover cells that hold names, so the labels are announced as soon as one cell was
    // written.
    if (outcome.written > 0) emit labelsChanged();
    return outcome;
}

PasteOutcome DocumentSession::fillBlock(const CellRange& block, const std::string& text) {
    PasteOutcome outcome;
    recordChange({StepKind::Paste},
                 [&] { outcome = writeValues(m_document, blockPlan(shape(), block, text)); });
    if (outcome.written > 0) emit labelsChanged();
    return outcome;
}

PasteOutcome DocumentSession::clearBlock(const CellRange& block) {
    PasteOutcome outcome;
    recordChange({StepKind::ClearCells},
                 [&] { outcome = clearValues(m_document, blockPlan(shape(), block, {})); });
    if (outcome.written > 0) emit labelsChanged();
    return outcome;
}

void DocumentSession::beginEdit(int row, int column) {
    m_starting = m_document.grid.text(row, column);
    m_editKind = StepKind::EditCell;
}

// The new text is already in the grid, so the step is put together by hand from the kept text. "3"
// changed to "5" is recorded as that pair; typed back to "3" it records nothing. beginEdit or
// deleteKey has to come first.
bool DocumentSession::recordEdit(int row, int column) {
    const std::string& now = m_document.grid.text(row, column);
    if (now == m_starting) return false;
    DocumentStep step;
    step.name = {m_editKind, row, column};
    step.cells.push_back({row, column, m_starting, now});
    const std::pair cursor(cursorRow(), cursorColumn());
    step.cursor = {cursor, cursor};
    return record(std::move(step));
}

DeleteOutcome DocumentSession::deleteKey(int row, int column) {
    m_starting = m_document.grid.text(row, column);
    m_editKind = StepKind::ClearCell;
    // An emptied value is recorded when its edit ends; a cleared name is done at once.
    const StepCapture capture(m_document);
    const DeleteOutcome outcome = applyDeleteKey(m_document, row, column);
    if (outcome.effect == DeleteEffect::HeaderCleared) {
        record(capture.finish(m_document, {StepKind::ClearCell, row, column}));
        emit labelsChanged();
    }
    return outcome;
}

RecalcOutcome DocumentSession::recalculate(int editedRow, int editedColumn) {
    RecalcInput input;
    input.cursorOnNameCell = cursorOnNameCell();
    input.startingText = m_starting;
    input.editedRow = editedRow;
    input.editedColumn = editedColumn;
    // Qualified because the member function of the same name hides the free one.
    const RecalcOutcome outcome = kuv::recalculate(m_document, input);
    emit labelsChanged();  // names may have flowed between cells and labels
    // Sent for an unfinished calculation too, with the flag telling which it was.
    emit recalculated(outcome.completed);
    return outcome;
}

MarkedSides DocumentSession::markExtremes(MarkOrder order, Color themeTextColor) {
    // Changes the document without recording a step, so Undo does not take the marks back.
    const MarkedSides sides = kuv::markExtremes(m_document, order, themeTextColor);
    emit labelsChanged();
    return sides;
}

void DocumentSession::clearMarks(Color themeTextColor) {
    kuv::clearMarks(m_document, themeTextColor);
    emit labelsChanged();
}

const DocumentStep* DocumentSession::undo() {
    // Sampled before the history moves; afterwards the old state could no longer be told.
    const bool was = isModified();
    return stepped(m_history.undo(m_document), was);
}

const DocumentStep* DocumentSession::redo() {
    const bool was = isModified();
    return stepped(m_history.redo(m_document), was);
}

// A null step means there was nothing to undo or redo, and nothing is signalled. Names and row
// heights are settled before the first signal, so that listeners read a consistent document.
const DocumentStep* DocumentSession::stepped(const DocumentStep* step, bool wasModified) {
    if (!step) return nullptr;
    // A name put back into one of the places that keep it goes to the others.
    for (const CellChange& cell : step->cells) takeNameFromCell(m_document, cell.row, cell.column);
    refreshNameLabelsFromCells(m_document);
    if (step->heights) {
        // As they were, even rows left higher than the shape allows now (a row was inserted
        // after they were raised): fitting them would change what the step put back.
        HouseDocument& doc = m_document;
        // The limit is worked out again from the roof height and shape the step left, using the
        // metrics last stored.
        doc.maxRowHeight = fittingRowHeight(m_metrics, doc.roofHeight, doc.shape);
        for (int r = 0; r < doc.grid.rowCount(); ++r) doc.grid.setRowHeight(r, doc.rowHeight);
    }
    // These signals depend on the parts the step holds; labels, undo state and cursor are
    // announced for any step.
    if (step->reshape || step->heights) emit layoutChanged();
    emit labelsChanged();
    if (step->reshape || step->markers) emit roofChanged();
    if (step->cornerTechnicalCaption || step->cornerCustomerCaption) emit cornerCaptionsChanged();
    if (step->description) emit descriptionChanged();
    if (step->method) emit methodChanged();
    if (step->teamVotes) emit teamVotesChanged();
    modifiedMayHaveChanged(wasModified);
    emit undoStateChanged();
    emit cursorMoved(cursorRow(), cursorColumn());
    return step;
}

void DocumentSession::takeNamesFromHeaderCells() {
    refreshNameLabelsFromCells(m_document);
    emit labelsChanged();
}

void DocumentSession::runShapeCommand(ShapeCommand command, int row, int column,
                                      const ShapeContext& context) {
    // The layout and label signals follow whether or not the step was recorded; the roof is
    // announced for column commands only.
    record(runShapeStep(m_document, command, row, column, context));
    emit layoutChanged();
    emit labelsChanged();
    if (isColumnCommand(command)) emit roofChanged();
}

void DocumentSession::setHeights(int roofHeight, int rowHeight, const ScreenMetrics& metrics) {
    m_metrics = metrics;
    // Compared before the heights are applied. If both change, the step is named after the roof:
    // roof 100 to 120 with rows 20 to 22 is a RoofHeight step.
    const bool roof = roofHeight != m_document.roofHeight;
    recordChange({roof ? StepKind::RoofHeight : StepKind::RowHeight},
                 [&] { applyHeights(m_document, metrics, roofHeight, rowHeight); });
    emit layoutChanged();
}

bool DocumentSession::renameLabel(int label, const std::string& text) {
    bool renamed = false;
    recordChange({StepKind::RenameLabel, label},
                 [&] { renamed = renameHeaderLabel(m_document, label, text); });
    emit labelsChanged();
    if (label <= 21) emit technicalNameChanged();
    return renamed;
}

void DocumentSession::resetNameLabelColors() {
    // Labels 2 to M + 1, so 2 to 6 when M is 5; headerTextColors needs at least M + 2 entries.
    for (int label = 2; label <= m_document.shape.M() + 1; ++label)
        m_document.headerTextColors[static_cast<size_t>(label)] = colors::black;
    emit labelsChanged();
}

void DocumentSession::applyLanguage(bool isEnglish) {
    writeLanguageTexts(m_document, isEnglish);
    // Read from the file that was opened, not from the one last saved to.
    const IniFile opened = m_openedPath.empty() ? IniFile{} : loadIniFile(m_openedPath);
    // What the user typed into a corner caption is the document's, in any language.
    const std::string technical = m_document.cornerTechnicalCaption;
    const std::string customer = m_document.cornerCustomerCaption;
    readCornerCaptions(m_document, opened, isEnglish);
    if (m_cornerEdited[0]) m_document.cornerTechnicalCaption = technical;
    if (m_cornerEdited[1]) m_document.cornerCustomerCaption = customer;
    emit labelsChanged();
    emit fixedTextsChanged();
}

void DocumentSession::applyTheme(const ThemeColors& theme) { applyThemeToGrid(m_document, theme); }

// Sets theme, font face and font sizes over the whole grid, where applyTheme and applyFontSize
// each set one part.
void DocumentSession::restoreLook(const ThemeColors& theme, int points, bool isEnglish) {
    MatrixGrid& grid = m_document.grid;
    applyThemeToGrid(m_document, theme);
    grid.setFontFace({0, 0, grid.rowCount() - 1, grid.columnCount() - 1},
                     std::string(texts::fontFace.pick(isEnglish)));
    applyGridFontSizes(grid, m_document.shape, points, isEnglish);
}

void DocumentSession::applyFontSize(int points, bool isEnglish) {
    applyGridFontSizes(m_document.grid, m_document.shape, points, isEnglish);
}

bool DocumentSession::setCornerCaption(bool technical, const std::string& caption) {
    std::string& current =
        technical ? m_document.cornerTechnicalCaption : m_document.cornerCustomerCaption;
    // Set even when the text is the same, so a caption once confirmed by the user survives a
    // change of language.
    m_cornerEdited[technical ? 0 : 1] = true;
    // Compared before the change, as `current` refers to the document's own text.
    const bool differs = current != caption;
    recordChange({StepKind::RenameCorner}, [&] { current = caption; });
    emit cornerCaptionsChanged();
    return differs;
}

// Reads the opened file again, so it gives the description stored there, whatever the document
// holds by now.
std::string DocumentSession::openedDescription() const {
    return m_openedPath.empty() ? std::string() : storedDescription(loadIniFile(m_openedPath));
}

// Records no step, unlike typeDescription.
void DocumentSession::setDescription(const std::string& text) {
    if (text == m_document.description) return;
    m_document.description = text;
    emit descriptionChanged();
}

void DocumentSession::typeDescription(const std::string& text) {
    if (text == m_document.description) return;
    // The description typed letter by letter is one step until something else is done.
    DocumentStep step;
    step.name = {StepKind::Description};
    // Built while the document still holds the old text; the assignment comes after.
    step.description = Change<std::string>{m_document.description, text};
    const std::pair cursor(cursorRow(), cursorColumn());
    step.cursor = {cursor, cursor};
    m_document.description = text;
    record(std::move(step), true);
    emit descriptionChanged();
}

void DocumentSession::setBrush(Brush brush, bool ticked) {
    kuv::setBrush(m_document, brush, ticked);
    emit brushesChanged();
}

void DocumentSession::paintMarker(int marker, Brush brush) {
    // The marker number is turned into the pair it stands for, which goes into the step's name.
    const auto [first, second] = markerPair(marker, m_document.shape.M());
    recordChange({brush == Brush::Clear ? StepKind::UnmarkCorrelation : StepKind::MarkCorrelation,
                  first, second},
                 [&] { applyBrush(m_document, marker, brush); });
    emit roofChanged();
}

void DocumentSession::clearCorrelations() {
    recordChange({StepKind::ClearCorrelations}, [&] { kuv::clearCorrelations(m_document); });
    emit roofChanged();
}

}  // namespace kuv
