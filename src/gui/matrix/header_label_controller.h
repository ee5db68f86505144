#pragma once

#include <QObject>

namespace kuv {

class MainWindow;

// What the header labels do: name a requirement on a double click, select its column group on a
// left click, offer the Edit menu on a right click, and show a tip on hovering.
class HeaderLabelController : public QObject {
    Q_OBJECT
public:
    explicit HeaderLabelController(MainWindow& window);

    void rename(int label);
    void selectGroup(int label);
    void openEditMenu(int label, const QPoint& globalPos);
    void showTip(int label);

private:
    MainWindow& m_window;
};

}  // namespace kuv
