/*
 * Lets the user compose a custom theme and see it in a small preview before it takes effect. The
 * pickers hold the colours being edited: typing in a component box writes to its picker, a choice
 * in a picker is copied back to the boxes, and the preview is redrawn from the pickers. Until
 * apply() runs, neither the settings nor the presentation are changed. apply() then stores the
 * theme and hands it to the presentation, whose change signal brings the new colours back to this
 * window as to the others.
 */
#include "gui/shell/theme_customization_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "core/io/settings_file.h"
#include "core/matrix/layout_geometry.h"
#include "core/presentation/texts.h"
#include "core/presentation/theme.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/color_picker.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/line_widget.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

namespace {

// The line-type list: item i is the style i + 1 (solid, dashed, dotted).
constexpr const char* kLineTypes[] = {"----------", "—————", "……………"};
// The item selected when the style to restore is not in the list.
constexpr int kDottedItem = 2;

// Indexed by group number, so the order must follow the group constants used in the constructor.
const TextPair* const kGroupCaptions[] = {&texts::backgroundColorGroup, &texts::lineColorGroup,
                                          &texts::textColorGroup};
// Red, green, blue is also the order in which componentEdited() reads the boxes and fillBoxes()
// writes them.
const TextPair* const kComponentCaptions[] = {&texts::redComponent, &texts::greenComponent,
                                              &texts::blueComponent};

// The preview is a small grid: its frame, then the lines under the "KUV" row.
constexpr Line kPreviewLines[] = {
    {0, 0, 55, 0},   {0, 56, 55, 56}, {0, 0, 0, 57},    {54, 0, 54, 57},
    {0, 19, 55, 19}, {0, 38, 55, 38}, {18, 19, 18, 57}, {36, 19, 36, 57},
};

// Alpha is dropped; only red, green and blue are carried over.
Color toColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

// The roof paints correlations in these; a background like them would hide the markers.
bool isReservedBackground(const QColor& c) {
    // Only an exact match counts: a colour one step away in a single component is accepted.
    const Color color = toColor(c);
    return color == colors::positiveMarker || color == colors::negativeMarker;
}

// Changes the given roles in a copy of the widget's palette, in all its colour groups (active,
// inactive, disabled), and leaves its other roles as they were.
void setColors(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
               const QColor& color) {
    QPalette pal = widget->palette();
    for (QPalette::ColorRole role : roles) pal.setColor(role, color);
    widget->setPalette(pal);
}

}  // namespace

// The order matters. The controls are built first, because the later steps write to them. The
// colours are restored before the pickers' signals are connected, so filling a picker at opening
// cannot run colorPicked() and raise its conflict message.
ThemeCustomizationWindow::ThemeCustomizationWindow(Presentation& presentation,
                                                   const UserDialogs& dialogs,
                                                   SettingsFile& settings, QWidget* owner)
    : SecondaryWindow(owner, presentation),
      m_presentation(presentation),
      m_dialogs(dialogs),
      m_settings(settings) {
    // The texts are the language's at opening: a language switch closes this window.
    const bool en = presentation.isEnglish();
    setWindowTitle(toQString(texts::themeCustomizationCaption.pick(en)));
    // The controls have fixed coordinates and no layout, so the window must not be resized. The
    // rightmost colour group ends at 276 + 115 = 391 of the 400 pixels.
    setFixedSize(400, 250);
    // The size stays at 9 points whatever font size the user chose, since the fixed boxes do not
    // grow with the text.
    setFont(QFont(toQString(texts::fontFace.pick(en)), 9));
    setAutoFillBackground(true);

    buildColorGroup(backgroundGroup, {3, 6, 115, 145}, en);
    buildColorGroup(lineGroup, {140, 6, 115, 145}, en);
    buildColorGroup(textGroup, {276, 6, 115, 145}, en);
    buildMarkLineGroup(en);
    buildPreview();
    m_apply = new QPushButton(toQString(texts::themeApply.pick(en)), this);
    m_apply->setGeometry(339, 159, 51, 20);
    m_cancel = new QPushButton(toQString(texts::themeCancel.pick(en)), this);
    m_cancel->setGeometry(339, 197, 51, 20);

    followTheme([this](const ThemeColors&) { applyTheme(); });
    restoreStoredColors();
    // Nothing is connected yet, so the boxes have to be filled from the restored pickers by hand.
    for (int group = 0; group < colorGroupCount; ++group) fillBoxes(group);
    refreshPreview();

    // This loop runs over the pickers, not the colour groups, so the mark line's picker is
    // connected too.
    for (int group = 0; group < static_cast<int>(m_pickers.size()); ++group)
        connect(m_pickers[static_cast<size_t>(group)], &ColorPicker::colorChanged, this,
                [this, group] { colorPicked(group); });
    connect(m_apply, &QPushButton::clicked, this, &ThemeCustomizationWindow::apply);
    // Cancel has nothing to undo: the edits live only in this window's controls.
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
}

