#pragma once

#include "core/platform/dialogs.h"

class QWidget;

namespace kuv {

// Shows the program's messages as Qt message boxes owned by the given window.
class QtDialogs : public Dialogs {
public:
    void setOwner(QWidget* owner) { m_owner = owner; }
    MessageAnswer message(const MessageRequest& request) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    std::optional<std::string> inputText(const InputRequest& request) override;

private:
    QWidget* m_owner = nullptr;
};

}  // namespace kuv
