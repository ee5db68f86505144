/*
 * Carries a House export from the choice of a file to the report of its outcome. A menu command
 * enters run, which asks for the path, starts the timing and calls write; write takes the finished
 * bytes from the picture and hands them to writeCommandOutput. Both steps explain a failure
 * through the same FileFailure, which run turns into the user's message.
 */
#include "gui/output/house_export_command.h"

#include <QDir>

#include "core/io/command_output.h"
#include "core/output/data_export_path.h"
#include "core/presentation/export_texts.h"
#include "gui/document/document_session.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/operation_status.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

namespace {

// Without a default case the compiler can warn when a new format is not handled; Pdf breaks out so
// that every path returns a value.
const TextPair& filterOf(HouseExportFormat format) {
    switch (format) {
        case HouseExportFormat::Svg: return texts::svgFileFilter;
        case HouseExportFormat::Png: return texts::pngFileFilter;
        case HouseExportFormat::Pdf: break;
    }
    return texts::pdfFileFilter;
}

}  // namespace

// The picture is built from m_parts because `parts` has been moved from by then; this needs
// m_parts declared before m_picture.
HouseExportCommand::HouseExportCommand(Parts parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_picture(m_parts.picture) {
    // The edit in progress is committed by the menus before any of these runs.
    menus.bind(MenuCommand::ExportPdf, this, [this] { run(HouseExportFormat::Pdf); });
    menus.bind(MenuCommand::ExportSvg, this, [this] { run(HouseExportFormat::Svg); });
    menus.bind(MenuCommand::ExportPng, this, [this] { run(HouseExportFormat::Png); });
}

std::string HouseExportCommand::run(HouseExportFormat format) {
    const std::string_view extension = houseExportExtension(format);
    const bool en = m_parts.presentation.isEnglish();
    const std::optional<std::string> chosen = m_parts.dialogs.exportFileName(
        filterOf(format),
        suggestedExportPath(m_parts.session.documentPath(), QDir::currentPath().toStdString(),
                            extension, en),
        extension);
    if (!chosen) return {};
    const std::string& path = *chosen;

    // Timing starts after the file dialog, so the time the user spends choosing is not counted.
    m_parts.status.startTiming();
    FileFailure failure;
    if (!write(format, path, m_parts.session.documentPath(), &failure)) {
        const std::string reason = failureReason(failure, en);
        m_parts.dialogs.fileError(texts::houseExportFailed, path, reason);
        return {};
    }
    m_parts.status.timingReport(texts::timeHouseExport);
    m_parts.dialogs.information(std::string(texts::houseExportSucceeded.pick(en)) + path +
                                std::string(texts::houseExportClosing.pick(en)));
    return path;
}

bool HouseExportCommand::write(HouseExportFormat format, const std::string& path,
                               const std::string& source, FileFailure* failure) {
    const bool en = m_parts.presentation.isEnglish();
    const QString title = toQString(exportedDocumentName(m_parts.session.documentPath(), en));
    const QByteArray bytes = m_picture.bytes(format, title);
    // Empty bytes mean that rendering failed, as when the PNG cannot be encoded. Returning here
    // keeps an empty file from being written to `path`.
    if (bytes.isEmpty()) {
        if (failure) *failure = {"The picture could not be made", texts::houseExportNotRendered};
        return false;
    }
    return writeCommandOutput(path, source, bytes.toStdString(), failure);
}

}  // namespace kuv
