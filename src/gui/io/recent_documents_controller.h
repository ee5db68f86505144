#pragma once

#include <QObject>
#include <string>
#include <vector>

class QMenu;

namespace kuv {

class DocumentCommands;
class DocumentSession;
class MenuActions;
class Presentation;
class SettingsFile;

// The documents opened and saved lately: noted as the session opens and saves them, offered in
// File › Recent documents, and read by the start dialog. The list lives in the settings only,
// so that two copies of the program running at once add to one list.
class RecentDocumentsController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        DocumentCommands& documents;
        SettingsFile& settings;
    };
    RecentDocumentsController(const Parts& parts, MenuActions& menus, QObject* parent);

    // Most recent first; files that are gone are dropped from the list on the way.
    std::vector<std::string> paths();
    // A file renamed by the program keeps its place in the list.
    void fileMoved(const std::string& from, const std::string& to);
    // Asks about unsaved changes, then opens `path`. Returns whether it was opened.
    bool open(const std::string& path);
    void clear();

    // The File menu's list, filled as it opens.
    QMenu* menu() const { return m_menu; }

signals:
    void changed();

private:
    void note(const std::string& path);
    // Reads the list from the settings, lets `change` work on it and writes it back if changed.
    template <typename Change>
    void update(Change&& change);
    void fillMenu();

    Parts m_parts;
    MenuActions& m_menus;
    QMenu* m_menu = nullptr;
};

}  // namespace kuv
