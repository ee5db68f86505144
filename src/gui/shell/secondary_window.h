#pragma once

#include <QWidget>
#include <functional>

#include "core/presentation/theme.h"

namespace kuv {

class Presentation;

// A secondary window's flags: a window of its own that the desktop keeps in front of its owner
// (on X11 only dialog-type windows get WM_TRANSIENT_FOR), with the usual title bar buttons.
inline constexpr Qt::WindowFlags secondaryWindowFlags = Qt::Dialog | Qt::WindowTitleHint |
                                                        Qt::WindowSystemMenuHint |
                                                        Qt::WindowMinMaxButtonsHint |
                                                        Qt::WindowCloseButtonHint;

// What every secondary window of the program (overview, comparison, memo, quick checks, help
// windows, feedback, theme) is made from. Its owner is its parent: the desktop keeps it in front
// of the owner (transient for it), and what it opens comes back to it. It is deleted when closed;
// the controller that opened it holds it by a QPointer. It takes every change of theme, and a
// language switch closes it unless it retranslates itself: its texts are those of the language it
// was opened in.
class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    enum class LanguageSwitch { Closes, Retranslates };

    SecondaryWindow(QWidget* owner, const Presentation& presentation,
                    LanguageSwitch onSwitch = LanguageSwitch::Closes);

protected:
    // `apply` runs now and after every change of theme, for as long as the window lives. A
    // window calls it once it has built its controls.
    void followTheme(const std::function<void(const ThemeColors&)>& apply);

    // The usual look of a window that retranslates itself: the theme's colours, the language's
    // face at the font size, both followed while the window is open, and `retranslate` run now
    // and after every language switch. A window calls it once it has built its controls.
    void followLook(const std::function<void()>& retranslate);

    const Presentation& presentation() const { return m_presentation; }

    // Escape closes the window as it closes a dialog, unless the window holds typed work that
    // closing would throw away without a question.
    void setClosesOnEscape(bool closes) { m_closesOnEscape = closes; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    const Presentation& m_presentation;
    bool m_closesOnEscape = true;
};

// Shows a secondary window and brings it to the front; the first time, it is placed centred over
// its owner, inside the owner's screen, never at the screen's corner over the menus.
void showOverOwner(QWidget* window);

}  // namespace kuv
