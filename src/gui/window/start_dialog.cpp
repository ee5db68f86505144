/*
 * Shows a frameless window where the user sets the sizes of a new document or picks an existing
 * file, and reports the choice through signals; no file is opened, renamed or deleted here.
 * Customer count, competitor choice and roof height decide the largest row height, so a change to
 * one of them ends in boundChanged, which recalculates the limit and resets the row box. Texts and
 * colours are rewritten from the presentation when its language or theme changes. The flag
 * m_shrunk switches between the full dialog and a small square at the screen edge, and both
 * painting and key handling depend on it.
 */
#include "gui/window/start_dialog.h"

#include <QKeyEvent>

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <algorithm>

#include "core/base/text_codec.h"
#include "core/presentation/start_texts.h"
#include "core/presentation/texts.h"
#include "core/window/start_template.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/window/focus_chain.h"
#include "gui/window/wrapping_spin_box.h"

namespace kuv {

namespace {

// The arrow's coordinates in arrowIcon are laid out for this side length (its tip sits at y = 7.5,
// the middle of 15), so the two must change together.
constexpr int kButtonSide = 15;
constexpr QPoint kShrinkButtonPos{11, 11};

// A small square with a filled arrow: right for shrinking towards the screen edge, left for
// coming back.
QIcon arrowIcon(bool pointsRight, const QColor& background, const QColor& arrow) {
    QPixmap pixmap(kButtonSide, kButtonSide);
    pixmap.fill(background);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(arrow);
    // The two directions mirror each other about the middle of the square: 11.5 + 3.5 and 4.5 +
    // 10.5 both make 15.
    const double tip = pointsRight ? 11.5 : 3.5;
    const double base = pointsRight ? 4.5 : 10.5;
    p.drawPolygon(QPolygonF{{base, 3.0}, {tip, 7.5}, {base, 12.0}});
    return QIcon(pixmap);
}

// The range is set before the value, because a spin box cuts a new value to the range in force at
// that moment.
QSpinBox* countBox(int min, int max, int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

}  // namespace

// The order matters. The row limit is set before the boxes are connected, so boundChanged does not
// run and the row box keeps its default height unless the limit is lower. Translating and theming
// come last because they write to the controls and menu entries built above.
StartDialog::StartDialog(const Presentation& presentation, const ScreenMetrics& metrics, QSize screen,
                         QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint),
      m_presentation(presentation),
      m_metrics(metrics),
      m_screen(screen) {
    setFixedSize(expandedSize);
    move(50, 50);
    buildControls();
    buildFileMenu();
    refreshRowHeightLimit();
    connectBoxes();
    retranslate();
    applyTheme();
    connect(&presentation, &Presentation::languageChanged, this, &StartDialog::retranslate);
    connect(&presentation, &Presentation::themeChanged, this, &StartDialog::applyTheme);
}

// Places the controls at fixed pixel positions without a layout; positions inside a group box
// count from that group's corner. Values set here trigger none of the dialog's handlers, since
// connectBoxes runs later.
void StartDialog::buildControls() {
    m_shrinkButton = new QToolButton(this);
    m_shrinkButton->setGeometry(QRect(kShrinkButtonPos, QSize(kButtonSide, kButtonSide)));
    m_expandButton = new QToolButton(this);
    // Gets a size but no position here; shrink centres it in the small square before showing it.
    m_expandButton->resize(kButtonSide, kButtonSide);
    m_expandButton->hide();
    for (QToolButton* b : {m_shrinkButton, m_expandButton})
        b->setIconSize({kButtonSide, kButtonSide});
    connect(m_shrinkButton, &QToolButton::clicked, this, &StartDialog::shrink);
    connect(m_expandButton, &QToolButton::clicked, this, &StartDialog::expand);

    m_title = new QLabel(this);
    m_title->setGeometry(32, 9, 120, 20);
    m_close = new QPushButton(QStringLiteral("X"), this);
    m_close->setGeometry(364, 10, 22, 20);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);

