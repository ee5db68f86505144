/*
 * Exports the open document as CSV, JSON or a workbook through one routine shared by three menu
 * items. The user names the file first, then the whole content is built in memory, and it is
 * written in one go at the end. Building and writing share one failure record, so both kinds of
 * failure end in the same dialog. The document is only read, through a const session.
 */
#include "gui/output/data_export_command.h"

#include <QDir>

#include "core/calc/recalculation.h"
#include "core/io/file_access.h"
#include "core/io/memo_file.h"
#include "core/output/csv_export.h"
#include "core/output/data_export_path.h"
#include "core/output/json_export.h"
#include "core/output/xlsx_export.h"
#include "core/presentation/data_export_texts.h"
#include "gui/document/document_session.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

// Parts holds references, so the session, presentation and dialogs must outlive this object.
DataExportCommand::DataExportCommand(Parts parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)) {
    // The edit in progress is committed by the menus before either command runs.
    menus.bind(MenuCommand::ExportCsv, this, [this] { run(Format::Csv); });
    menus.bind(MenuCommand::ExportJson, this, [this] { run(Format::Json); });
    menus.bind(MenuCommand::ExportXlsx, this, [this] { run(Format::Xlsx); });
}

namespace {

struct ExportKind {
    TextPair filter;
    // A view, not a copy: it may point only at text that lasts, as the literals below do.
    std::string_view extension;
};

ExportKind exportKind(DataExportCommand::Format format) {
    switch (format) {
        case DataExportCommand::Format::Csv: return {texts::csvFileFilter, ".csv"};
        case DataExportCommand::Format::Json: return {texts::jsonFileFilter, ".json"};
        case DataExportCommand::Format::Xlsx: break;
    }
    // Xlsx leaves the switch for this return, so every path yields a kind.
    return {texts::xlsxFileFilter, ".xlsx"};
}

}  // namespace

std::string DataExportCommand::run(Format format) {
    const ExportKind kind = exportKind(format);
    const bool en = m_parts.presentation.isEnglish();
    const std::string& documentPath = m_parts.session.documentPath();
    const std::optional<std::string> chosen = m_parts.dialogs.exportFileName(
        kind.filter,
        suggestedExportPath(documentPath, QDir::currentPath().toStdString(), kind.extension, en),
        kind.extension);
    // Cancelling ends here in silence, before any content is built.
    if (!chosen) return {};
    const std::string& path = *chosen;

    // The results are those the window shows: every edit has been recalculated when it ended,
    // and a refused value was put back at once.
    const HouseDocument& doc = m_parts.session.document();
    FileFailure failure;
    std::optional<std::string> bytes;
    switch (format) {
        case Format::Csv: bytes = documentCsv(doc, en); break;
        // The outcome is passed in as a fixed value; nothing is recalculated here, so the export
        // relies on the document's results being up to date.
        case Format::Json: bytes = documentJson(doc, RecalcOutcome{true, {}}, en); break;
        case Format::Xlsx:
            // The memo as last saved with the document; an untitled document has none.
            bytes = documentXlsx(doc, documentPath.empty() ? std::string() : readMemo(documentPath),
                                 en, &failure);
            break;
    }
    // The order matters: without bytes the write is skipped, so no file is touched and `failure`
    // still holds what documentXlsx reported. A present but empty string does not count as a
    // failure and is written.
    if (!bytes || !writeFileAtomically(path, *bytes, &failure)) {
        const std::string reason = failureReason(failure, en);
        m_parts.dialogs.fileError(texts::dataExportFailed, path, reason);
        return {};
    }
    m_parts.dialogs.information(std::string(texts::dataExportSucceeded.pick(en)) + path +
                                std::string(texts::dataExportClosing.pick(en)));
    // The one return with a path; callers can take an empty string to mean that nothing was
    // written. The result is a copy, as `path` refers to the local `chosen`.
    return path;
}

}  // namespace kuv
