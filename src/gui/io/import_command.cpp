/*
 * Turns a JSON export or a CSV sheet into the current document. The menu command settles unsaved
 * changes, asks for a file and passes its path on; the bytes are then read, sorted by kind and
 * brought to the same DocumentInputs either way, so a single sequence lays them out and
 * recalculates. Until those inputs exist the open House is not replaced, and each refusal ends in
 * one error dialog.
 */
#include "gui/io/import_command.h"

#include <QLineEdit>
#include <filesystem>
#include <optional>

#include "core/io/file_access.h"
#include "core/output/csv_import.h"
#include "core/matrix/document_inputs.h"
#include "core/output/json_export.h"
#include "core/presentation/data_export_texts.h"
#include "gui/calc/calculation_commands.h"
#include "gui/io/document_commands.h"
#include "gui/document/document_session.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/operation_status.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

namespace {

// A JSON export by its name, or by its first character when the name does not say.
bool isJson(const std::string& path, std::string_view bytes) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined.
    // HOUSE.JSON and house.json thus count alike.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".json") return true;
    if (extension == ".csv") return false;
    // Reached only when the extension is neither .json nor .csv. A data.txt holding a byte order
    // mark, a newline and { is JSON; an empty or blank file has no first character and goes to the
    // CSV reader.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '{';
}

}  // namespace

ImportCommand::ImportCommand(const Parts& parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(parts) {
    menus.bind(MenuCommand::Import, this, [this] { run(); });
}

bool ImportCommand::run() {
    // Answering No here discards nothing yet: the old document stays until importPath has usable
    // inputs, so cancelling the file dialog loses nothing.
    if (!m_parts.documents.settleUnsavedChanges()) return false;
    const std::optional<std::string> path = m_parts.dialogs.openFileName(texts::importFilter);
    return path && importPath(*path);
}

bool ImportCommand::importPath(const std::string& path) {
    DocumentSession& session = m_parts.session;
    const Presentation& look = m_parts.presentation;
    const bool en = look.isEnglish();
    // Repeated from settleUnsavedChanges because importPath can also be called without run.
    session.commitPendingEdit();
    FileFailure failure;
    const std::optional<std::string> bytes = readFileBytes(path, &failure);
    std::optional<DocumentInputs> inputs;
    std::string refusal;
    if (!bytes) {
        refusal = failureReason(failure, en);
    } else if (isJson(path, *bytes)) {
        JsonReadFailure why;
        inputs = documentInputsFromJson(*bytes, &why);
        if (!inputs) refusal = jsonReadFailureText(why, en);
    } else {
        HouseDocument read;  // laid out apart: a refusal leaves the document alone
        read.unitWidth = session.document().unitWidth;
        CsvImportFailure why;
        if (readDocumentCsv(read, *bytes, m_parts.metrics, {look.theme(), en, look.fontSize()},
                            &why))
            inputs = documentInputs(read);
        else
            refusal = csvImportFailureText(why, en);
    }
    // Whichever step failed, inputs is still empty and refusal holds its reason.
    if (!inputs) {
        m_parts.dialogs.fileError(texts::importFailed, path, refusal);
        return false;
    }

    OperationStatus& status = m_parts.status;
    status.startTiming();
    status.showBusy();
    // Untitled like an example: an autosave would ask where to put it.
    m_parts.intervalBox->clear();
    m_parts.documents.setAutosavePeriod(0);
    m_parts.calculation.clearMarks();
    session.layoutInputs(*inputs, m_parts.metrics, {look.theme(), en, look.fontSize()});
    m_parts.calculation.recalculate();
    // Not yet in any document file: closing asks whether to save it.
    session.markModified();
    session.clearLastSave();
    status.hideBusy();
    status.timingReport(texts::timeImport);
    return true;
}

}  // namespace kuv
