#pragma once

#include <optional>
#include <string>

namespace kuv {

enum class MessageIcon { Information, Warning, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    std::string caption;
    std::string text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Information;
    bool isEnglish = false;  // the buttons speak the interface's language
};

struct FileDialogRequest {
    std::string filter;  // e.g. "KUV文件(*.kuv)"
    std::string folder;  // the folder the dialog starts in
    bool isEnglish = false;
    // Added by the save dialog to a typed name without extension ("kuv"), before it asks
    // whether to replace an existing file; empty adds nothing.
    std::string defaultSuffix;
};

struct InputRequest {
    std::string caption;
    std::string prompt;
    std::string initialText;
    bool isEnglish = false;
    bool masked = false;  // a password: the typed text is not shown
};

// The program's questions and messages to the user; tests answer them with a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer message(const MessageRequest& request) = 0;
    // The chosen file's path, or nullopt when the user cancelled.
    virtual std::optional<std::string> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFileName(const FileDialogRequest& request) = 0;
    // A one-line text input; nullopt when cancelled.
    virtual std::optional<std::string> inputText(const InputRequest& request) = 0;
};

}  // namespace kuv
