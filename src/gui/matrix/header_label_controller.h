#pragma once

#include <QObject>
#include <functional>

class QAction;
class QMenu;

namespace kuv {

class CalculationCommands;
class DocumentSession;
class HeaderLabel;
class MarkLineOverlay;
class MatrixView;
class Presentation;
class UserDialogs;

// What the header labels do: name a requirement on a double click, select its column group on a
// left click, offer the Edit menu on a right click, and show a tip on hovering.
class HeaderLabelController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        const UserDialogs& dialogs;
        CalculationCommands& calculation;
        MarkLineOverlay& markLines;
        MatrixView& view;
        std::function<HeaderLabel*(int)> headerLabel;
        QMenu* editMenu;
        QAction* markEntireColumn;
    };
    HeaderLabelController(const Parts& parts, QObject* parent);

    void rename(int label);
    void selectGroup(int label);
    void openEditMenu(int label, const QPoint& globalPos);
    void showTip(int label);

private:
    Parts m_parts;
};

}  // namespace kuv
