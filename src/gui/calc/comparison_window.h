#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <string>

#include "core/calc/comparison.h"
#include "core/matrix/document_summary.h"
#include "core/matrix/document_shape.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

class ComparisonChart;
class LineWidget;
class Presentation;
class UserDialogs;

// The current document's indexes beside those of another file of the same shape, in two bar
// charts. It shows the document as last computed: whoever recalculates closes it.
class ComparisonWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // What the window shows of the current document.
    struct Current {
        DocumentShape shape;
        DocumentSummary summary;
        std::array<std::string, 3> names;  // competitor A, competitor B, your company
    };

    ComparisonWindow(const Current& current, const Presentation& presentation,
                     const UserDialogs& dialogs, QWidget* owner);

    // The file chosen with the button: its indexes become the new data, unless its shape differs.
    bool loadFile(const std::string& path);
    void chooseFile();

    QPushButton* openButton() const { return m_open; }
    QLabel* fileLabel() const { return m_fileLabel; }
    // Check boxes 1..6: 3D effect, labels, legend, Y-axis ticks, competitor A, competitor B.
    QCheckBox* box(int number) const { return m_boxes.at(static_cast<size_t>(number - 1)); }
    ComparisonChart* satisfactionChart() const { return m_satisfaction; }
    ComparisonChart* evaluationChart() const { return m_evaluation; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyTheme();
    void rebuildBars();
    void boxClicked();

    Current m_current;
    const Presentation& m_presentation;
    const UserDialogs& m_dialogs;
    bool m_english;
    ComparisonValues m_new;
    QPushButton* m_open;
    QLabel* m_fileLabel;
    std::array<QCheckBox*, 6> m_boxes{};
    LineWidget* m_separator;
    ComparisonChart* m_satisfaction;
    ComparisonChart* m_evaluation;
};

}  // namespace kuv
