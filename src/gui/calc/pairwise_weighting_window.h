#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "core/calc/pairwise_completion.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

class Presentation;

// One named customer requirement as the weighting shows it.
struct WeighedRequirement {
    int number = 0;  // from 1
    std::string name;
    std::string importance;  // as the grid shows it now
};

// Analyze > Pairwise weighting: a judgement box on Saaty's scale for every pair of the named
// customer requirements, and, as the judgements change, the priorities with the importances
// they give, λmax, CI and CR, and a warning naming the most inconsistent judgement. A pair left
// "not given" is estimated from the others and shows its estimate in italics; until the
// judgements link every requirement the warning names those they do not, and nothing is
// weighed. Apply asks for the importances to be written. It stands beside the main window, where the user goes on
// working: `follow` gives it the requirements as the document has them now. It speaks the
// language in force and follows the theme and the font size.
class PairwiseWeightingWindow : public SecondaryWindow {
    Q_OBJECT
public:
    PairwiseWeightingWindow(const Presentation& presentation, std::vector<WeighedRequirement> named,
                            const PairwiseJudgements& judgements, QWidget* owner);

    const PairwiseJudgements& judgements() const { return m_judgements; }
    const std::vector<WeighedRequirement>& requirements() const { return m_named; }
    // The document's named customer requirements changed (a name typed, a row inserted or
    // deleted, another document): the pairs and results are laid out anew with `judgements`.
    void follow(std::vector<WeighedRequirement> named, const PairwiseJudgements& judgements);
    const PairwiseWeighting& weighting() const { return m_completion.weighting; }
    const JudgementCompletion& completion() const { return m_completion; }
    // Whether the judgements link every requirement, so that there is something to apply.
    bool isWeighed() const { return m_completion.unconnected.empty(); }
    // The importances the priorities give, in the order of the requirements; none until weighed.
    std::vector<double> importances() const;
    // After Apply: the importances the grid shows now.
    void setCurrentImportances(const std::vector<std::string>& importances);

    // The judgement box of pair (a, b), a < b, indexes into the requirements.
    QComboBox* judgementBox(int a, int b) const;
    QTableWidget* pairTable() const { return m_pairs; }
    QTableWidget* resultTable() const { return m_results; }
    QLabel* consistencyLabel() const { return m_consistency; }
    QLabel* warningLabel() const { return m_warning; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* closeButton() const { return m_close; }

signals:
    void applyRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTables();
    void judgementChosen(int a, int b, QComboBox* box);
    void recompute();
    void retranslate();
    void applyTheme();
    void applyFont();
    int pairRow(int a, int b) const;

    const Presentation& m_presentation;
    std::vector<WeighedRequirement> m_named;
    PairwiseJudgements m_judgements;
    JudgementCompletion m_completion;
    QLabel* m_intro;
    QTableWidget* m_pairs;
    QTableWidget* m_results;
    QLabel* m_consistency;
    QLabel* m_warning;
    QPushButton* m_apply;
    QPushButton* m_close;
};

}  // namespace kuv
