#pragma once

#include <QObject>
#include <string>

#include "core/calc/extreme_marking.h"

namespace kuv {

class MainWindow;

// Runs the recalculation for the window and shows what it refused, and the Analyze menu's
// top-three and bottom-three marking.
class CalculationCommands : public QObject {
    Q_OBJECT
public:
    explicit CalculationCommands(MainWindow& window);

    // Recalculates every weight; returns whether the pass completed. Refused cells get
    // `startingText` back and each refusal is shown.
    bool recalculate(bool cursorOnNameCell, const std::string& startingText);

    void markExtremes(MarkOrder order);
    void clearMarks();

private:
    MainWindow& m_window;
};

}  // namespace kuv
