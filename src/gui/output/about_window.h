#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "core/presentation/theme.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

class Presentation;

// Help > About: the logo, the product name, the version with its edition, the notice lines and a
// button that asks for the security report page.
class AboutWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // It speaks the language it was opened in and follows the theme while it is open.
    AboutWindow(const Presentation& presentation, QWidget* owner);

    bool isEnglish() const { return m_isEnglish; }
    QLabel* logo() const { return m_logo; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* versionLabel() const { return m_version; }
    QLabel* contactLabel() const { return m_contact; }
    QPushButton* securityButton() const { return m_security; }

signals:
    // The page itself is opened elsewhere: this window only knows that the user asked.
    void securityReportRequested();

private:
    void applyTheme(const ThemeColors& theme);

    bool m_isEnglish;
    QLabel* m_logo;
    QLabel* m_title;
    QLabel* m_version;
    QLabel* m_contact;
    QPushButton* m_security;
};

}  // namespace kuv
