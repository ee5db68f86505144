#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "core/calc/quick_checks.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

class Presentation;

// The findings of the quick checks, one line each, or a line saying there are none. It speaks
// the language in force and follows the theme and the font size while it is open. Activating a
// line (click, double click or Return) asks for the cursor on the cell the finding names.
class QuickChecksWindow : public SecondaryWindow {
    Q_OBJECT
public:
    QuickChecksWindow(const Presentation& presentation, QWidget* owner);

    // Shows these findings; the line that was current stays current where it still exists.
    void showFindings(std::vector<QuickFinding> findings);
    const std::vector<QuickFinding>& findings() const { return m_findings; }

    QLabel* summaryLabel() const { return m_summary; }
    QListWidget* list() const { return m_list; }
    QPushButton* closeButton() const { return m_close; }

signals:
    void findingActivated(int row, int column);

private:
    void retranslate();
    void applyTheme();
    void applyFont();
    void activate(const QListWidgetItem* item);

    const Presentation& m_presentation;
    std::vector<QuickFinding> m_findings;
    QLabel* m_summary;
    QListWidget* m_list;
    QLabel* m_hint;
    QPushButton* m_close;
};

}  // namespace kuv
