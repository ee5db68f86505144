#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "core/roof/correlation_overview.h"
#include "core/presentation/theme.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

class Presentation;

// A snapshot of every positive and negative correlation by requirement names. Whoever changes
// what it shows closes it.
class CorrelationOverviewWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // It speaks the language it was opened in and follows the theme while it is open.
    CorrelationOverviewWindow(const CorrelationOverview& overview, const Presentation& presentation,
                              QWidget* owner);

    QString positiveHeading() const { return m_positiveHeading->text(); }
    QString negativeHeading() const { return m_negativeHeading->text(); }
    QString positiveList() const { return m_positiveList->toPlainText(); }
    QString negativeList() const { return m_negativeList->toPlainText(); }

private:
    void applyTheme(const ThemeColors& theme);

    QLabel* m_positiveHeading;
    QPlainTextEdit* m_positiveList;
    QLabel* m_negativeHeading;
    QPlainTextEdit* m_negativeList;
    QLabel* m_note;
};

}  // namespace kuv
