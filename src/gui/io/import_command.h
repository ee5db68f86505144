#pragma once

#include <QObject>
#include <string>

#include "core/matrix/layout_geometry.h"

class QLineEdit;

namespace kuv {

class CalculationCommands;
class DocumentCommands;
class DocumentSession;
class MenuActions;
class OperationStatus;
class Presentation;
class UserDialogs;

// File > Import: a JSON export or a House typed in a spreadsheet (CSV) becomes the document, as
// Open makes a file the document, but untitled: it has no document file yet.
class ImportCommand : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        const UserDialogs& dialogs;
        OperationStatus& status;
        CalculationCommands& calculation;
        DocumentCommands& documents;
        const ScreenMetrics& metrics;
        QLineEdit* intervalBox;  // the autosave period
    };
    ImportCommand(const Parts& parts, MenuActions& menus, QObject* parent);

    // The save question, the file dialog, then importPath. Returns whether a file was imported.
    bool run();
    // Imports the file at `path` without asking; on a refusal says why and changes nothing.
    bool importPath(const std::string& path);

private:
    Parts m_parts;
};

}  // namespace kuv
