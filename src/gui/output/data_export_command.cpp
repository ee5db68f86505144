#include "gui/output/data_export_command.h"

#include <QDir>

#include "core/calc/recalculation.h"
#include "core/io/file_access.h"
#include "core/output/csv_export.h"
#include "core/output/data_export_path.h"
#include "core/output/json_export.h"
#include "core/presentation/data_export_texts.h"
#include "gui/io/document_session.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

DataExportCommand::DataExportCommand(Parts parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)) {
    // The edit in progress is committed by the menus before either command runs.
    menus.bind(MenuCommand::ExportCsv, this, [this] { run(Format::Csv); });
    menus.bind(MenuCommand::ExportJson, this, [this] { run(Format::Json); });
}

std::string DataExportCommand::run(Format format) {
    const bool csv = format == Format::Csv;
    const std::string_view extension = csv ? ".csv" : ".json";
    const bool en = m_parts.presentation.isEnglish();
    const std::optional<std::string> chosen = m_parts.dialogs.saveFileName(
        csv ? texts::csvFileFilter : texts::jsonFileFilter,
        suggestedExportPath(m_parts.session.documentPath(), QDir::currentPath().toStdString(),
                            extension, en));
    if (!chosen || chosen->empty()) return {};
    const std::string path = withExportExtension(*chosen, extension);

    // The results are those the window shows: every edit has been recalculated when it ended,
    // and a refused value was put back at once.
    const HouseDocument& doc = m_parts.session.document();
    const std::string bytes =
        csv ? documentCsv(doc, en) : documentJson(doc, RecalcOutcome{true, {}}, en);
    FileFailure failure;
    if (!writeFileAtomically(path, bytes, &failure)) {
        const std::string reason = failureReason(failure, en);
        m_parts.dialogs.fileError(texts::dataExportFailed, path, reason);
        return {};
    }
    m_parts.dialogs.information(std::string(texts::dataExportSucceeded.pick(en)) + path +
                                std::string(texts::dataExportClosing.pick(en)));
    return path;
}

}  // namespace kuv