    m_custom = new QGroupBox(this);
    m_custom->setGeometry(12, 32, 234, 146);
    // One row per box, under the group's title.
    const auto rowY = [](int row) { return 22 + 24 * row; };
    // Row 0 lies at y = 22 and row 4 at 22 + 24 * 4 = 118, so the last 20-pixel box ends at 138,
    // inside the group's height of 146.
    const auto caption = [this, rowY](int row) {
        auto* label = new QLabel(m_custom);
        label->setGeometry(8, rowY(row), 170, 20);
        return label;
    };
    m_customerCaption = caption(0);
    m_technicalCaption = caption(1);
    m_competitorCaption = caption(2);
    m_roofCaption = caption(3);
    m_rowCaption = caption(4);
    m_customers = countBox(3, 15, 6, m_custom);
    m_customers->setGeometry(180, rowY(0), 48, 20);
    m_technicals = countBox(3, 20, 6, m_custom);
    m_technicals->setGeometry(180, rowY(1), 48, 20);
    // Both radio buttons have the group box as parent, which makes them exclusive: checking one
    // unchecks the other.
    m_oneCompetitor = new QRadioButton(QStringLiteral("1"), m_custom);
    m_oneCompetitor->setGeometry(150, rowY(2), 36, 20);
    m_twoCompetitors = new QRadioButton(QStringLiteral("2"), m_custom);
    m_twoCompetitors->setGeometry(190, rowY(2), 36, 20);
    m_twoCompetitors->setChecked(true);

    // The roof box takes any three digits, so that a value can be typed digit by digit; the
    // range is kept by roofEdited.
    m_roof = new WrappingSpinBox(m_custom);
    m_roof->setRange(0, 999);
    m_roof->setSingleStep(roofHeightStep);
    m_roof->setValue(defaultTemplateRoofHeight);
    m_roof->setStepWrap([](int v) { return wrapRoofHeight(v); });
    m_roof->setGeometry(180, rowY(3), 48, 20);
    m_row = new WrappingSpinBox(m_custom);
    // The maximum of 999 is provisional; refreshRowHeightLimit replaces it before the constructor
    // ends.
    m_row->setRange(minRowHeight, 999);
    m_row->setValue(defaultTemplateRowHeight);
    // Captures the dialog rather than the number, so that a step uses the limit in force at that
    // time. The limit has not been calculated yet when this line runs.
    m_row->setStepWrap([this](int v) { return wrapRowHeight(v, m_maxRowHeight); });
    m_row->setGeometry(180, rowY(4), 48, 20);
    // Each caption names its box for a screen reader.
    m_customerCaption->setBuddy(m_customers);
    m_technicalCaption->setBuddy(m_technicals);
    m_competitorCaption->setBuddy(m_oneCompetitor);
    m_roofCaption->setBuddy(m_roof);
    m_rowCaption->setBuddy(m_row);

    m_generate = new QPushButton(this);
    m_generate->setGeometry(12, 182, 234, 24);
    m_sizes = new QLabel(this);
    m_sizes->setGeometry(14, 208, 230, 32);

    m_filesGroup = new QGroupBox(this);
    m_filesGroup->setGeometry(252, 32, 135, 118);
    m_files = new QListWidget(m_filesGroup);
    m_files->setGeometry(6, 18, 123, 94);
    // Makes the list emit customContextMenuRequested, which buildFileMenu answers with the file
    // menu.
    m_files->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter see when the list gains the keyboard focus.
    m_files->installEventFilter(this);
    m_default = new QPushButton(this);
    m_default->setGeometry(252, 155, 135, 24);
    m_openExisting = new QPushButton(this);
    m_openExisting->setGeometry(252, 183, 135, 24);
    m_autoStart = new QCheckBox(this);
    m_autoStart->setGeometry(254, 214, 130, 20);

