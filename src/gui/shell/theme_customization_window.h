#pragma once

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include "gui/shell/secondary_window.h"

namespace kuv {

class ColorPicker;
class LineWidget;
class Presentation;
class SettingsFile;
class UserDialogs;

// Where the user composes the custom theme: four colours and the mark-line style, seen in a small
// preview before Apply stores them and hands them to every window. Closing it changes nothing.
class ThemeCustomizationWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // The colour groups, in the order of the window.
    static constexpr int backgroundGroup = 0;
    static constexpr int lineGroup = 1;
    static constexpr int textGroup = 2;
    static constexpr int markLineGroup = 3;  // a picker without red, green and blue boxes

    ThemeCustomizationWindow(Presentation& presentation, const UserDialogs& dialogs,
                             SettingsFile& settings, QWidget* owner);

    // component: 0 red, 1 green, 2 blue; the mark-line group has no boxes.
    QLineEdit* componentBox(int group, int component) const;
    ColorPicker* picker(int group) const { return m_pickers.at(static_cast<size_t>(group)); }
    QColor pickerColor(int group) const;
    // What choosing a colour in the group's picker does.
    void pickColor(int group, const QColor& color);
    QComboBox* lineTypeList() const { return m_lineType; }
    QWidget* previewBox() const { return m_previewBox; }
    QLabel* previewLabel() const { return m_previewLabel; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    // The colours were stored and handed to the presentation.
    void applied();
    // The window is going away, whatever closed it; the stored theme is what stays.
    void closedWithoutApplying();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr int colorGroupCount = 3;

    void buildColorGroup(int group, const QRect& place, bool en);
    void buildMarkLineGroup(bool en);
    void buildPreview();
    void applyTheme();
    void restoreStoredColors();
    void componentEdited(int group, int component);
    void colorPicked(int group);
    void fillBoxes(int group);
    void refreshPreview();
    void apply();

    Presentation& m_presentation;
    const UserDialogs& m_dialogs;
    SettingsFile& m_settings;
    std::array<ColorPicker*, 4> m_pickers{};
    std::array<std::array<QLineEdit*, 3>, colorGroupCount> m_boxes{};
    QComboBox* m_lineType = nullptr;
    QWidget* m_previewBox = nullptr;
    std::array<LineWidget*, 8> m_previewLines{};
    QLabel* m_previewLabel = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace kuv
