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
// highest vote to its lowest (a disagreement flagged), and Apply. It speaks the language in force
// and follows the theme and the font size while it is open.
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

    QTableWidget* votesTable() const { return m_votes; }
    QTableWidget* resultTable() const { return m_result; }
    QLabel* problemLabel() const { return m_problem; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* addButton() const { return m_add; }

signals:
    void votesEdited();
    void applyRequested();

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