    // The template's boxes top to bottom and its button, the files and theirs, then the
    // dialog's own buttons.
    setTabChain({m_customers, m_technicals, m_oneCompetitor, m_twoCompetitors, m_roof, m_row,
                 m_generate, m_files, m_default, m_openExisting, m_autoStart, m_close,
                 m_shrinkButton});
    // The dialog opens with the keyboard in its first box.
    m_customers->setFocus();
}

// Opening works with the entry's full path, while deleting and renaming go through fileChosen,
// which needs a name in the folder. The captions stay empty until retranslate fills them.
void StartDialog::buildFileMenu() {
    m_fileMenu = new QMenu(this);
    m_openFile = m_fileMenu->addAction(QString());
    m_deleteFile = m_fileMenu->addAction(QString());
    m_renameFile = m_fileMenu->addAction(QString());
    connect(m_openFile, &QAction::triggered, this, &StartDialog::openChosen);
    connect(m_deleteFile, &QAction::triggered, this,
            [this] { fileChosen(&StartDialog::deleteFileRequested); });
    connect(m_renameFile, &QAction::triggered, this,
            [this] { fileChosen(&StartDialog::renameFileRequested); });
    // The menu is for a file: without a selection a right click shows nothing. A recent
    // document from another folder can only be opened from here.
    connect(m_files, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // An entry can have a path but no folder name; the menu then still opens, with deleting
        // and renaming disabled.
        if (selectedPath().empty()) return;
        const bool inFolder = !selectedFile().empty();
        m_deleteFile->setEnabled(inFolder);
        m_renameFile->setEnabled(inFolder);
        // The click position is relative to the list's viewport, not to the list with its frame,
        // so it is mapped from there.
        m_fileMenu->popup(m_files->viewport()->mapToGlobal(at));
    });
    connect(m_files, &QListWidget::itemDoubleClicked, this, &StartDialog::openChosen);
}

// The technical count is not connected to boundChanged because the row height limit does not
// depend on it. The signals of the three buttons carry no sizes; shape, roofHeight and rowHeight
// supply them.
void StartDialog::connectBoxes() {
    connect(m_customers, &QSpinBox::valueChanged, this, &StartDialog::boundChanged);
    // One connection covers both radio buttons: they exclude each other, so this one toggles
    // whichever of them is chosen.
    connect(m_oneCompetitor, &QRadioButton::toggled, this, &StartDialog::boundChanged);
    connect(m_roof, &QSpinBox::valueChanged, this, &StartDialog::roofEdited);
    connect(m_roof, &QSpinBox::editingFinished, this, &StartDialog::roofEditEnded);
    connect(m_generate, &QPushButton::clicked, this, &StartDialog::generateRequested);
    connect(m_default, &QPushButton::clicked, this, &StartDialog::defaultTemplateRequested);
    connect(m_openExisting, &QPushButton::clicked, this, &StartDialog::openExistingRequested);
    connect(m_autoStart, &QCheckBox::toggled, this, &StartDialog::autoStartToggled);
}

// Emits the given signal with the selected file's name, or nothing when no file of the folder is
// selected. The name is a local copy, so it stays valid if a receiver refills the list.
void StartDialog::fileChosen(void (StartDialog::*signal)(const std::string&)) {
    const std::string name = selectedFile();
    if (!name.empty()) emit(this->*signal)(name);
}

void StartDialog::openChosen() {
    const std::string path = selectedPath();
    if (!path.empty()) emit openFileRequested(path);
}

DocumentShape StartDialog::shape() const {
    // The last value is a flag and not the count: 1 when one competitor is checked, 0 when two
    // are.
    return {m_customers->value(), m_technicals->value(), m_oneCompetitor->isChecked() ? 1 : 0};
}

// Wrapped on reading, because the box may hold a half-typed number outside the permitted heights.
// The row height needs no such step, as its box's own range bounds it.
int StartDialog::roofHeight() const { return wrapRoofHeight(m_roof->value()); }

int StartDialog::rowHeight() const { return m_row->value(); }

QSpinBox* StartDialog::customerBox() const { return m_customers; }
QSpinBox* StartDialog::technicalBox() const { return m_technicals; }
QSpinBox* StartDialog::roofBox() const { return m_roof; }
QSpinBox* StartDialog::rowBox() const { return m_row; }

