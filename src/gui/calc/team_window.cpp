/*
 * Lays out the votes table above a two-line result table and turns what the user does there into
 * signals. Typing, pasting, clearing and adding or removing a row lead to votesEdited. The window
 * combines nothing itself: votes() hands out the table's content and showCombined() takes the
 * outcome back. setRequirements() fixes the columns, so it has to run before showVotes(), which
 * drops votes beyond the known requirements. Both work with the votes table's signals blocked, so
 * that loading does not pass for an edit. Requirement i, counted from 0, stands in column i + 1 of
 * both tables.
 */
#include "gui/calc/team_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/base/number_text.h"
#include "core/matrix/paste_block.h"
#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"

namespace kuv {

namespace {

// An absent vote becomes an empty cell, which votes() reads back as no vote, not as zero.
QString voteText(const std::optional<double>& vote) {
    return vote ? toQString(fixedText(*vote, 1)) : QString();
}

}  // namespace

TeamWindow::TeamWindow(const Presentation& presentation, QWidget* owner)
    : SecondaryWindow(owner, presentation, LanguageSwitch::Retranslates),
      m_presentation(presentation),
      m_hint(new QLabel(this)),
      m_votes(new QTableWidget(this)),
      m_result(new QTableWidget(2, 1, this)),
      m_problem(new QLabel(this)),
      m_add(new QPushButton(this)),
      m_remove(new QPushButton(this)),
      m_apply(new QPushButton(this)),
      m_close(new QPushButton(this)) {
    // With the widths from setRequirements, the member column and fifteen requirements take 140 +
    // 15 * 56 = 980 pixels, leaving 60 for margins, frame and scroll bar.
    resize(1040, 460);  // fifteen requirements side by side
    setMinimumSize(480, 320);
    m_hint->setWordWrap(true);
    m_problem->setWordWrap(true);
    m_votes->verticalHeader()->hide();
    m_result->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_result->horizontalHeader()->hide();
    m_result->verticalHeader()->hide();  // its captions stand in the member column, aligned
    // Two lines, always whole, scrolled sideways with the votes above them.
    m_result->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_result->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both headers are hidden, so two rows and the frame above and below are the whole height:
    // rows of 30 and a frame of 1 give 62.
    m_result->setFixedHeight(m_result->verticalHeader()->defaultSectionSize() * 2 +
                             2 * m_result->frameWidth());
    m_result->setFocusPolicy(Qt::NoFocus);
    // One way only: the votes table leads. The result's bar is hidden but still takes a value, and
    // the two tables line up because setRequirements gives them the same columns.
    connect(m_votes->horizontalScrollBar(), &QScrollBar::valueChanged,
            m_result->horizontalScrollBar(), &QScrollBar::setValue);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_hint);
    layout->addWidget(m_votes, 1);
    layout->addWidget(m_result);
    layout->addWidget(m_problem);
    layout->addLayout(buttons);
    setFocusProxy(m_votes);

    // itemChanged also fires when code sets an item, so whatever fills this table has to block its
    // signals first.
    connect(m_votes, &QTableWidget::itemChanged, this, &TeamWindow::votesEdited);
    m_votes->installEventFilter(this);
    connect(m_add, &QPushButton::clicked, this, [this] {
        // A new row holds no items and raises no itemChanged, so the edit is announced by hand.
        // The row becomes current first, ready for typing.
        m_votes->insertRow(m_votes->rowCount());
        m_votes->setCurrentCell(m_votes->rowCount() - 1, 0);
        emit votesEdited();
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        const int row = m_votes->currentRow();
        // The current row is -1 while no cell is current.
        if (row < 0) return;
        m_votes->removeRow(row);
        emit votesEdited();
    });
    connect(m_apply, &QPushButton::clicked, this, &TeamWindow::applyRequested);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // The captions are still empty here; their texts come from retranslate, handed over as the
    // callback.
    followLook([this] { retranslate(); });
}

