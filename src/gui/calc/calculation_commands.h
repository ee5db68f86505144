#pragma once

#include <QObject>

#include "core/calc/extreme_marking.h"

namespace kuv {

class DocumentSession;
class MenuActions;
class Presentation;
class UserDialogs;

// The one place that runs the recalculation for the window and shows what it refused, and the
// Analyze menu's top-three and bottom-three marking.
class CalculationCommands : public QObject {
    Q_OBJECT
public:
    CalculationCommands(DocumentSession& session, const Presentation& presentation,
                        const UserDialogs& dialogs, MenuActions& menus, QObject* parent);

    // Validates and recalculates every weight; returns whether the pass completed. A refused cell
    // gets back the text it had when the last edit began, and each refusal is shown.
    bool recalculate();

    void markExtremes(MarkOrder order);
    void clearMarks();

private:
    DocumentSession& m_session;
    const Presentation& m_presentation;
    const UserDialogs& m_dialogs;
    MenuActions& m_menus;
};

}  // namespace kuv
