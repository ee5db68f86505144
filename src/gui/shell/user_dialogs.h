#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/platform/dialogs.h"
#include "core/presentation/text_pair.h"

namespace kuv {

class Presentation;

// The program's messages, questions and file dialogs, each in the interface language of the
// moment it is shown. The one place that knows their captions, icons and buttons.
class UserDialogs {
public:
    UserDialogs(Dialogs& dialogs, const Presentation& presentation)
        : m_dialogs(dialogs), m_presentation(presentation) {}

    // An error box with the stop icon.
    void error(const TextPair& message) const;
    void error(const std::string& text) const;
    // An error box whose caption is not the language's usual one.
    void error(const TextPair& message, const TextPair& caption) const;
    // An error about a file: the message, the file and the reason.
    void fileError(const TextPair& message, const std::string& path,
                   const std::string& reason) const;
    void information(const TextPair& message) const;
    // "Do you want to save the changes?" with Yes, No and Cancel.
    MessageAnswer askSaveChanges() const;
    // A warning question with the given buttons.
    MessageAnswer ask(const TextPair& question, MessageButtons buttons) const;
    // A question with a text made at the moment, its own caption and icon.
    MessageAnswer ask(const std::string& question, const TextPair& caption, MessageButtons buttons,
                      MessageIcon icon) const;
    std::optional<std::string> inputText(const TextPair& caption, const std::string& prompt,
                                         const std::string& initialText) const;
    // A password input: what is typed is not shown.
    std::optional<std::string> inputSecret(const TextPair& caption,
                                           const std::string& prompt) const;
    // An information box with a text made at the moment (a prompt with a value in it).
    void information(const std::string& text) const;
    // The document file dialogs: the document filter, starting in the current folder.
    std::optional<std::string> openFileName() const;
    std::optional<std::string> saveFileName() const;
    // An open dialog for a file of another kind than a document: the given filter.
    std::optional<std::string> openFileName(const TextPair& filter) const;
    // A save dialog for an exported file: the given filter, proposing `suggestedPath` (a folder
    // and a file name) to the user. The path returned ends with `extension` (".csv"): a name
    // typed without one gets it before the dialog asks whether to replace an existing file, and
    // one with another (".kuv") gets it added after, asking then about the file it names.
    std::optional<std::string> exportFileName(const TextPair& filter,
                                              const std::string& suggestedPath,
                                              std::string_view extension) const;

private:
    bool isEnglish() const;
    FileDialogRequest fileRequest() const;

    Dialogs& m_dialogs;
    const Presentation& m_presentation;
};

}  // namespace kuv