// Handles three cases: a number still being typed leaves the row limit as it was, a value out of
// range is replaced by its wrapped one, and an acceptable value updates the limit. The replacement
// calls this method again, so typedRoofHeight has to return a wrapped value unchanged for that
// second call to reach boundChanged.
void StartDialog::roofEdited(int value) {
    const auto shown = typedRoofHeight(value);
    if (!shown) return;  // the first digits of a longer number
    if (*shown != value) {
        m_roof->setValue(*shown);  // comes back here with the wrapped value
        return;
    }
    boundChanged();
}

// Catches what roofEdited let pass as unfinished digits once the user presses Return or leaves the
// box. Setting the wrapped value runs roofEdited again, which brings the row limit up to date.
void StartDialog::roofEditEnded() {
    const int wrapped = wrapRoofHeight(m_roof->value());
    if (wrapped != m_roof->value()) m_roof->setValue(wrapped);
}

// The limit is refreshed first: the middle is derived from it, and the box would cut a larger
// value to the old maximum. A row height the user typed earlier is replaced here.
void StartDialog::boundChanged() {
    refreshRowHeightLimit();
    m_row->setValue(middleRowHeight(m_maxRowHeight));
}

void StartDialog::refreshRowHeightLimit() {
    // Uses the wrapped roof height, not the raw digits in the box. The stored limit may fall below
    // minRowHeight; the maximum given to the box may not. Lowering that maximum also pulls down a
    // row value above it.
    m_maxRowHeight = dialogMaxRowHeight(m_metrics, roofHeight(), m_customers->value(),
                                        m_oneCompetitor->isChecked());
    // A screen too low for any choice still leaves the smallest row height.
    m_row->setMaximum(std::max(m_maxRowHeight, minRowHeight));
    setRowHeightCaption(m_maxRowHeight);
}

void StartDialog::setRowHeightCaption(int maxRowHeight) {
    // Remembered so that retranslate can rebuild the caption in another language without
    // recalculating the limit.
    m_captionMax = maxRowHeight;
    m_rowCaption->setText(
        toQString(kuv::rowHeightCaption(maxRowHeight, m_presentation.isEnglish())));
}

void StartDialog::setSizes(int roofHeight, int rowHeight) {
    // Both numbers are kept for the same purpose: retranslate passes them back in to rewrite the
    // text.
    m_sizesRoof = roofHeight;
    m_sizesRow = rowHeight;
    m_sizes->setText(
        toDisplayText(sizesCaption(roofHeight, rowHeight, m_presentation.isEnglish())));
}

namespace {
// Data stored with a list entry beside its visible caption: the full path, and the name within the
// folder, which is empty for a document from elsewhere.
constexpr int kPathRole = Qt::UserRole;
constexpr int kFolderNameRole = Qt::UserRole + 1;
}  // namespace

void StartDialog::setFiles(const std::vector<StartListEntry>& entries) {
    // The selection is carried over by path, since clearing the list deletes its items. If the
    // path is no longer among the entries, nothing is selected afterwards.
    const std::string selected = selectedPath();
    m_files->clear();
    for (const StartListEntry& entry : entries) {
        // Passing the list as parent both appends the item and gives the list ownership of it.
        auto* item = new QListWidgetItem(toQString(entry.caption), m_files);
        // The path's own bytes: a name that is no valid UTF-8 still reaches the right file.
        item->setData(kPathRole, QByteArray::fromStdString(entry.path));
        item->setData(kFolderNameRole, QByteArray::fromStdString(entry.folderName));
        item->setToolTip(toQString(displayFileName(entry.path)));
        if (entry.path == selected) m_files->setCurrentItem(item);
    }
}

std::string StartDialog::selectedPath() const {
    const QListWidgetItem* item = m_files->currentItem();
    // An item can be current without being selected, for instance after the user deselects it, so
    // both conditions are tested.
    if (!item || !item->isSelected()) return {};
    return item->data(kPathRole).toByteArray().toStdString();
}

