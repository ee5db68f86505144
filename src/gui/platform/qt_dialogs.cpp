#include "gui/platform/qt_dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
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

QtDialogs::~QtDialogs() { delete m_fileDialog; }

std::optional<std::string> QtDialogs::askFileName(const FileDialogRequest& request,
                                                  QFileDialog::AcceptMode mode) {
    // One file dialog for the whole run, made ready for each question: every file dialog made
    // and destroyed leaves memory behind in Qt (about 16 KB each on X11), which a day of Open
    // and Save would add up. Between questions it belongs to no window.
    if (!m_fileDialog) m_fileDialog = new QFileDialog;
    QFileDialog& dialog = *m_fileDialog;
    dialog.setParent(owner(), dialog.windowFlags());
    // Each change of mode makes the dialog's buttons and their icons anew: only when it changes.
    if (dialog.acceptMode() != mode) dialog.setAcceptMode(mode);
    const QFileDialog::FileMode files =
        mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
    if (dialog.fileMode() != files) dialog.setFileMode(files);
    dialog.setNameFilter(toQString(request.filter));
    dialog.setDirectory(request.folder.empty() ? QDir::currentPath() : toQString(request.folder));
    // The request's extension is added to a typed name that has none; no request, no extension.
    dialog.setDefaultSuffix(toQString(request.defaultSuffix));
    // No name from the question before (Qt keeps the last one, with its extension changed).
    // setText, not clear: clearing keeps the box's undo history, which would hold every key
    // ever typed into the kept dialog, a kilobyte or two an Open.
    dialog.selectFile(QString());
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name) name->setText(QString());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const QStringList chosen = dialog.selectedFiles();
    // A name typed fast and accepted with Return can leave the name box's completion list
    // open: kept with the dialog, it would stay on the screen and take the next keys.
    if (QCompleter* completer = name ? name->completer() : nullptr)
        if (QAbstractItemView* list = completer->popup()) list->hide();
    if (m_fileDialog) m_fileDialog->setParent(nullptr, m_fileDialog->windowFlags());
    if (!accepted || chosen.isEmpty()) return std::nullopt;
    return toStdString(chosen.constFirst());
}

std::optional<std::string> QtDialogs::openFileName(const FileDialogRequest& request) {
    return askFileName(request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtDialogs::saveFileName(const FileDialogRequest& request) {
    return askFileName(request, QFileDialog::AcceptSave);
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
