#pragma once

#include <Qt>
#include <functional>

#include "core/presentation/theme.h"

class QWidget;

namespace kuv {

class Presentation;

// A secondary window's flags: a window of its own that the desktop keeps in front of its owner
// (on X11 only dialog-type windows get WM_TRANSIENT_FOR), with the usual title bar buttons.
inline constexpr Qt::WindowFlags secondaryWindowFlags = Qt::Dialog | Qt::WindowTitleHint |
                                                        Qt::WindowSystemMenuHint |
                                                        Qt::WindowMinMaxButtonsHint |
                                                        Qt::WindowCloseButtonHint;

// Every secondary window of the program (overview, comparison, memo, quick checks, help windows,
// feedback, theme) is made with its owner as parent and secondaryWindowFlags: the desktop then
// keeps it in front of the owner (transient for it), and what it opens comes back to it. This shows such a window and brings it to the front; the first time, it is placed
// centred over its owner, inside the owner's screen, never at the screen's corner over the menus.
void showOverOwner(QWidget* window);

// A secondary window takes the theme: `apply` runs now and after every change of theme, for as
// long as the window lives.
void followTheme(QWidget* window, const Presentation& presentation,
                 const std::function<void(const ThemeColors&)>& apply);

}  // namespace kuv
