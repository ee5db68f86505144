/*
 * Keeps the texts that cells held before a change and swaps them with the grid's current texts on
 * undo and redo. An edit is bracketed by takeStartingContent before it and recordChange after it,
 * while recordChanges takes the earlier texts from its caller. A new record empties the redo
 * stack, and undo and redo run the same step with the two stacks exchanged.
 */
#include "core/matrix/undo_history.h"

namespace kuv {

UndoRecord UndoRecord::singleCell(int row, int column, std::string content) {
    UndoRecord record;
    record.set(kStartRow, row);
    record.set(kStartColumn, column);
    record.set(kRowCount, 0);
    record.set(kColumnCount, 0);
    record.set(kContent, std::move(content));
    record.set(kKind, kSingleCell);
    return record;
}

UndoRecord UndoRecord::cellGroup(std::vector<UndoRecord> cells,
                                 std::optional<std::vector<PairJudgement>> judgements) {
    // Copying the first cell's entries gives the group its row() and column(). This has to come
    // before `cells` is moved away. An empty list gives a group at row 0, column 0.
    UndoRecord record = cells.empty() ? UndoRecord() : cells.front();
    // Replaces the single-cell kind copied from the first cell.
    record.set(kKind, kCellGroup);
    record.m_cells = std::move(cells);
    record.m_judgements = std::move(judgements);
    return record;
}

std::int64_t UndoRecord::integer(std::string_view key) const {
    const auto it = m_entries.find(key);
    // A missing key, like an entry holding text, reads as 0, so a record without entries is no
    // group.
    if (it == m_entries.end()) return 0;
    const auto* value = std::get_if<std::int64_t>(&it->second);
    return value ? *value : 0;
}

const std::string& UndoRecord::bytes(std::string_view key) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return none;
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : none;
}

void UndoRecord::set(std::string_view key, std::int64_t value) {
    m_entries.insert_or_assign(std::string(key), value);
}

void UndoRecord::set(std::string_view key, std::string bytes) {
    m_entries.insert_or_assign(std::string(key), std::move(bytes));
}

void UndoHistory::takeStartingContent(const MatrixGrid& grid, int row, int column) {
    m_starting = grid.text(row, column);
}

bool UndoHistory::recordChange(const MatrixGrid& grid, int row, int column) {
    // With "3" at the start and "9" now, "3" is recorded; undo then writes "3" and keeps "9" for
    // redo. An unchanged text leaves the redo stack alone.
    if (grid.text(row, column) == m_starting) return false;
    m_undo.push_back(UndoRecord::singleCell(row, column, m_starting));
    m_undoEnabled = true;
    m_redo.clear();
    m_redoEnabled = false;
    return true;
}

bool UndoHistory::recordChanges(const MatrixGrid& grid,
                                const std::vector<std::pair<int, int>>& cells,
                                const std::vector<std::string>& before,
                                std::optional<std::vector<PairJudgement>> judgementsBefore) {
    std::vector<UndoRecord> changed;
    // Stops at the shorter list, so a cell without an earlier text is not recorded.
    for (size_t k = 0; k < cells.size() && k < before.size(); ++k) {
        const auto [row, column] = cells[k];
        // When judgements changed, unchanged cells are recorded too, so the step exists even if no
        // text differs.
        if (judgementsBefore || grid.text(row, column) != before[k])
            changed.push_back(UndoRecord::singleCell(row, column, before[k]));
    }
    if (changed.empty()) return false;
    m_undo.push_back(UndoRecord::cellGroup(std::move(changed), std::move(judgementsBefore)));
    m_undoEnabled = true;
    m_redo.clear();
    m_redoEnabled = false;
    return true;
}

std::pair<int, int> UndoHistory::step(MatrixGrid& grid, std::vector<PairJudgement>* judgements,
                                      std::vector<UndoRecord>& from, std::vector<UndoRecord>& to,
                                      bool& fromEnabled, bool& toEnabled) {
    // The stack decides here, not the enabled flag, so callers must check the flag themselves.
    if (from.empty()) {
        fromEnabled = false;
        return {-1, -1};
    }
    UndoRecord record = std::move(from.back());
    from.pop_back();
    // The inverse keeps what the cells hold now, so that the other command can put it back.
    const auto swapped = [&grid](const UndoRecord& cell) {
        UndoRecord inverse = cell;
        // The current text must be read before setText overwrites it.
        inverse.set(UndoRecord::kContent, grid.text(cell.row(), cell.column()));
        grid.setText(cell.row(), cell.column(), cell.content());
        return inverse;
    };
    if (record.isGroup()) {
        std::vector<UndoRecord> inverses;
        for (const UndoRecord& cell : record.cells()) inverses.push_back(swapped(cell));
        std::optional<std::vector<PairJudgement>> judged;
        // The current judgements are saved before being replaced. With a null `judgements` the
        // cells are still swapped, but the inverse carries none.
        if (record.judgements() && judgements) {
            judged = *judgements;
            *judgements = *record.judgements();
        }
        to.push_back(UndoRecord::cellGroup(std::move(inverses), std::move(judged)));
    } else {
        to.push_back(swapped(record));
    }
    // The inverse just pushed makes the opposite command available, even after disableBoth.
    toEnabled = true;
    if (from.empty()) fromEnabled = false;
    return {record.row(), record.column()};
}

std::pair<int, int> UndoHistory::undo(MatrixGrid& grid, std::vector<PairJudgement>* judgements) {
    return step(grid, judgements, m_undo, m_redo, m_undoEnabled, m_redoEnabled);
}

std::pair<int, int> UndoHistory::redo(MatrixGrid& grid, std::vector<PairJudgement>* judgements) {
    return step(grid, judgements, m_redo, m_undo, m_redoEnabled, m_undoEnabled);
}

// The starting content survives this; resetStartingContent drops it.
void UndoHistory::clear() {
    m_undo.clear();
    m_redo.clear();
    disableBoth();
}

void UndoHistory::disableBoth() {
    m_undoEnabled = false;
    m_redoEnabled = false;
}

}  // namespace kuv