std::string StartDialog::selectedFile() const {
    const QListWidgetItem* item = m_files->currentItem();
    if (!item || !item->isSelected()) return {};
    return item->data(kFolderNameRole).toByteArray().toStdString();
}

void StartDialog::setAutoStart(bool on) {
    // Without the blocker, setting the box from code would emit autoStartToggled as if the user
    // had clicked it.
    const QSignalBlocker quiet(m_autoStart);
    m_autoStart->setChecked(on);
}

// The generate button's enabled state also serves as the busy mark that keyPressEvent checks, so
// it must stay among these widgets. The size boxes remain usable meanwhile.
void StartDialog::setWorking(bool working) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_generate, m_default, m_openExisting, m_files})
        w->setEnabled(!working);
}

void StartDialog::shrink() {
    // A second call would overwrite the remembered position with that of the small square.
    if (m_shrunk) return;
    m_shrunk = true;
    m_expandedPosition = pos();
    // Among the controls of the full dialog this one alone lies within the 28-pixel square that
    // paintEvent draws; the others start at an x or y of 32 or more and are cut off by the smaller
    // window.
    m_shrinkButton->hide();
    setFixedSize(shrunkSize);
    m_expandButton->move((shrunkSize.width() - kButtonSide) / 2,
                         (shrunkSize.height() - kButtonSide) / 2);
    m_expandButton->show();
    m_expandButton->raise();
    // Moves to the right screen edge, one pixel short of it, and keeps the height at which the
    // dialog stood. The screen is known by its size alone, so positions count from 0, 0.
    move(m_screen.width() - shrunkSize.width() - 1, y());
    update();
}

// Returns to the position saved by shrink, wherever the small square stood meanwhile. The position
// is limited to the right and below: a dialog 398 wide on a screen 1920 wide gets an x of at most
// 1920 - 398 - 1 = 1521.
void StartDialog::expand() {
    if (!m_shrunk) return;
    m_shrunk = false;
    m_expandButton->hide();
    m_shrinkButton->move(kShrinkButtonPos);
    m_shrinkButton->show();
    setFixedSize(expandedSize);
    // Back where it was, but never partly off the screen.
    move(std::min(m_expandedPosition.x(), m_screen.width() - expandedSize.width() - 1),
         std::min(m_expandedPosition.y(), m_screen.height() - expandedSize.height() - 1));
    update();
}

// Also runs once from the constructor. The captions that contain numbers are rebuilt from the
// values remembered in m_captionMax, m_sizesRoof and m_sizesRow.
void StartDialog::retranslate() {
    const bool en = m_presentation.isEnglish();
    const auto text = [en](const TextPair& pair) { return toQString(pair.pick(en)); };
    // The font face is itself a translated text, so a change of language can change the font.
    QFont font(text(texts::fontFace));
    font.setPointSize(9);
    // The children inherit this font; the title gets its own larger, bold one below.
    setFont(font);
    QFont titleFont = font;
    titleFont.setPointSize(11);
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    m_title->setText(text(texts::startTitle));
    m_custom->setTitle(text(texts::startCustomField));
    m_customerCaption->setText(text(texts::startCustomerCount));
    m_technicalCaption->setText(text(texts::startTechnicalCount));
    m_competitorCaption->setText(text(texts::startCompetitors));
    m_roofCaption->setText(text(texts::startRoofHeight));
    setRowHeightCaption(m_captionMax);
    m_generate->setText(text(texts::startGenerate));
    setSizes(m_sizesRoof, m_sizesRow);
    m_default->setText(text(texts::startDefaultTemplate));
    m_openExisting->setText(text(texts::startOpenExisting));
    m_filesGroup->setTitle(text(texts::startFiles));
    m_fileMenu->setTitle(text(texts::startFileMenu));
    m_openFile->setText(text(texts::startFileOpen));
    m_deleteFile->setText(text(texts::startFileDelete));
    m_renameFile->setText(text(texts::startFileRename));
    m_autoStart->setText(text(texts::startAutoStart));
    m_shrinkButton->setToolTip(text(texts::startShrink));
    m_expandButton->setToolTip(text(texts::startExpand));
}

