#pragma once

#include <QObject>

class QAction;

namespace kuv {

class CornerCanvas;
class DocumentSession;
class Presentation;
class UserDialogs;

// Editing the corner's captions of the technical and the customer requirements: a double click
// asks for the new caption, typed on one line.
class CornerCaptionController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        const UserDialogs& dialogs;
        CornerCanvas& corner;
        QAction* toolbarSave;
    };
    CornerCaptionController(const Parts& parts, QObject* parent);

    // Asks for a caption; returns whether the user confirmed one.
    bool edit(bool technical);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTips();

    Parts m_parts;
};

}  // namespace kuv
