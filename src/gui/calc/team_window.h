#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/team_importance.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

class Presentation;

// Analyze > Team importances: a table of the team's members and their importance for each
// customer requirement, the combined importance of each requirement with the ratio of its
// highest vote to its lowest (a disagreement flagged), and Apply. The votes table takes a block
// from the clipboard as a spreadsheet does (tab-separated, or the votes file's commas), copies
// and cuts the selected block, and Delete empties it. It speaks the language in force and
// follows the theme and the font size while it is open.
class TeamWindow : public SecondaryWindow {
    Q_OBJECT
public:
    TeamWindow(const Presentation& presentation, QWidget* owner);

    // The customer requirements voted on, by number from 1; their names are the columns' tips.
    void setRequirements(const std::vector<std::string>& names);
    void showVotes(const TeamVotes& team);
    // The votes as the table holds them; nullopt, with `problem` set, while a cell does not read
    // or a member who votes has no name of their own. Rows left empty are no members.
    std::optional<TeamVotes> votes(std::string* problem = nullptr) const;
    void showCombined(const std::vector<CombinedVote>& combined, const std::string& problem);

    // A vote being typed into the table goes in, as if Return had been pressed: what Apply
    // does first, whether it is clicked or reached by its key.
    void commitEdit();

    QTableWidget* votesTable() const { return m_votes; }
    QTableWidget* resultTable() const { return m_result; }
    QLabel* problemLabel() const { return m_problem; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* addButton() const { return m_add; }

    // A block of lines, fields separated by tabs (or by commas in a text without tabs), put
    // into the table from the current cell right and down, rows added as needed; fields beyond
    // the last requirement are left out.
    void pasteVotes(const QString& text);
    // The selected block as a spreadsheet takes it from the clipboard.
    QString selectedVotesText() const;
    void clearSelectedVotes();

signals:
    void votesEdited();
    void applyRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();

    const Presentation& m_presentation;
    std::vector<std::string> m_names;
    QLabel* m_hint;
    QTableWidget* m_votes;
    QTableWidget* m_result;
    QLabel* m_problem;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_apply;
    QPushButton* m_close;
};

}  // namespace kuv
