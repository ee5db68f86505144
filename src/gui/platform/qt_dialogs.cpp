#include "gui/platform/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"

namespace kuv {

namespace {

QMessageBox::Icon toIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Information: break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons toButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

}  // namespace

QWidget* QtDialogs::owner() const {
    QWidget* fallback = m_owner;
    if (m_provider)
        if (QWidget* preferred = m_provider()) fallback = preferred;
    // A dialog belongs to the window the user is working in: a file dialog opened from the
    // comparison window comes back to it, not to the main window behind it.
    QWidget* active = QApplication::activeWindow();
    if (!active || !fallback || active == fallback->window() || !active->isVisible() ||
        active->windowFlags().testFlag(Qt::Popup))
        return fallback;
    for (QWidget* up = active->parentWidget(); up; up = up->parentWidget())
        if (up->window() == fallback->window()) return active;  // one of our secondary windows
    return fallback;
}

MessageAnswer QtDialogs::message(const MessageRequest& request) {
    QMessageBox box(toIcon(request.icon), toQString(request.caption),
                    toDisplayText(request.text), toButtons(request.buttons), owner());
    const bool en = request.isEnglish;
    for (const auto& [button, text] :
         {std::pair{QMessageBox::Ok, texts::buttonOk}, {QMessageBox::Cancel, texts::buttonCancel},
          {QMessageBox::Yes, texts::buttonYes}, {QMessageBox::No, texts::buttonNo}})
        if (QAbstractButton* b = box.button(button)) b->setText(toQString(text.pick(en)));
    // Y and N answer a question from the keyboard, with or without Alt, as a desktop's message
    // boxes do; the buttons keep their texts.
    for (const auto& [button, key] : {std::pair{QMessageBox::Yes, Qt::Key_Y},
                                      std::pair{QMessageBox::No, Qt::Key_N}})
        if (QAbstractButton* b = box.button(button)) b->setShortcut(QKeySequence(Qt::ALT | key));
    switch (box.exec()) {
        case QMessageBox::Ok: return MessageAnswer::Ok;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        default: break;
    }
    // A box closed without choosing counts as the safe answer.
    return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

namespace {

// One dialog for opening and saving: the document filter, the given starting folder, and the
// request's extension added to a typed name that has none.
std::optional<std::string> askFileName(QWidget* owner, const FileDialogRequest& request,
                                       QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner, {}, toQString(request.folder), toQString(request.filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (!request.defaultSuffix.empty()) dialog.setDefaultSuffix(toQString(request.defaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return toStdString(dialog.selectedFiles().constFirst());
}

}  // namespace

std::optional<std::string> QtDialogs::openFileName(const FileDialogRequest& request) {
    return askFileName(owner(), request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtDialogs::saveFileName(const FileDialogRequest& request) {
    return askFileName(owner(), request, QFileDialog::AcceptSave);
}

std::optional<std::string> QtDialogs::inputText(const InputRequest& request) {
    QInputDialog dialog(owner());
    dialog.setWindowTitle(toQString(request.caption));
    dialog.setLabelText(toDisplayText(request.prompt));
    // Wide enough for its caption as well as the title bar's buttons: the caption shows whole.
    // The dialog takes its size from its contents, so the prompt's label carries the width.
    if (auto* label = dialog.findChild<QLabel*>())
        label->setMinimumWidth(dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + 120);
    dialog.setTextValue(toQString(request.initialText));
    if (request.masked) dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setOkButtonText(toQString(texts::buttonOk.pick(request.isEnglish)));
    dialog.setCancelButtonText(toQString(texts::buttonCancel.pick(request.isEnglish)));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return toStdString(dialog.textValue());
}

}  // namespace kuv
