#pragma once

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <string>

#include "core/calc/priority_robustness.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

class Presentation;

// How the ranking of the technical requirements moves when one importance changes: the spread
// to try, a verdict, and per named technical requirement its rank now, its best and worst rank,
// how often it stays among the top three, and a small chart of that range. It speaks the
// language in force and follows the theme and the font size while it is open. Activating a line
// asks for the requirement's column.
class RobustnessWindow : public SecondaryWindow {
    Q_OBJECT
public:
    RobustnessWindow(const Presentation& presentation, QWidget* owner);

    // Shows this report with its verdict; the line that was current stays current.
    void showReport(RobustnessReport report, std::string verdictZh, std::string verdictEn);
    const RobustnessReport& report() const { return m_report; }
    double spread() const { return m_spread->value(); }

    QDoubleSpinBox* spreadBox() const { return m_spread; }
    QLabel* verdictLabel() const { return m_verdict; }
    QTableWidget* table() const { return m_table; }
    QPushButton* closeButton() const { return m_close; }

signals:
    void spreadChanged(double spread);
    void technicalActivated(int technical);

private:
    void retranslate();
    void fillTable();
    void activate(int row);

    const Presentation& m_presentation;
    RobustnessReport m_report;
    std::string m_verdictZh;
    std::string m_verdictEn;
    QLabel* m_spreadCaption;
    QDoubleSpinBox* m_spread;
    QLabel* m_verdict;
    QTableWidget* m_table;
    QLabel* m_hint;
    QPushButton* m_close;
};

}  // namespace kuv
