#include "gui/calc/team_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/base/number_text.h"
#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"

namespace kuv {

namespace {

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
    m_result->setFixedHeight(m_result->verticalHeader()->defaultSectionSize() * 2 +
                             2 * m_result->frameWidth());
    m_result->setFocusPolicy(Qt::NoFocus);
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

    connect(m_votes, &QTableWidget::itemChanged, this, &TeamWindow::votesEdited);
    connect(m_add, &QPushButton::clicked, this, [this] {
        m_votes->insertRow(m_votes->rowCount());
        m_votes->setCurrentCell(m_votes->rowCount() - 1, 0);
        emit votesEdited();
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        const int row = m_votes->currentRow();
        if (row < 0) return;
        m_votes->removeRow(row);
        emit votesEdited();
    });
    connect(m_apply, &QPushButton::clicked, this, &TeamWindow::applyRequested);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    followLook([this] { retranslate(); });
}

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
    m_votes->setRowCount(std::max<int>(1, static_cast<int>(team.size())));
    m_votes->clearContents();
    for (int row = 0; row < static_cast<int>(team.size()); ++row) {
        const TeamMember& member = team[static_cast<size_t>(row)];
        m_votes->setItem(row, 0, new QTableWidgetItem(toQString(member.name)));
        for (size_t i = 0; i < member.votes.size() && i < m_names.size(); ++i)
            m_votes->setItem(row, static_cast<int>(i) + 1,
                             new QTableWidgetItem(voteText(member.votes[i])));
    }
}

std::optional<TeamVotes> TeamWindow::votes(std::string* problem) const {
    const bool en = m_presentation.isEnglish();
    const auto text = [this](int row, int column) {
        const QTableWidgetItem* item = m_votes->item(row, column);
        return item ? toStdString(item->text().trimmed()) : std::string();
    };
    TeamVotes team;
    for (int row = 0; row < m_votes->rowCount(); ++row) {
        TeamMember member{text(row, 0), std::vector<std::optional<double>>(m_names.size())};
        bool voted = false;
        for (int c = 1; c <= static_cast<int>(m_names.size()); ++c) {
            const std::string vote = text(row, c);
            if (vote.empty()) continue;
            const std::optional<double> value = voteValue(vote);
            if (!value) {
                if (problem)
                    *problem = std::string(texts::teamBadCell.pick(en)) + std::to_string(row + 1) +
                               "/" + std::to_string(c) + " (" + vote + ")";
                return std::nullopt;
            }
            member.votes[static_cast<size_t>(c - 1)] = value;
            voted = true;
        }
        if (member.name.empty() && !voted) continue;  // an empty row
        bool twice = false;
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
    m_apply->setEnabled(problem.empty());
}

void TeamWindow::retranslate() {
    const bool en = m_presentation.isEnglish();
    setWindowTitle(toQString(texts::teamWindowCaption.pick(en)));
    m_hint->setText(toQString(texts::teamHint.pick(en)));
    QStringList headers{toQString(texts::teamMemberHeader.pick(en))};
    for (size_t i = 0; i < m_names.size(); ++i) headers << QString::number(i + 1);
    m_votes->setHorizontalHeaderLabels(headers);
    for (size_t i = 0; i < m_names.size(); ++i)
        if (QTableWidgetItem* header = m_votes->horizontalHeaderItem(static_cast<int>(i) + 1))
            header->setToolTip(toQString(m_names[i]));
    m_result->setItem(0, 0, new QTableWidgetItem(toQString(texts::teamCombinedRow.pick(en))));
    m_result->setItem(1, 0, new QTableWidgetItem(toQString(texts::teamRatioRow.pick(en))));
    m_add->setText(toQString(texts::teamAddMember.pick(en)));
    m_remove->setText(toQString(texts::teamRemoveMember.pick(en)));
    m_apply->setText(toQString(texts::methodApply.pick(en)));
    m_close->setText(toQString(texts::methodClose.pick(en)));
}

}  // namespace kuv
