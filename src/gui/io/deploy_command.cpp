#include "gui/io/deploy_command.h"

#include <QApplication>
#include <QLineEdit>
#include <filesystem>

#include "core/calc/phase_deployment.h"
#include "core/matrix/document_inputs.h"
#include "core/platform/clock.h"
#include "core/presentation/deployment_texts.h"
#include "gui/calc/calculation_commands.h"
#include "gui/io/document_commands.h"
#include "gui/document/document_session.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/operation_status.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

DeployCommand::DeployCommand(const Parts& parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(parts) {
    menus.bind(MenuCommand::DeployNextPhase, this, [this] { run(); });
}

bool DeployCommand::run() {
    DocumentSession& session = m_parts.session;
    const UserDialogs& dialogs = m_parts.dialogs;
    const bool en = m_parts.presentation.isEnglish();
    // What was just typed counts, and the importances must be those of these values.
    session.commitPendingEdit();
    if (!m_parts.calculation.recalculate()) {
        dialogs.information(texts::deployRefused);
        return false;
    }
    const std::optional<PhaseDeployment> deployment = deployToNextPhase(session.document());
    if (!deployment) {
        dialogs.information(texts::deployNothing);
        return false;
    }
    // Taken before this House goes.
    const std::vector<std::string> roleNames = documentInputs(session.document()).roleNames;
    const DocumentShape shape =
        nextPhaseShape(*deployment, defaultNextTechnicalCount, session.shape());
    const std::string source = std::filesystem::path(session.documentPath()).filename().string();
    if (!m_parts.documents.settleUnsavedChanges()) return false;

    OperationStatus& status = m_parts.status;
    status.startTiming();
    status.showBusy();
    // Like the example, the new House has no file yet: an autosave would ask where to put it.
    m_parts.intervalBox->clear();
    m_parts.documents.setAutosavePeriod(0);
    m_parts.calculation.clearMarks();
    const std::string description = nextPhaseDescription(source, m_parts.clock.now(), en);
    const Presentation& look = m_parts.presentation;
    session.layoutFilled(
        shape, m_parts.metrics, {look.theme(), en, look.fontSize()},
        [&](HouseDocument& next) { fillNextPhase(next, *deployment, roleNames, description); });
    m_parts.calculation.recalculate();
    // Unlike an empty template, the new House holds what the user asked for: closing it asks
    // whether to save it.
    session.markModified();
    session.clearLastSave();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    status.hideBusy();
    status.timingReport(texts::timeDeploy);
    if (const std::string leftOut = leftOutMessage(*deployment, en); !leftOut.empty())
        dialogs.information(leftOut);
    return true;
}

}  // namespace kuv
