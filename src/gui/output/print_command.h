#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <memory>

#include "gui/output/house_picture.h"

class QPrinter;
class QWidget;

namespace kuv {

class MenuActions;

// File > Print: Qt's print preview of the page the PDF export makes (the House fitted to an A4
// page, turned to fit), with the system's printers to print on.
class PrintCommand : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget& owner;  // the main window, which the preview stands over
        HousePicture::Parts picture;
    };
    PrintCommand(Parts parts, MenuActions& menus, QObject* parent);
    ~PrintCommand() override;

    // Opens the preview; the user prints from it or closes it.
    void run();
    // The preview (a QPrintPreviewDialog) while it is open, else nullptr.
    QDialog* preview() const { return m_preview; }
    // What the preview and the printer are given: the House on the printer's page.
    void paintOn(QPrinter& printer);

private:
    Parts m_parts;
    HousePicture m_picture;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<QDialog> m_preview;
};

}  // namespace kuv
