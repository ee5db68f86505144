#pragma once

#include <QObject>
#include <string>

#include "core/io/file_access.h"
#include "core/output/house_export_format.h"
#include "gui/output/house_picture.h"

namespace kuv {

class MenuActions;
class OperationStatus;
class Presentation;
class UserDialogs;

// Output > Export PDF / SVG / PNG: the House of Quality as the window shows it, written into a
// file the user names: vector PDF and SVG with the names as text, or a PNG at the window's
// pixels.
class HouseExportCommand : public QObject {
    Q_OBJECT
public:
    struct Parts {
        const DocumentSession& session;  // names the file and the PDF's title
        const Presentation& presentation;
        const UserDialogs& dialogs;
        OperationStatus& status;
        HousePicture::Parts picture;
    };
    HouseExportCommand(Parts parts, MenuActions& menus, QObject* parent);

    // Asks for the file (proposed beside the document, or in the current folder while it is
    // untitled), writes it and tells the user how it went. Returns the written file's path, or
    // an empty string when nothing was written (cancelled or failed).
    std::string run(HouseExportFormat format);
    // Writes the file without asking or telling anything ("-" is standard output); a path that
    // is the document `source` itself is refused. On failure `failure` says why.
    bool write(HouseExportFormat format, const std::string& path, const std::string& source,
               FileFailure* failure = nullptr);

    HousePicture& picture() { return m_picture; }

private:
    Parts m_parts;
    HousePicture m_picture;
};

}  // namespace kuv
