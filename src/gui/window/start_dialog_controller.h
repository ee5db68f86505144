#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "core/matrix/layout_geometry.h"

class QAction;
class QWidget;

namespace kuv {

class CalculationCommands;
class DocumentCommands;
class DocumentSession;
class MenuActions;
class OperationStatus;
class Presentation;
class RecentDocumentsController;
class SettingsFile;
class StartDialog;
class UserDialogs;

// The start dialog's commands: New shows it; its buttons make a template, open a document, and
// manage the document files of its folder; its list opens those and the recent documents; its
// check box is the auto-start setting.
class StartDialogController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        const UserDialogs& dialogs;
        OperationStatus& status;
        CalculationCommands& calculation;
        DocumentCommands& documents;
        RecentDocumentsController& recent;
        SettingsFile& settings;
        const ScreenMetrics& metrics;
        QWidget& owner;      // the main window: the dialog stays above it
        std::string folder;  // whose document files the list shows below the recent ones
    };
    StartDialogController(Parts parts, MenuActions& menus, QAction* toolbarNew, QObject* parent);

    // The folder of the program's documents: the program's own when writable, else the user's
    // documents folder.
    static std::string defaultFolder();

    // New: creates the dialog on first use, shows and raises it; the document stays as it is.
    void show();
    // The dialog, once created; nullptr before.
    StartDialog* dialog() const;
    // The dialog while the user sees it whole (shown and not shrunk), else nullptr: messages
    // go above it then.
    QWidget* shownDialog() const;

    const std::string& folder() const { return m_parts.folder; }
    void setFolder(std::string folder);

    // Each returns whether the document was replaced (or the file changed).
    bool generateTemplate();
    bool defaultTemplate();
    bool openExisting();
    // A file of the list, by its path.
    bool openFile(const std::string& path);
    bool deleteFile(const std::string& name);
    bool renameFile(const std::string& name);
    void setAutoStart(bool on);
    void refreshFiles();

private:
    void createDialog();
    // Replaces the document with an empty one; `fromBoxes` reads the dialog's boxes, otherwise
    // the default template is made.
    bool makeTemplate(bool fromBoxes);
    void showDocumentSizes();
    std::string pathOf(const std::string& name) const;

    Parts m_parts;
    QPointer<StartDialog> m_dialog;
};

}  // namespace kuv
