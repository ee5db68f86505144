/*
 * Records what a command changed in a document as a step with a before and an after side, and
 * moves the document back and forth along these steps. A StepCapture is built before the command
 * runs; afterwards finish() compares its copies with the document, and push() stores the result
 * without applying it. Undo and redo move m_index by one and hand the step to applyStep with a
 * direction. The saved place is an index on the same scale as m_index, so whatever drops or merges
 * steps must keep both in agreement.
 */
#include "core/matrix/document_history.h"

#include <tuple>

namespace kuv {

namespace {

// Equal sides give nullopt, which keeps unchanged fields out of the step; empty() and put() rely
// on that.
template <typename T>
std::optional<Change<T>> changeOf(const T& before, const T& after) {
    if (before == after) return std::nullopt;
    return Change<T>{before, after};
}

template <typename T>
const T& side(const Change<T>& change, bool forward) {
    return forward ? change.after : change.before;
}

template <typename T>
void put(T& field, const std::optional<Change<T>>& change, bool forward) {
    if (change) field = side(*change, forward);
}

// Counts the allocated capacity and the terminating null, not the length.
std::size_t textBytes(const std::string& text) {
    // Short texts live inside the string object itself.
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

std::size_t captionBytes(const HeaderCaptions& captions) {
    std::size_t bytes = sizeof(captions);
    for (const std::string& caption : captions) bytes += textBytes(caption);
    return bytes;
}

}  // namespace

// Name and cursor do not count: a command that only moved the cursor makes an empty step, which
// push() drops.
bool DocumentStep::empty() const {
    return !reshape && cells.empty() && formats.empty() && !headerCaptions && !markers && !judgements &&
           !method && !teamVotes && !cornerTechnicalCaption && !cornerCustomerCaption && !description && !heights;
}

std::size_t DocumentStep::memoryUse() const {
    // The size of the step already covers the inline part of its optionals; what vectors and
    // strings allocate is added by capacity, since that is what they occupy.
    std::size_t bytes = sizeof(DocumentStep);
    if (reshape) {
        bytes += reshape->slice.cells.capacity() * sizeof(Cell) +
                 reshape->slice.sizes.capacity() * sizeof(int) +
                 (reshape->merges.before.capacity() + reshape->merges.after.capacity()) *
                     sizeof(CellRange);
        for (const Cell& cell : reshape->slice.cells)
            bytes += textBytes(cell.text) + textBytes(cell.format.fontFace);
    }
    bytes += cells.capacity() * sizeof(CellChange) + formats.capacity() * sizeof(FormatChange);
    for (const FormatChange& f : formats)
        bytes += textBytes(f.before.fontFace) + textBytes(f.after.fontFace);
    for (const CellChange& cell : cells) bytes += textBytes(cell.before) + textBytes(cell.after);
    if (headerCaptions)
        bytes += captionBytes(headerCaptions->before) + captionBytes(headerCaptions->after);
    if (markers)
        bytes += (markers->before.capacity() + markers->after.capacity()) * sizeof(Correlation);
    if (judgements)
        bytes += (judgements->before.capacity() + judgements->after.capacity()) *
                 sizeof(PairJudgement);
    for (const auto* text : {&cornerTechnicalCaption, &cornerCustomerCaption, &description})
        if (*text) bytes += textBytes((*text)->before) + textBytes((*text)->after);
    return bytes;
}

StepCapture::StepCapture(const HouseDocument& doc)
    : m_rows(doc.grid.rowCount()),
      m_columns(doc.grid.columnCount()),
      m_captions(doc.headerCaptions),
      m_markers(doc.markers),
      m_judgements(doc.judgements),
      m_method(doc.method),
      m_teamVotes(doc.teamVotes),
      m_cornerTechnical(doc.cornerTechnicalCaption),
      m_cornerCustomer(doc.cornerCustomerCaption),
      m_description(doc.description),
      m_heights(doc.roofHeight, doc.rowHeight),
      m_cursor(doc.grid.cursorRow(), doc.grid.cursorColumn()) {
    // Stored row by row, so the text of (r, c) is at r * m_columns + c, where finish() looks for
    // it: with 4 columns, (2, 1) is at 9.
    m_texts.reserve(static_cast<size_t>(m_rows * m_columns));
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c) m_texts.push_back(doc.grid.text(r, c));
}

DocumentStep StepCapture::finish(const HouseDocument& doc, StepName name,
                                 std::optional<Reshape> reshape) const {
    DocumentStep step;
    step.name = name;
    const MatrixGrid& grid = doc.grid;
    // After a reshape the same (r, c) can name another cell, and comparing by position would
    // record shifted texts as edits. Formats are not compared in either case: finish() leaves
    // step.formats empty.
    if (!reshape && grid.rowCount() == m_rows && grid.columnCount() == m_columns) {
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < m_columns; ++c) {
                const std::string& before = m_texts[static_cast<size_t>(r * m_columns + c)];
                if (grid.text(r, c) != before) step.cells.push_back({r, c, before, grid.text(r, c)});
            }
        }
    }
    step.reshape = std::move(reshape);
    step.headerCaptions = changeOf(m_captions, doc.headerCaptions);
    step.markers = changeOf(m_markers, doc.markers);
    step.judgements = changeOf(m_judgements, doc.judgements);
    step.method = changeOf(m_method, doc.method);
    step.teamVotes = changeOf(m_teamVotes, doc.teamVotes);
    step.cornerTechnicalCaption = changeOf(m_cornerTechnical, doc.cornerTechnicalCaption);
    step.cornerCustomerCaption = changeOf(m_cornerCustomer, doc.cornerCustomerCaption);
    step.description = changeOf(m_description, doc.description);
    step.heights = changeOf(m_heights, std::pair(doc.roofHeight, doc.rowHeight));
    step.cursor = {m_cursor, {grid.cursorRow(), grid.cursorColumn()}};
    return step;
}

