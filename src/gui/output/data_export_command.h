#pragma once

#include <QObject>
#include <string>

namespace kuv {

class DocumentSession;
class MenuActions;
class Presentation;
class UserDialogs;

// Output > Export CSV / Export JSON / Export XLSX: the House's cells as a spreadsheet reads them,
// the document's inputs and results as JSON, or a workbook that calculates as the editor does,
// written into a file the user names.
class DataExportCommand : public QObject {
    Q_OBJECT
public:
    enum class Format { Csv, Json, Xlsx };

    struct Parts {
        const DocumentSession& session;
        const Presentation& presentation;
        const UserDialogs& dialogs;
    };
    DataExportCommand(Parts parts, MenuActions& menus, QObject* parent);

    // Asks for the file (proposed beside the document, or in the current folder while it is
    // untitled), writes it and tells the user how it went. Returns the written file's
    // path, or an empty string when nothing was written (cancelled or failed).
    std::string run(Format format);

private:
    Parts m_parts;
};

}  // namespace kuv