// The names are stored first because retranslate, at the end, builds the headers from them. Items
// in columns that remain are kept, those in columns cut off are lost. Three names make four
// columns.
void TeamWindow::setRequirements(const std::vector<std::string>& names) {
    m_names = names;
    const QSignalBlocker blocker(m_votes);
    const int columns = static_cast<int>(names.size()) + 1;
    m_votes->setColumnCount(columns);
    m_result->setColumnCount(columns);
    m_votes->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_votes->setColumnWidth(0, 140);
    m_result->setColumnWidth(0, 140);
    for (int c = 1; c < columns; ++c) {
        m_votes->setColumnWidth(c, 56);
        m_result->setColumnWidth(c, 56);
    }
    retranslate();
}

void TeamWindow::showVotes(const TeamVotes& team) {
    const QSignalBlocker blocker(m_votes);
    // An empty team still gets one row to type into. Surviving rows keep their old items through
    // setRowCount, hence the clearing that follows.
    m_votes->setRowCount(std::max<int>(1, static_cast<int>(team.size())));
    m_votes->clearContents();
    for (int row = 0; row < static_cast<int>(team.size()); ++row) {
        const TeamMember& member = team[static_cast<size_t>(row)];
        m_votes->setItem(row, 0, new QTableWidgetItem(toQString(member.name)));
        // Bounded on both sides: a member may hold fewer or more votes than there are requirements
        // now.
        for (size_t i = 0; i < member.votes.size() && i < m_names.size(); ++i)
            m_votes->setItem(row, static_cast<int>(i) + 1,
                             new QTableWidgetItem(voteText(member.votes[i])));
    }
}

void TeamWindow::commitEdit() {
    // The table's open editor is the widget of its current cell.
    QWidget* editor = m_votes->indexWidget(m_votes->currentIndex());
    if (!editor) return;
    QAbstractItemDelegate* delegate = m_votes->itemDelegateForIndex(m_votes->currentIndex());
    // Committing writes the editor's text into the item, and a changed text reaches votesEdited
    // through itemChanged. NoHint then closes the editor without moving on to another cell.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TeamWindow::pasteVotes(const QString& text) {
    const std::string utf8 = toStdString(text);
    std::vector<std::vector<std::string>> block = clipboardBlock(utf8);
    // Lines without tabs whose fields after the first, split at the commas, are votes or empty
    // are the lines of a votes file; any other line (a name with a comma in it) is one cell.
    std::vector<std::vector<std::string>> votesLines;
    bool votesFile = utf8.find('\t') == std::string::npos;
    for (const std::vector<std::string>& line : block) {
        if (!votesFile) break;
        std::vector<std::string>& fields = votesLines.emplace_back();
        // "Ann,5,,3" gives four fields, the third empty, and "Ann," gives two. Without a further
        // comma, substr takes the whole rest and the loop ends.
        for (std::string_view rest = line.empty() ? std::string_view() : line.front();;) {
            const std::size_t comma = rest.find(',');
            fields.emplace_back(rest.substr(0, comma));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        // The first field is not checked, being the place of a name. A single field that fails, or
        // a line with no comma, settles it for the whole text, and the block stays as
        // clipboardBlock read it.
        for (std::size_t k = 1; k < fields.size() && votesFile; ++k) {
            const std::string vote = toStdString(toQString(fields[k]).trimmed());
            votesFile = vote.empty() || voteValue(vote).has_value();
        }
        votesFile = votesFile && fields.size() > 1;
    }
    if (votesFile) block = std::move(votesLines);
    if (block.empty()) return;
    // Without a current cell both are -1, and the block goes in at the top left.
    const int row0 = std::max(0, m_votes->currentRow());
    const int column0 = std::max(0, m_votes->currentColumn());
    int lastColumn = column0;
    {
        // Blocked so that a block of many cells ends in one votesEdited instead of one for each
        // cell.
        const QSignalBlocker blocker(m_votes);
        for (std::size_t r = 0; r < block.size(); ++r) {
            const int row = row0 + static_cast<int>(r);
            if (row >= m_votes->rowCount()) m_votes->insertRow(row);
            for (std::size_t k = 0; k < block[r].size(); ++k) {
                const int column = column0 + static_cast<int>(k);
                if (column >= m_votes->columnCount()) break;
                m_votes->setItem(row, column,
                                 new QTableWidgetItem(toQString(block[r][k]).trimmed()));
                lastColumn = std::max(lastColumn, column);
            }
        }
    }
    // The pasted block stays selected, as in a spreadsheet.
    m_votes->clearSelection();
    // The selection stops at the last column written: five fields pasted at column 2 of a table
    // with four columns fill and select columns 2 and 3.
    m_votes->setRangeSelected(
        QTableWidgetSelectionRange(row0, column0, row0 + static_cast<int>(block.size()) - 1,
                                   lastColumn),
        true);
    m_votes->viewport()->update();
    emit votesEdited();
}

QString TeamWindow::selectedVotesText() const {
    const QList<QTableWidgetSelectionRange> ranges = m_votes->selectedRanges();
    QTableWidgetSelectionRange range;
    if (!ranges.isEmpty())
        range = ranges.front();
    else if (m_votes->currentRow() >= 0 && m_votes->currentColumn() >= 0)
        range = QTableWidgetSelectionRange(m_votes->currentRow(), m_votes->currentColumn(),
                                           m_votes->currentRow(), m_votes->currentColumn());
    else
        return {};
    std::vector<std::vector<std::string>> block;
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        std::vector<std::string>& fields = block.emplace_back();
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
            // A cell never filled has no item; it still adds an empty field, so that the fields
            // after it keep their columns.
            const QTableWidgetItem* item = m_votes->item(row, column);
            fields.push_back(item ? toStdString(item->text()) : std::string());
        }
    }
    return toQString(clipboardText(block));
}

