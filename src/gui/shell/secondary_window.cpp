/*
 * Holds the behaviour that the program's secondary windows share, and places them over their
 * owner. The constructor ties a window's lifetime to its closing and, if asked, to the language.
 * followTheme and followLook apply the current look at once, then reapply it on the presentation's
 * signals. showOverOwner stands apart from the class: it takes a plain widget, centres it once and
 * brings it forward on later calls too.
 */
#include "gui/shell/secondary_window.h"

#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/presentation/window_colors.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace kuv {

namespace {

// The mark is kept on the window itself, so a newly created window is centred again.
constexpr const char* kPlacedProperty = "kuvPlacedOverOwner";

void centreOverOwner(QWidget* window) {
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!owner) return;
    const QRect over = owner->frameGeometry();
    QSize size = window->size();
    // Without an explicit resize the size is still Qt's default, so the larger of it and the size
    // hint is used in each direction.
    if (!window->testAttribute(Qt::WA_Resized)) size = window->sizeHint().expandedTo(size);
    QPoint place = over.center() - QPoint(size.width() / 2, size.height() / 2);
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        // A window 400 wide in a room from 0 to 1919 keeps x within 0 to 1519. For one wider than
        // the room, the inner max raises the upper bound to the left edge, because std::clamp
        // needs its bounds in order.
        place.setX(
            std::clamp(place.x(), room.left(), std::max(room.left(), room.right() - size.width())));
        place.setY(
            std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    }
    window->move(place);
}

// A window beside the main window is a dialog to a screen reader, named by its title: a plain
// top-level widget would be announced as a filler. Every class derived from SecondaryWindow
// finds this factory by its base class.
QAccessibleInterface* secondaryWindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("kuv::SecondaryWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    return nullptr;
}

}  // namespace

SecondaryWindow::SecondaryWindow(QWidget* owner, const Presentation& presentation,
                                 LanguageSwitch onSwitch)
    : QWidget(owner, secondaryWindowFlags), m_presentation(presentation) {
    // The static's initialiser runs once, so opening more windows does not install the factory
    // again.
    static const bool spokenAsDialogs = [] {
        QAccessible::installFactory(secondaryWindowAccessible);
        return true;
    }();
    (void)spokenAsDialogs;
    setAttribute(Qt::WA_DeleteOnClose);
    if (onSwitch == LanguageSwitch::Closes)
        connect(&presentation, &Presentation::languageChanged, this, &QWidget::close);
}

void SecondaryWindow::keyPressEvent(QKeyEvent* event) {
    // Qt passes a key press up to the window only if the focused control ignored it, so a control
    // that uses Escape keeps it.
    if (m_closesOnEscape && event->key() == Qt::Key_Escape &&
        event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SecondaryWindow::followTheme(const std::function<void(const ThemeColors&)>& apply) {
    apply(m_presentation.theme());
    // The lambda owns a copy of `apply`, and `this` as context ends the connection with the
    // window.
    connect(&m_presentation, &Presentation::themeChanged, this,
            [this, apply] { apply(m_presentation.theme()); });
}

void SecondaryWindow::followLook(const std::function<void()>& retranslate) {
    setAutoFillBackground(true);
    followTheme([this](const ThemeColors& theme) {
        setWindowColors(*this, toQColor(theme.backgroundColor), toQColor(theme.textColor));
    });
    const auto applyFont = [this] {
        setFont(QFont(toQString(texts::fontFace.pick(m_presentation.isEnglish())),
                      m_presentation.fontSize()));
    };
    applyFont();
    retranslate();
    connect(&m_presentation, &Presentation::fontSizeChanged, this, applyFont);
    connect(&m_presentation, &Presentation::languageChanged, this, [applyFont, retranslate] {
        // The face is set first, so that `retranslate` can measure its texts in the new font.
        applyFont();  // each language has its face
        retranslate();
    });
}

void showOverOwner(QWidget* window) {
    if (!window) return;
    if (!window->property(kPlacedProperty).toBool()) {
        window->setProperty(kPlacedProperty, true);
        centreOverOwner(window);
    }
    window->show();
    // On a window already open show() changes nothing; these two calls bring it forward.
    window->raise();
    window->activateWindow();
}

}  // namespace kuv
