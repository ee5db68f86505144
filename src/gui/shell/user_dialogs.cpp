/*
 * Turns bilingual text pairs and ready-made strings into requests for the `Dialogs` interface and
 * hands its answers back to the caller. The language is read from the presentation on each call
 * and sent along in the request, so a language switch takes effect with the next dialog and
 * nothing is cached here. The file dialogs start from one shared request, which the variants
 * adjust before passing it on. The export dialog builds its own, and checks the chosen name again
 * once the extension has been settled.
 */
#include "gui/shell/user_dialogs.h"

#include <QDir>

#include "core/io/document_folder.h"
#include "core/io/file_access.h"
#include "core/output/data_export_path.h"
#include "core/presentation/data_export_texts.h"
#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"

namespace kuv {

bool UserDialogs::isEnglish() const { return m_presentation.isEnglish(); }

// Picks the overload with two pairs, which resolves message and caption in the same language.
void UserDialogs::error(const TextPair& message) const { error(message, texts::captionMessage); }

void UserDialogs::error(const std::string& text) const {
    const bool en = isEnglish();
    m_dialogs.message({std::string(texts::captionMessage.pick(en)), text, MessageButtons::Ok,
                       MessageIcon::Error, en});
}

void UserDialogs::error(const TextPair& message, const TextPair& caption) const {
    const bool en = isEnglish();
    m_dialogs.message({std::string(caption.pick(en)), std::string(message.pick(en)),
                       MessageButtons::Ok, MessageIcon::Error, en});
}

void UserDialogs::fileError(const TextPair& message, const std::string& path,
                            const std::string& reason) const {
    const bool en = isEnglish();
    // Nothing is put between message and path, so the message text must bring its own colon or
    // space.
    std::string text = std::string(message.pick(en)) + path;
    // An empty reason drops its lead-in too, and the text then ends with the path.
    if (!reason.empty()) text += std::string(texts::failureReason.pick(en)) + reason;
    m_dialogs.message({std::string(texts::captionMessage.pick(en)), text, MessageButtons::Ok,
                       MessageIcon::Error, en});
}

void UserDialogs::information(const TextPair& message) const {
    information(std::string(message.pick(isEnglish())));
}

void UserDialogs::information(const std::string& text) const {
    const bool en = isEnglish();
    m_dialogs.message({std::string(texts::captionMessage.pick(en)), text, MessageButtons::Ok,
                       MessageIcon::Information, en});
}

MessageAnswer UserDialogs::askSaveChanges() const {
    return ask(texts::saveChanges, MessageButtons::YesNoCancel);
}

MessageAnswer UserDialogs::ask(const TextPair& question, MessageButtons buttons) const {
    const bool en = isEnglish();
    return m_dialogs.message({std::string(texts::captionWarning.pick(en)),
                              std::string(question.pick(en)), buttons, MessageIcon::Warning, en});
}

MessageAnswer UserDialogs::ask(const std::string& question, const TextPair& caption,
                               MessageButtons buttons, MessageIcon icon) const {
    const bool en = isEnglish();
    return m_dialogs.message({std::string(caption.pick(en)), question, buttons, icon, en});
}

std::optional<std::string> UserDialogs::inputText(const TextPair& caption,
                                                  const std::string& prompt,
                                                  const std::string& initialText) const {
    const bool en = isEnglish();
    return m_dialogs.inputText({std::string(caption.pick(en)), prompt, initialText, en});
}

std::optional<std::string> UserDialogs::inputSecret(const TextPair& caption,
                                                    const std::string& prompt) const {
    const bool en = isEnglish();
    // The empty braces leave the initial text blank; the final `true` is what sets this request
    // apart from that of `inputText`.
    return m_dialogs.inputText({std::string(caption.pick(en)), prompt, {}, en, true});
}

// The current folder is looked up on every call, so a change of the working directory moves the
// next dialog's starting point.
FileDialogRequest UserDialogs::fileRequest() const {
    const bool en = isEnglish();
    return {std::string(texts::fileFilter.pick(en)), toStdString(QDir::currentPath()), en, {}};
}

std::optional<std::string> UserDialogs::openFileName() const {
    return m_dialogs.openFileName(fileRequest());
}

std::optional<std::string> UserDialogs::openFileName(const TextPair& filter) const {
    FileDialogRequest request = fileRequest();
    // Picks by the language stored in the request, so filter and dialog cannot differ.
    request.filter = std::string(filter.pick(request.isEnglish));
    return m_dialogs.openFileName(request);
}

std::optional<std::string> UserDialogs::saveFileName() const {
    FileDialogRequest request = fileRequest();
    request.defaultSuffix = "kuv";
    std::optional<std::string> path = m_dialogs.saveFileName(request);
    // A name typed without extension gets the document's, so that the start dialog lists it.
    if (path) *path = withDefaultDocumentExtension(*path);
    return path;
}

std::optional<std::string> UserDialogs::exportFileName(const TextPair& filter,
                                                       const std::string& suggestedPath,
                                                       std::string_view extension) const {
    // `extension` must begin with its dot: `substr(1)` turns ".csv" into the suffix "csv", and an
    // empty extension would throw `std::out_of_range`.
    const bool en = isEnglish();
    // The file dialog starts in the path's folder with its file name proposed.
    const std::optional<std::string> chosen = m_dialogs.saveFileName(
        {std::string(filter.pick(en)), suggestedPath, en, std::string(extension.substr(1))});
    // A cancelled dialog and an empty name both count as no choice.
    if (!chosen || chosen->empty()) return std::nullopt;
    const std::string path = withExportExtension(*chosen, extension);
    // An unchanged name was already confirmed in the dialog. With ".csv", a chosen "a.kuv" becomes
    // "a.kuv.csv", a file the dialog never asked about, so an existing one needs its own question.
    // Any answer but Yes gives up the export as a cancel does; the file dialog does not reopen.
    if (path != *chosen && fileExists(path) &&
        ask("\"" + path + std::string(texts::replaceExistingFile.pick(en)),
            texts::captionWarning, MessageButtons::YesNo, MessageIcon::Warning) !=
            MessageAnswer::Yes)
        return std::nullopt;
    return path;
}

}  // namespace kuv