namespace {

// The slice goes in when an insertion is redone or a deletion undone, and comes out in the other
// two cases.
void reshapeTo(HouseDocument& doc, const Reshape& reshape, bool forward) {
    // Forward repeats the command; backward takes it back.
    if (reshape.inserted == forward)
        doc.grid.insertSlice(reshape.slice);
    else
        doc.grid.removeSlice(reshape.slice);
    // Merges, shape and the fields below are whole values for the side reached, so they are set
    // once the grid has that side's size.
    doc.grid.setMerges(side(reshape.merges, forward));
    doc.shape = side(reshape.shape, forward);
    doc.headerShown = side(reshape.headerShown, forward);
    doc.maxRowHeight = side(reshape.maxRowHeight, forward);
    doc.previousLayoutTechnicalCount = side(reshape.previousLayoutTechnicalCount, forward);
}

}  // namespace

// Cell and format positions refer to the grid after the reshape, so redo reshapes first and undo
// last. Undoing an inserted row writes the old texts while the row is still there, then takes the
// row out; the other order would put texts below it one row off.
void applyStep(HouseDocument& doc, const DocumentStep& step, bool forward) {
    if (forward && step.reshape) reshapeTo(doc, *step.reshape, true);
    for (const CellChange& cell : step.cells)
        doc.grid.setText(cell.row, cell.column, forward ? cell.after : cell.before);
    for (const FormatChange& f : step.formats)
        doc.grid.setFormat(f.row, f.column, forward ? f.after : f.before);
    if (!forward && step.reshape) reshapeTo(doc, *step.reshape, false);
    put(doc.headerCaptions, step.headerCaptions, forward);
    put(doc.markers, step.markers, forward);
    put(doc.judgements, step.judgements, forward);
    put(doc.method, step.method, forward);
    put(doc.teamVotes, step.teamVotes, forward);
    put(doc.cornerTechnicalCaption, step.cornerTechnicalCaption, forward);
    put(doc.cornerCustomerCaption, step.cornerCustomerCaption, forward);
    put(doc.description, step.description, forward);
    if (step.heights) std::tie(doc.roofHeight, doc.rowHeight) = side(*step.heights, forward);
    // The cursor belongs to the grid of the side reached, so it is set after any reshape.
    const auto [row, column] = side(step.cursor, forward);
    doc.grid.setCursor(row, column);
}

bool DocumentHistory::push(DocumentStep step, bool merge) {
    // Returning before the erase below means that a command that changed nothing leaves the undone
    // steps available to redo.
    if (step.empty()) return false;
    // The undone steps go; so does the saved place if it was among them.
    if (m_clean && *m_clean > m_index) m_clean.reset();
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_index), m_steps.end());
    // Merging into a top step that ends at the saved place would change the document while m_index
    // still equals m_clean, and it would wrongly count as unmodified.
    if (merge && m_index > 0 && !isClean()) {
        DocumentStep& top = m_steps[m_index - 1];
        if (top.name.kind == step.name.kind && top.name.number == step.name.number &&
            !top.reshape && !step.reshape && top.cells.empty() && step.cells.empty() &&
            top.description && step.description && !step.headerCaptions && !step.markers &&
            !step.judgements && !step.method && !step.teamVotes) {
            // The top keeps its own `before` and takes the newer `after`: "a" to "ab" followed by
            // "ab" to "abc" becomes one step from "a" to "abc".
            top.description->after = std::move(step.description->after);
            top.cursor.after = step.cursor.after;
            if (top.description->before == top.description->after) {
                // Typed and taken back letter by letter: nothing is left of the step.
                m_steps.pop_back();
                // If the saved place lies just below the removed step, the document counts as
                // clean again, which is right because its description is back to what it was.
                --m_index;
            }
            return true;
        }
    }
    m_steps.push_back(std::move(step));
    ++m_index;
    return true;
}

// Steps before m_index are done, so the index is lowered first and then names the step to take
// back. The returned pointer refers into m_steps and holds only until the next push() or clear().
const DocumentStep* DocumentHistory::undo(HouseDocument& doc) {
    if (!canUndo()) return nullptr;
    const DocumentStep& step = m_steps[--m_index];
    applyStep(doc, step, false);
    return &step;
}

const DocumentStep* DocumentHistory::redo(HouseDocument& doc) {
    if (!canRedo()) return nullptr;
    // The step at m_index is the first undone one; it is taken before the index moves past it.
    const DocumentStep& step = m_steps[m_index++];
    applyStep(doc, step, true);
    return &step;
}

void DocumentHistory::clear() {
    m_steps.clear();
    m_index = 0;
    m_clean = 0;
}

std::size_t DocumentHistory::memoryUse() const {
    // Spare vector slots are counted here, used ones by each step's memoryUse(), which includes
    // the step's own size.
    std::size_t bytes = sizeof(*this) + (m_steps.capacity() - m_steps.size()) * sizeof(DocumentStep);
    for (const DocumentStep& step : m_steps) bytes += step.memoryUse();
    return bytes;
}

}  // namespace kuv