void ThemeCustomizationWindow::buildColorGroup(int group, const QRect& place, bool en) {
    auto* box = new QGroupBox(toQString(kGroupCaptions[group]->pick(en)), this);
    box->setGeometry(place);
    auto* picker = new ColorPicker(box);
    picker->setGeometry(5, 21, 105, 24);
    m_pickers[static_cast<size_t>(group)] = picker;
    for (int component = 0; component < 3; ++component) {
        // The rows start at 55, 85 and 115; the last box ends at 135, inside the group's height of
        // 145.
        const int y = 55 + 30 * component;
        auto* caption = new QLabel(toQString(kComponentCaptions[component]->pick(en)), box);
        caption->setGeometry(6, y, 34, 20);
        auto* edit = new QLineEdit(box);
        edit->setGeometry(41, y, 49, 20);
        caption->setBuddy(edit);  // "R", "G" or "B" names its box for a screen reader
        // The same three component names occur in each colour group, so the group's title tells
        // the boxes apart.
        edit->setAccessibleDescription(box->title());
        // Only the user's typing counts; the window's own fills do not feed back.
        connect(edit, &QLineEdit::textEdited, this,
                [this, group, component] { componentEdited(group, component); });
        m_boxes[static_cast<size_t>(group)][static_cast<size_t>(component)] = edit;
    }
}

// This group has a picker but no component boxes, which is why colorPicked() skips fillBoxes() for
// it.
void ThemeCustomizationWindow::buildMarkLineGroup(bool en) {
    auto* box = new QGroupBox(toQString(texts::markLineGroup.pick(en)), this);
    box->setGeometry(3, 152, 253, 65);
    auto* colorCaption = new QLabel(toQString(texts::markLineColorCaption.pick(en)), box);
    colorCaption->setGeometry(8, 13, 110, 20);
    auto* picker = new ColorPicker(box);
    picker->setGeometry(7, 36, 110, 22);
    m_pickers[markLineGroup] = picker;
    auto* typeCaption = new QLabel(toQString(texts::markLineTypeCaption.pick(en)), box);
    typeCaption->setGeometry(131, 13, 110, 20);
    m_lineType = new QComboBox(box);
    m_lineType->setGeometry(130, 36, 110, 20);
    colorCaption->setBuddy(picker);
    typeCaption->setBuddy(m_lineType);
    for (const char* item : kLineTypes) m_lineType->addItem(QString::fromUtf8(item));
}

// The lines are created before the label, so the label is stacked above them. At 2 to 17 pixels
// down it fits between the frame's top line at 0 and the row line at 19.
void ThemeCustomizationWindow::buildPreview() {
    m_previewBox = new QWidget(this);
    m_previewBox->setGeometry(276, 160, 55, 57);
    m_previewBox->setAutoFillBackground(true);
    for (size_t i = 0; i < m_previewLines.size(); ++i) {
        m_previewLines[i] = new LineWidget(m_previewBox);
        m_previewLines[i]->setLine(kPreviewLines[i]);
    }
    m_previewLabel = new QLabel(QStringLiteral("KUV"), m_previewBox);
    m_previewLabel->setGeometry(2, 2, 26, 16);
    m_previewLabel->setAutoFillBackground(true);
}

// Runs once from the constructor through followTheme() and again on every change of theme. It
// colours the window with the theme in force, not with the colours being edited.
void ThemeCustomizationWindow::applyTheme() {
    // Group boxes and labels inherit these; the preview and the list keep colours of their own.
    const ThemeColors& theme = m_presentation.theme();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(theme.backgroundColor));
    pal.setColor(QPalette::WindowText, toQColor(theme.textColor));
    setPalette(pal);
}

void ThemeCustomizationWindow::restoreStoredColors() {
    const StoredTheme stored{m_settings.value("Theme"),  m_settings.value("ThemeB"),
                             m_settings.value("ThemeL"), m_settings.value("ThemeF"),
                             m_settings.value("ThemeM"), m_settings.value("ThemeT")};
    // The colours to start from: the custom theme kept in the settings, or without a complete
    // one the theme the window shows now, so that a small change needs no colour typed anew.
    const ThemeColors colors = stored.hasCustomColors() && !stored.markStyle.empty()
                                   ? customTheme(stored)
                                   : m_presentation.theme();
    m_pickers[backgroundGroup]->setColor(toQColor(colors.backgroundColor));
    m_pickers[lineGroup]->setColor(toQColor(colors.lineColor));
    m_pickers[textGroup]->setColor(toQColor(colors.textColor));
    m_pickers[markLineGroup]->setColor(toQColor(colors.markLineColor));
    // The dotted item stands unless the style is in the list: style 2 selects item 1, while 0 or 4
    // leaves item 2 selected.
    m_lineType->setCurrentIndex(kDottedItem);
    const int style = static_cast<int>(colors.markLineStyle);
    if (style >= 1 && style <= m_lineType->count()) m_lineType->setCurrentIndex(style - 1);
}

