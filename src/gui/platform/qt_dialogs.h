#pragma once

#include <QFileDialog>
#include <QPointer>
#include <functional>

#include "core/platform/dialogs.h"

class QWidget;

namespace kuv {

// Shows the program's messages as Qt message boxes owned by the given window.
class QtDialogs : public Dialogs {
public:
    QtDialogs() = default;
    ~QtDialogs() override;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;
    void setOwner(QWidget* owner) { m_owner = owner; }
    // Asked before each dialog for a window that should own it instead (the start dialog while
    // it is shown); nullptr leaves it to the owner above.
    void setOwnerProvider(std::function<QWidget*()> provider) { m_provider = std::move(provider); }
    MessageAnswer message(const MessageRequest& request) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    std::optional<std::string> inputText(const InputRequest& request) override;

    // The window a dialog shown now belongs to: the active window when it is one of the owner's
    // secondary windows (the window the user works in), otherwise the provider's or the owner.
    QWidget* owner() const;

private:
    std::optional<std::string> askFileName(const FileDialogRequest& request,
                                           QFileDialog::AcceptMode mode);

    QWidget* m_owner = nullptr;
    QPointer<QFileDialog> m_fileDialog;  // made at the first question, kept for the next
    std::function<QWidget*()> m_provider;
};

}  // namespace kuv
