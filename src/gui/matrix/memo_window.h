#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "core/presentation/theme.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

class Presentation;

// The memo of the document's file in a small window of its own. It only shows and edits the
// text; its owner reads and writes the file when it opens and when Save is pressed.
class MemoWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // It speaks the language it was opened in and follows the theme while it is open.
    MemoWindow(const Presentation& presentation, QWidget* owner);

    // Shows the memo of the file at `path`; without a file, the hint to save the project first.
    void showMemo(const std::string& path, const std::string& memo);
    // Names another file and keeps the text.
    void showFile(const std::string& path);
    // The text with Windows line breaks, as the file keeps it.
    std::string memo() const;
    // Whether the user changed the text since it was shown or saved.
    bool isEdited() const;
    void markSaved();

    QLabel* fileLabel() const { return m_fileLabel; }
    QPlainTextEdit* memoBox() const { return m_memoBox; }
    QPushButton* saveButton() const { return m_save; }

    // Asked when the window is about to close; false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }

signals:
    void saveClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Alt with a letter is a menu key everywhere else: in the memo it types nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyTheme(const ThemeColors& theme);

    bool m_isEnglish;
    QLabel* m_fileLabel;
    QPlainTextEdit* m_memoBox;
    QPushButton* m_save;
    std::function<bool()> m_closeGuard;
};

}  // namespace kuv
