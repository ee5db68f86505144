#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "gui/output/about_window.h"
#include "gui/output/quick_start_window.h"

class QWidget;

namespace kuv {

class MenuActions;
class Presentation;

// Help > How to use and Help > About: one window of each at a time, both closed by a language
// switch so that they come back in the new language.
class HelpWindowsController : public QObject {
    Q_OBJECT
public:
    // `owner` is asked at every opening which window the new one belongs to.
    HelpWindowsController(const Presentation& presentation, MenuActions& menus,
                          std::function<QWidget*()> owner, QObject* parent);

    // An open window is brought to the front as it is.
    void openQuickStart();
    void openAbout();

    QuickStartWindow* quickStartWindow() const { return m_quickStart; }
    AboutWindow* aboutWindow() const { return m_about; }

signals:
    // The about window's button was pressed: whoever opens web pages takes it from here.
    void securityReportRequested();

private:
    const Presentation& m_presentation;
    std::function<QWidget*()> m_owner;
    QPointer<QuickStartWindow> m_quickStart;
    QPointer<AboutWindow> m_about;
};

}  // namespace kuv
