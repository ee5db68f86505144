#include "gui/output/example_command.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include "core/output/seeded_random.h"
#include "core/presentation/texts.h"
#include "gui/calc/calculation_commands.h"
#include "gui/io/document_commands.h"
#include "gui/document/document_session.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/operation_status.h"

namespace kuv {

ExampleCommand::ExampleCommand(const Parts& parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(parts) {
    menus.bind(MenuCommand::Example, this, [this] { run(); });
}

bool ExampleCommand::run() {
    DocumentSession& session = m_parts.session;
    OperationStatus& status = m_parts.status;
    if (!m_parts.documents.settleUnsavedChanges()) return false;
    status.startTiming();
    status.showBusy();
    // The example is a fresh untitled document: nothing to save, and an autosave would ask
    // where to put it.
    m_parts.toolbarSave->setEnabled(false);
    m_parts.intervalBox->clear();
    m_parts.documents.setAutosavePeriod(0);
    m_parts.calculation.clearMarks();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    SeededRandom random(clockSeed());
    session.fillExample(random, m_parts.presentation.isEnglish());
    m_parts.calculation.recalculate();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    status.hideBusy();
    status.timingReport(texts::timeExample);
    // The last-save time belonged to the document the example replaced.
    session.clearLastSave();
    return true;
}

}  // namespace kuv
