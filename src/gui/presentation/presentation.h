#pragma once

#include <QObject>

#include "core/presentation/font_sizes.h"
#include "core/presentation/theme.h"

namespace kuv {

// How the program speaks and looks: the interface language, the theme colours, the base font
// size and whether the relationship cells show their scores as digits. One instance outlives
// every window; each widget reads it when it paints and follows its signals, so a change reaches
// windows that did not exist when the program started.
class Presentation : public QObject {
    Q_OBJECT
public:
    explicit Presentation(QObject* parent = nullptr) : QObject(parent) {}

    bool isEnglish() const { return m_isEnglish; }
    const ThemeColors& theme() const { return m_theme; }
    int fontSize() const { return m_fontSize; }
    bool showsScores() const { return m_showsScores; }

    void setEnglish(bool english) {
        if (english == m_isEnglish) return;
        m_isEnglish = english;
        emit languageChanged(english);
    }
    void setTheme(const ThemeColors& theme) {
        if (theme == m_theme) return;
        m_theme = theme;
        emit themeChanged();
    }
    void setFontSize(int points) {
        if (points == m_fontSize) return;
        m_fontSize = points;
        emit fontSizeChanged(points);
    }

    void setShowsScores(bool shown) {
        if (shown == m_showsScores) return;
        m_showsScores = shown;
        emit showsScoresChanged(shown);
    }

signals:
    void languageChanged(bool isEnglish);
    void themeChanged();
    void fontSizeChanged(int points);
    void showsScoresChanged(bool shown);

private:
    bool m_isEnglish = false;
    ThemeColors m_theme = greyTheme();
    int m_fontSize = defaultFontSize;
    // A digit on each colour reads without the legend, in grey print and for a colour-blind user.
    bool m_showsScores = true;
};

}  // namespace kuv
