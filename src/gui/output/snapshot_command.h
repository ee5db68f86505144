#pragma once

#include <QImage>
#include <QObject>
#include <string>

#include "core/matrix/layout_geometry.h"
#include "gui/output/house_furniture.h"

class QMainWindow;
class QWidget;

namespace kuv {

class BrushPanel;
class Clock;
class DocumentSession;
class MenuActions;
class OperationStatus;
class Presentation;
class StatusArea;
class UserDialogs;

// Output > Snapshot: a picture of the main window at the screen's size, written as a JPEG file
// named by the date and time into the program's folder. Either the whole window, or the House of
// Quality alone, with the menus, the toolbar row, the status labels and the brush boxes hidden
// while it is taken.
class SnapshotCommand : public QObject {
    Q_OBJECT
public:
    enum class Scope { Window, House };

    struct Parts {
        QMainWindow& window;  // what the picture shows
        QWidget& toolbarRow;
        StatusArea& statusArea;
        BrushPanel& brushPanel;
        const Presentation& presentation;
        const UserDialogs& dialogs;
        OperationStatus& status;
        const Clock& clock;            // names the file
        const ScreenMetrics& metrics;  // the picture's size
        std::string folder;            // where the pictures go
        // The House's method, named in the picture's comment when it is not the default.
        const DocumentSession& session;
    };
    SnapshotCommand(Parts parts, MenuActions& menus, QObject* parent);

    // Takes the picture, writes it and tells the user how it went. Returns the written file's
    // path, or an empty string when nothing was written.
    std::string run(Scope scope);
    // The picture run() writes, without writing it.
    QImage capture(Scope scope);

    const std::string& folder() const { return m_parts.folder; }
    void setFolder(std::string folder) { m_parts.folder = std::move(folder); }

private:
    // The window as it shows now, stretched to the screen's size when it is smaller.
    QImage grabWindow() const;

    Parts m_parts;
    HouseFurniture m_furniture;
};

}  // namespace kuv