void TeamWindow::clearSelectedVotes() {
    // Cells without an item are not in this list. If nothing is listed, nothing changes and no
    // edit is announced.
    const QList<QTableWidgetItem*> items = m_votes->selectedItems();
    if (items.isEmpty()) return;
    {
        const QSignalBlocker blocker(m_votes);
        for (QTableWidgetItem* item : items) item->setText(QString());
    }
    m_votes->viewport()->update();
    emit votesEdited();
}

bool TeamWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    // While a cell is being edited its editor has the focus, and the keys for its own text.
    if (watched == m_votes && key) {
        auto* press = static_cast<QKeyEvent*>(event);
        // Only without modifiers, since a combination such as Shift+Delete can be the platform's
        // key for Cut.
        const bool clear = (press->key() == Qt::Key_Delete || press->key() == Qt::Key_Backspace) &&
                           press->modifiers() == Qt::NoModifier;
        const bool ours = press->matches(QKeySequence::Paste) ||
                          press->matches(QKeySequence::Copy) ||
                          press->matches(QKeySequence::Cut) || clear;
        // Qt sends ShortcutOverride ahead of the key press; accepting it brings the press here
        // instead of to a shortcut. The work waits for that press, or it would be done twice.
        if (ours && event->type() == QEvent::ShortcutOverride) {
            event->accept();  // the table's key, not a shortcut's
            return true;
        }
        if (ours) {
            if (press->matches(QKeySequence::Paste)) {
                pasteVotes(QApplication::clipboard()->text());
            } else if (press->matches(QKeySequence::Copy) || press->matches(QKeySequence::Cut)) {
                QApplication::clipboard()->setText(selectedVotesText());
                if (press->matches(QKeySequence::Cut)) clearSelectedVotes();
            } else {
                clearSelectedVotes();
            }
            return true;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

std::optional<TeamVotes> TeamWindow::votes(std::string* problem) const {
    const bool en = m_presentation.isEnglish();
    const auto text = [this](int row, int column) {
        const QTableWidgetItem* item = m_votes->item(row, column);
        return item ? toStdString(item->text().trimmed()) : std::string();
    };
    TeamVotes team;
    for (int row = 0; row < m_votes->rowCount(); ++row) {
        // One place for each requirement from the start, unset until a vote is read, so that an
        // index always means the same requirement.
        TeamMember member{text(row, 0), std::vector<std::optional<double>>(m_names.size())};
        bool voted = false;
        for (int c = 1; c <= static_cast<int>(m_names.size()); ++c) {
            const std::string vote = text(row, c);
            if (vote.empty()) continue;
            const std::optional<double> value = voteValue(vote);
            if (!value) {
                // Rows and requirements are counted from 1 for the reader: "x" in the third row
                // under requirement 4 ends the message with "3/4 (x)".
                if (problem)
                    *problem = std::string(texts::teamBadCell.pick(en)) + std::to_string(row + 1) +
                               "/" + std::to_string(c) + " (" + vote + ")";
                return std::nullopt;
            }
            member.votes[static_cast<size_t>(c - 1)] = value;
            voted = true;
        }
        // Decided after the cells are read: a row with votes but no name is a problem, while a
        // name without votes is still a member.
        if (member.name.empty() && !voted) continue;  // an empty row
        bool twice = false;
        // Names are compared exactly, after trimming, with the rows above.
        for (const TeamMember& other : team) twice = twice || other.name == member.name;
        if (member.name.empty() || twice) {
            if (problem) *problem = texts::teamNoMemberName.pick(en);
            return std::nullopt;
        }
        team.push_back(std::move(member));
    }
    return team;
}

void TeamWindow::showCombined(const std::vector<CombinedVote>& combined,
                              const std::string& problem) {
    // Requirements beyond the end of `combined` get blank cells, so an empty list wipes the
    // earlier results. Column 0 keeps its captions.
    for (int c = 1; c < m_result->columnCount(); ++c) {
        const CombinedVote* vote =
            c - 1 < static_cast<int>(combined.size()) ? &combined[static_cast<size_t>(c - 1)] : nullptr;
        auto* value = new QTableWidgetItem(vote && vote->importance ? voteText(vote->importance)
                                                                    : QString());
        auto* ratio = new QTableWidgetItem(vote && vote->voters
                                               ? toQString(fixedText(vote->ratio, 1))
                                               : QString());
        value->setTextAlignment(Qt::AlignCenter);
        ratio->setTextAlignment(Qt::AlignCenter);
        if (vote && vote->disagreement) {
            QFont bold = ratio->font();
            bold.setBold(true);
            ratio->setFont(bold);
            ratio->setText(ratio->text() + QStringLiteral(" !"));
        }
        m_result->setItem(0, c, value);
        m_result->setItem(1, c, ratio);
    }
    m_problem->setText(toQString(problem));
    // Apply stays disabled for as long as a problem is shown.
    m_apply->setEnabled(problem.empty());
}

// Touches captions and headers only; the votes and the combined numbers stay as they are.
void TeamWindow::retranslate() {
    const bool en = m_presentation.isEnglish();
    setWindowTitle(toQString(texts::teamWindowCaption.pick(en)));
    m_hint->setText(toQString(texts::teamHint.pick(en)));
    QStringList headers{toQString(texts::teamMemberHeader.pick(en))};
    for (size_t i = 0; i < m_names.size(); ++i) headers << QString::number(i + 1);
    m_votes->setHorizontalHeaderLabels(headers);
    // The results line up under the votes: the same headers, which a screen reader reads out
    // (hidden on screen, where the votes' headers stand above them).
    m_result->setHorizontalHeaderLabels(headers);
    for (QTableWidget* table : {m_votes, m_result})
        for (size_t i = 0; i < m_names.size(); ++i)
            if (QTableWidgetItem* header = table->horizontalHeaderItem(static_cast<int>(i) + 1)) {
                // The tip keeps the name as written, while the accessible text has its line breaks
                // and runs of spaces flattened: "3" and "Easy\nto open" read "3 Easy to open".
                const QString name = toQString(m_names[i]).simplified();
                header->setToolTip(toQString(m_names[i]));
                header->setData(Qt::AccessibleTextRole,
                                name.isEmpty() ? header->text()
                                               : header->text() + QLatin1Char(' ') + name);
            }
    // Column 0 exists from construction, so this works before any requirements are set. setItem
    // deletes the item it replaces.
    m_result->setItem(0, 0, new QTableWidgetItem(toQString(texts::teamCombinedRow.pick(en))));
    m_result->setItem(1, 0, new QTableWidgetItem(toQString(texts::teamRatioRow.pick(en))));
    m_add->setText(toQString(texts::teamAddMember.pick(en)));
    m_remove->setText(toQString(texts::teamRemoveMember.pick(en)));
    m_apply->setText(toQString(texts::methodApply.pick(en)));
    m_close->setText(toQString(texts::methodClose.pick(en)));
}

}  // namespace kuv
