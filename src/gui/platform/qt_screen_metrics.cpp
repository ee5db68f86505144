#include "gui/platform/qt_screen_metrics.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace kuv {

ScreenMetrics readScreenMetrics(int menuBarHeight, int statusBarHeight, int toolbarHeight) {
    ScreenMetrics m;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        m.screenWidth = available.width();
        m.screenHeight = available.height();
    }
    // The window manager's title bar is not known before the window is mapped; the style's
    // title-bar height is the best estimate, and a thin sizing frame is usual on X11 desktops.
    m.captionHeight = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + menuBarHeight;
    m.frameWidth = 4;
    m.frameHeight = 4;
    m.statusBarHeight = statusBarHeight;
    m.toolbarHeight = toolbarHeight;
    return m;
}

}  // namespace kuv
