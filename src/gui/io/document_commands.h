#pragma once

#include <QObject>
#include <QTimer>
#include <string>

#include "core/io/document_file.h"
#include "core/matrix/layout_geometry.h"

class QAction;

namespace kuv {

class CalculationCommands;
class Clock;
class DocumentSession;
class MenuActions;
class OperationStatus;
class Presentation;
class UserDialogs;

// Open, Save, Save as and autosave of the session's document.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        const UserDialogs& dialogs;
        OperationStatus& status;
        CalculationCommands& calculation;
        const Clock& clock;
        const ScreenMetrics& metrics;
    };
    DocumentCommands(const Parts& parts, MenuActions& menus, QAction* toolbarOpen,
                     QAction* toolbarSave, QObject* parent);

    const std::string& documentPath() const;
    const std::string& openedPath() const;

    bool open();
    // Each returns whether the document was written.
    bool save();
    bool saveAs();
    void autosave();

    // Opens the file at `path` without asking (the caller asked). Returns whether it was read.
    // `keepLastSave` leaves the status bar's last-save text as it is.
    bool openPath(const std::string& path, bool keepLastSave = false);
    // The file dialog, then openPath; the caller has asked about unsaved changes.
    bool chooseAndOpen();
    // Before the document is replaced: commits the edit in progress and, when there are unsaved
    // changes, asks whether to save them. False when the user cancelled or the save failed.
    bool settleUnsavedChanges();

    // The interval box's period; 0 stops the autosave.
    void setAutosavePeriod(int periodMs);
    bool isAutosaveRunning() const { return m_autosave.isActive(); }
    int autosavePeriodMs() const { return m_autosave.interval(); }

private:
    // The edit that held back a tick has ended.
    void editClosed();
    void runAutosave();
    void autosaveNow();
    // Before Save replaces a file someone else wrote since: whether to go on (true), save under
    // another name instead (`saveAsInstead`) or not save at all.
    bool mayReplaceChangedFile(bool& saveAsInstead);
    // Writes to `path`; on failure explains why and returns false.
    bool writeTo(const std::string& path, bool automatic);

    Parts m_parts;
    QTimer m_autosave;
    bool m_autosaving = false;
    bool m_tickWaiting = false;  // a tick came while a cell was being edited
};

}  // namespace kuv