void StartDialog::applyTheme() {
    const ThemeColors& theme = m_presentation.theme();
    const QColor background = toQColor(theme.backgroundColor);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    // The controls stand on the white inner frame, whatever the theme's own text colour.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_title, m_custom, m_filesGroup, m_sizes, m_autoStart}) {
        QPalette onWhite = w->palette();
        onWhite.setColor(QPalette::Window, Qt::white);
        onWhite.setColor(QPalette::WindowText, Qt::black);
        w->setPalette(onWhite);
    }
    // Each icon is filled with the same colour as its button's background in the style sheets
    // below, so the icon's square does not stand out around the arrow.
    m_shrinkButton->setIcon(arrowIcon(true, Qt::white, toQColor(theme.lineColor)));
    m_expandButton->setIcon(arrowIcon(false, background, toQColor(theme.textColor)));
    // The expand button shows the theme's background, hovered or not.
    const QString plain =
        QStringLiteral("QToolButton, QToolButton:hover { border: none; background: %1; }");
    m_shrinkButton->setStyleSheet(plain.arg(QStringLiteral("white")));
    m_expandButton->setStyleSheet(plain.arg(background.name()));
    update();
}

void StartDialog::paintEvent(QPaintEvent*) {
    const ThemeColors& theme = m_presentation.theme();
    QPainter p(this);
    p.fillRect(rect(), toQColor(theme.backgroundColor));
    p.setPen(toQColor(theme.lineColor));
    // Frames of 398 × 248 and 388 × 238 pixels, or 28 × 28 and 18 × 18 when shrunk; a QRect
    // outline covers one pixel more than its width and height.
    const QSize outer = m_shrunk ? QSize(28, 28) : QSize(398, 248);
    // Ten pixels less in both directions, drawn from (5, 5), leaves an even margin of 5: the inner
    // frame covers x from 5 to 392 of 0 to 397. It is painted second because the outer rectangle
    // is filled and would cover it.
    const QSize inner = outer - QSize(10, 10);
    p.setBrush(toQColor(theme.backgroundColor));
    p.drawRect(QRect(QPoint(0, 0), outer - QSize(1, 1)));
    p.setBrush(Qt::white);
    p.drawRect(QRect(QPoint(5, 5), inner - QSize(1, 1)));
}

void StartDialog::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad arrives with the keypad modifier; removing it makes that key count
    // as unmodified.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // While shrunk, or with a modifier such as Shift or Ctrl held, Escape does not hide the dialog
    // and Return starts no command.
    if (m_shrunk || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Tested before the check for a running command, so Escape still hides the dialog during one.
    if (key == Qt::Key_Escape) {
        hide();
        return;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The boxes have taken their typed values by now: a spin box reads its text on Return
    // before the key comes here.
    if (!m_generate->isEnabled()) return;  // a command is at work
    QWidget* focus = focusWidget();
    // Return acts on what has the focus: a selected file is opened and a push button is clicked.
    // Elsewhere, including a list without a selection, a radio button or the check box, it asks
    // for a new document.
    if (focus == m_files && !selectedPath().empty()) {
        openChosen();
    } else if (auto* button = qobject_cast<QPushButton*>(focus)) {
        button->click();
    } else {
        emit generateRequested();
    }
}

bool StartDialog::eventFilter(QObject* watched, QEvent* event) {
    // Shows the list's tip when the focus arrives, without waiting for the mouse, 10 pixels in and
    // halfway down the list. The event is merely observed and goes on to the list.
    if (watched == m_files && event->type() == QEvent::FocusIn)
        QToolTip::showText(m_files->mapToGlobal(QPoint(10, m_files->height() / 2)),
                           toQString(texts::startListTip.pick(m_presentation.isEnglish())),
                           m_files);
    return QWidget::eventFilter(watched, event);
}

}  // namespace kuv