// Both indexes are checked by at(), which throws std::out_of_range for a wrong one.
QLineEdit* ThemeCustomizationWindow::componentBox(int group, int component) const {
    return m_boxes.at(static_cast<size_t>(group)).at(static_cast<size_t>(component));
}

QColor ThemeCustomizationWindow::pickerColor(int group) const { return picker(group)->color(); }

void ThemeCustomizationWindow::pickColor(int group, const QColor& color) {
    picker(group)->choose(color);
}

// Corrects the typed component, then builds the picker's colour from all three boxes of the group,
// so the two untouched components are kept.
void ThemeCustomizationWindow::componentEdited(int group, int component) {
    QLineEdit* edited = componentBox(group, component);
    std::string shown;
    clampColorComponent(toStdString(edited->text()), &shown);
    // setText() moves the cursor to the end, so the text is replaced only when it differs;
    // otherwise typing in the middle of a number would be disturbed. It does not emit textEdited,
    // so this method is not entered again.
    if (const QString text = toQString(shown); text != edited->text()) edited->setText(text);
    int value[3];
    for (int c = 0; c < 3; ++c)
        value[c] = clampColorComponent(toStdString(componentBox(group, c)->text()), nullptr);
    // Typed colours are taken as they are: only a choice in the picker is checked.
    picker(group)->setColor(QColor(value[0], value[1], value[2]));
    refreshPreview();
}

// A refused background is replaced before the boxes and the preview are refreshed, so both show
// the black that took its place.
void ThemeCustomizationWindow::colorPicked(int group) {
    if (group == backgroundGroup && isReservedBackground(pickerColor(group))) {
        m_dialogs.error(texts::colorConflict);
        picker(group)->setColor(Qt::black);
    }
    if (group != markLineGroup) fillBoxes(group);
    refreshPreview();
}

// Writes the components in decimal: pure orange (255, 128, 0) fills the boxes with "255", "128"
// and "0".
void ThemeCustomizationWindow::fillBoxes(int group) {
    const QColor color = pickerColor(group);
    const int value[3] = {color.red(), color.green(), color.blue()};
    for (int c = 0; c < 3; ++c) componentBox(group, c)->setText(QString::number(value[c]));
}

// Reads the colours from the pickers only, so a caller must update the picker first. The mark
// line's colour has no line in the grid; it is shown in the text of the line-type list.
void ThemeCustomizationWindow::refreshPreview() {
    const QColor background = pickerColor(backgroundGroup);
    setColors(m_previewBox, {QPalette::Window}, background);
    for (LineWidget* line : m_previewLines) line->setColor(pickerColor(lineGroup));
    QPalette label = m_previewLabel->palette();
    label.setColor(QPalette::Window, background);
    label.setColor(QPalette::WindowText, pickerColor(textGroup));
    m_previewLabel->setPalette(label);
    setColors(m_lineType, {QPalette::Text, QPalette::ButtonText, QPalette::WindowText},
              pickerColor(markLineGroup));
}

// Stores the choice as restoreStoredColors() reads it back, with colours and style as decimal
// numbers. The list's item 1 becomes style 2, and no selection (-1) becomes dotted. The settings
// are written before setTheme(), so whatever reacts to the new theme already finds them up to
// date.
void ThemeCustomizationWindow::apply() {
    const int item = m_lineType->currentIndex();
    const ThemeColors colors{toColor(pickerColor(backgroundGroup)), toColor(pickerColor(lineGroup)),
                             toColor(pickerColor(textGroup)), toColor(pickerColor(markLineGroup)),
                             item < 0 ? LineStyle::Dotted : static_cast<LineStyle>(item + 1)};
    m_settings.setValue("Theme", themeSettingValue(ThemeId::Custom));
    m_settings.setValue("ThemeB", std::to_string(colors.backgroundColor));
    m_settings.setValue("ThemeL", std::to_string(colors.lineColor));
    m_settings.setValue("ThemeF", std::to_string(colors.textColor));
    m_settings.setValue("ThemeM", std::to_string(colors.markLineColor));
    m_settings.setValue("ThemeT", std::to_string(static_cast<int>(colors.markLineStyle)));
    // Every window follows the presentation, this one included.
    m_presentation.setTheme(colors);
    emit applied();
}

// The signal goes out on every close, also after an apply(). A listener that rereads the stored
// theme, as PresentationCommands does, then finds the custom one, because apply() has already
// stored it.
void ThemeCustomizationWindow::closeEvent(QCloseEvent* event) {
    // Qt sends this once however the window is closed (Cancel, the title bar, its owner).
    emit closedWithoutApplying();
    QWidget::closeEvent(event);
}

}  // namespace kuv
