#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <optional>
#include <vector>

#include "core/calc/method_ranking.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

class Presentation;

// Analyze > Calculation method: the scale of the relationship symbols, the normalisation and the
// roof strength, with a preview of the technical ranking they give beside today's, and Apply.
// It speaks the language in force and follows the theme and the font size while it is open.
class MethodWindow : public SecondaryWindow {
    Q_OBJECT
public:
    MethodWindow(const Presentation& presentation, QWidget* owner);

    // The method the controls show; nullopt while a custom scale does not read.
    std::optional<CalculationMethod> chosen() const;
    // Shows a method in the controls, without a signal.
    void showMethod(const CalculationMethod& method);
    // The ranking now and under the chosen method; both empty when a refused value stops it.
    void showPreview(std::vector<TechnicalStanding> now, std::vector<TechnicalStanding> then);

    QComboBox* scaleBox() const { return m_scale; }
    QLineEdit* customScaleBox() const { return m_customScale; }
    QComboBox* normaliseBox() const { return m_normalise; }
    QDoubleSpinBox* strengthBox() const { return m_strength; }
    QTableWidget* table() const { return m_table; }
    QLabel* verdictLabel() const { return m_verdict; }
    QPushButton* applyButton() const { return m_apply; }

signals:
    void choiceChanged();
    void applyRequested();

private:
    void retranslate();
    void fillTable();
    void enableParts();

    const Presentation& m_presentation;
    std::vector<TechnicalStanding> m_now;
    std::vector<TechnicalStanding> m_then;
    QLabel* m_scaleCaption;
    QComboBox* m_scale;
    QLineEdit* m_customScale;
    QLabel* m_normaliseCaption;
    QComboBox* m_normalise;
    QLabel* m_strengthCaption;
    QDoubleSpinBox* m_strength;
    QLabel* m_verdict;
    QTableWidget* m_table;
    QPushButton* m_apply;
    QPushButton* m_close;
};

}  // namespace kuv
