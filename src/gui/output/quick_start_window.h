#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "core/presentation/theme.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

class Presentation;

// Help > How to use: the sketch of a House of Quality with numbered areas at the left, and the
// steps those numbers stand for at the right.
class QuickStartWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // It speaks the language it was opened in and follows the theme while it is open.
    QuickStartWindow(const Presentation& presentation, QWidget* owner);

    bool isEnglish() const { return m_isEnglish; }
    QLabel* picture() const { return m_picture; }
    QPlainTextEdit* guideBox() const { return m_guide; }

private:
    void applyTheme(const ThemeColors& theme);

    bool m_isEnglish;
    QLabel* m_picture;
    QPlainTextEdit* m_guide;
};

}  // namespace kuv
