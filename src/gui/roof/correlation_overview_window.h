#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "core/roof/correlation_overview.h"
#include "core/presentation/theme.h"

namespace kuv {

// A snapshot of every positive and negative correlation by requirement names. Whoever changes
// what it shows closes it.
class CorrelationOverviewWindow : public QWidget {
    Q_OBJECT
public:
    CorrelationOverviewWindow(const CorrelationOverview& overview, const ThemeColors& theme,
                              bool isEnglish, QWidget* owner);

    QString positiveHeading() const { return m_positiveHeading->text(); }
    QString negativeHeading() const { return m_negativeHeading->text(); }
    QString positiveList() const { return m_positiveList->toPlainText(); }
    QString negativeList() const { return m_negativeList->toPlainText(); }

private:
    QLabel* m_positiveHeading;
    QPlainTextEdit* m_positiveList;
    QLabel* m_negativeHeading;
    QPlainTextEdit* m_negativeList;
    QLabel* m_note;
};

}  // namespace kuv
