/*
 * Lays out the memo window at fixed positions and lets the text document's own modified flag
 * record whether there is something to save. Showing a memo fills the box and clears that flag,
 * typing sets it, and the owner reads it back through isEdited and clears it with markSaved. Key
 * presses meant for the box go through eventFilter first, a close request goes through the guard
 * if one is set, and theme changes arrive in applyTheme.
 */
#include "gui/matrix/memo_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTextDocument>

#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"

namespace kuv {

MemoWindow::MemoWindow(const Presentation& presentation, QWidget* owner)
    : SecondaryWindow(owner, presentation),
      m_isEnglish(presentation.isEnglish()),
      m_fileLabel(new QLabel(this)),
      m_memoBox(new QPlainTextEdit(this)),
      m_save(new QPushButton(this)) {
    // The texts are the language's at opening: a language switch closes this window.
    const bool en = m_isEnglish;
    setWindowTitle(toQString(texts::memoCaption.pick(en)));
    resize(400, 250);
    setFont(QFont(toQString(texts::fontFace.pick(en)), 9));

    m_fileLabel->setGeometry(1, 5, 391, 16);
    m_memoBox->setGeometry(1, 25, 391, 172);
    m_save->setGeometry(164, 200, 65, 20);
    m_save->setText(toQString(texts::memoSave.pick(en)));
    connect(m_save, &QPushButton::clicked, this, &MemoWindow::saveClicked);
    // While the user types, the focus is in the box, so this window's own key handler would come
    // too late: the filter sees each key before the box does.
    m_memoBox->installEventFilter(this);

    setAutoFillBackground(true);
    // A child label paints no background of its own; this makes it fill itself with the Window
    // colour that applyTheme sets.
    m_fileLabel->setAutoFillBackground(true);
    followTheme([this](const ThemeColors& theme) { applyTheme(theme); });
}

void MemoWindow::showMemo(const std::string& path, const std::string& memo) {
    showFile(path);
    // With an empty path `memo` is ignored and the hint becomes the box's text, so memo() returns
    // the hint until something else is shown.
    m_memoBox->setPlainText(toDisplayText(path.empty() ? texts::noMemo.pick(m_isEnglish) : memo));
    markSaved();
}

void MemoWindow::showFile(const std::string& path) {
    m_fileLabel->setText(path.empty() ? toQString(texts::memoNoFile.pick(m_isEnglish))
                                      : toQString(texts::memoFilePrefix.pick(m_isEnglish)) +
                                            toQString(path));
}

std::string MemoWindow::memo() const {
    QString text = m_memoBox->toPlainText();
    // toPlainText separates lines with a lone '\n', so no '\r' gets doubled: "a\nb" becomes
    // "a\r\nb".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toStdString(text);
}

bool MemoWindow::isEdited() const { return m_memoBox->document()->isModified(); }

void MemoWindow::markSaved() { m_memoBox->document()->setModified(false); }

bool MemoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_memoBox && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Alt is how some layouts type a character (AltGr): that one is the user's.
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // Returning true swallows the key. Alt+F carries the text "f" and stops here; Alt+Left
        // carries none and still reaches the box.
        if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
            !key->text().isEmpty())
            return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

void MemoWindow::closeEvent(QCloseEvent* event) {
    // No guard means consent, and the test matters because calling an empty std::function throws.
    // After a refusal the base class does not see the event.
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    SecondaryWindow::closeEvent(event);
}

void MemoWindow::applyTheme(const ThemeColors& theme) {
    const QColor background = toQColor(theme.backgroundColor);
    const QColor text = toQColor(theme.textColor);
    QPalette window = palette();
    window.setColor(QPalette::Window, background);
    setPalette(window);
    QPalette label = m_fileLabel->palette();
    label.setColor(QPalette::Window, background);
    label.setColor(QPalette::WindowText, text);
    m_fileLabel->setPalette(label);
    // Only the text colour is replaced; the box keeps the Base colour behind its text.
    QPalette box = m_memoBox->palette();
    box.setColor(QPalette::Text, text);
    m_memoBox->setPalette(box);
}

}  // namespace kuv
