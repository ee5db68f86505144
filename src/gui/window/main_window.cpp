#include "gui/window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>

#include "core/io/document_file.h"
#include "core/io/settings_file.h"
#include "core/matrix/matrix_layout.h"
#include "core/window/autosave_interval.h"
#include "core/platform/clock.h"
#include "core/platform/dialogs.h"
#include "core/presentation/font_sizes.h"
#include "core/presentation/texts.h"
#include "core/window/timing_report.h"
#include "core/window/window_title.h"
#include "gui/calc/calculation_commands.h"
#include "gui/io/document_commands.h"
#include "gui/matrix/cell_edit_controller.h"
#include "gui/matrix/corner_canvas.h"
#include "gui/matrix/header_label_controller.h"
#include "gui/matrix/mark_line_overlay.h"
#include "gui/matrix/shape_commands_controller.h"
#include "gui/matrix/undo_commands.h"
#include "gui/roof/brush_panel.h"
#include "gui/roof/roof_controller.h"
#include "gui/matrix/header_label.h"
#include "gui/matrix/matrix_grid_model.h"
#include "gui/matrix/matrix_view.h"
#include "gui/platform/qt_convert.h"
#include "gui/platform/qt_screen_metrics.h"
#include "gui/roof/roof_canvas.h"
#include "gui/window/line_widget.h"
#include "gui/window/status_area.h"
#include "gui/window/toolbar_row.h"

namespace kuv {

MainWindow::MainWindow(const WindowServices& services, std::optional<ScreenMetrics> metrics,
                       QWidget* parent)
    : QMainWindow(parent),
      m_dialogs(services.dialogs),
      m_clock(services.clock),
      m_settings(services.settings) {
    m_document.shape = DocumentShape{15, 20, 0};
    m_document.roofHeight = 160;
    startTiming();
    QApplication::clipboard()->clear();

    createWidgets();
    restoreSettings();
    m_metrics = metrics ? *metrics
                        : readScreenMetrics(menuBar()->sizeHint().height(),
                                            statusBar()->sizeHint().height(),
                                            m_toolbarRow->toolbarHeight());
    layoutDefaultDocument();

    setWindowTitle(toQString(untitledTitle(m_isEnglish)));
    setStandingTexts();
    enableBuiltCommands();
    m_calculation = new CalculationCommands(*this);
    m_cellEditor = new CellEditController(*this, *m_view);
    m_documentCommands = new DocumentCommands(*this);
    m_roofController = new RoofController(*this, *m_roof, *m_brushPanel);
    m_labelController = new HeaderLabelController(*this);
    m_undoCommands = new UndoCommands(*this);
    m_shapeCommands = new ShapeCommandsController(*this);
    for (MenuCommand item : {MenuCommand::MarkEntireRow, MenuCommand::MarkEntireColumn}) {
        QAction* action = menuAction(item);
        action->setEnabled(true);
        connect(action, &QAction::toggled, this, [this, item](bool checked) {
            // Unticking hides that mark; ticking shows nothing until the cursor moves.
            if (checked) return;
            if (item == MenuCommand::MarkEntireRow) m_markLines->hideRow();
            else m_markLines->hideColumn();
        });
    }
    m_statusArea->setField(0, toQString(texts::welcome.pick(m_isEnglish)));
    timingReport(texts::timeBooting);

    applyFontSize();
    applyTheme();
    tickClock();
    auto* clockTimer = new QTimer(this);
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, &MainWindow::tickClock);
    clockTimer->start();
}

MainWindow::~MainWindow() = default;

void MainWindow::createWidgets() {
    m_menus.build(menuBar(), m_isEnglish);
    connect(m_menus.action(MenuCommand::Exit), &QAction::triggered, this, &QWidget::close);

    m_canvas = new QWidget(this);
    m_canvas->setAutoFillBackground(true);
    setCentralWidget(m_canvas);

    m_model = new MatrixGridModel(m_document.grid, this);
    m_view = new MatrixView(m_model, m_canvas);
    m_roof = new RoofCanvas(m_document, m_canvas);
    m_corner = new CornerCanvas(m_canvas);
    for (int n = 1; n <= headerLabelCount; ++n)
        m_headerLabels[static_cast<size_t>(n)] = new HeaderLabel(n, m_canvas);
    for (auto& line : m_frameLines) line = new LineWidget(m_canvas);
    m_brushPanel = new BrushPanel(m_canvas);
    m_markLines = std::make_unique<MarkLineOverlay>(m_canvas);
    m_toolbarRow = new ToolbarRow(m_canvas);
    m_toolbarRow->move(0, 0);
    m_toolbarRow->intervalBox()->installEventFilter(this);
    connect(m_toolbarRow->intervalBox(), &QLineEdit::textChanged, this,
            &MainWindow::autosaveIntervalEdited);

    m_statusArea = new StatusArea(QApplication::primaryScreen()
                                      ? QApplication::primaryScreen()->geometry().width()
                                      : 1920,
                                  statusBar());
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_statusArea, 1);
    statusBar()->setAutoFillBackground(true);
}

void MainWindow::layoutDefaultDocument() {
    // The window covers the screen; the grid takes what the roof, caption, frame and status bar
    // leave, and the width unit is fixed from it for the rest of the run.
    const int width = gridWidth(m_metrics);
    const int height = gridHeight(m_metrics, m_document.roofHeight);
    m_document.unitWidth = unitWidthFor(width);
    m_document.rowHeight = maxRowHeightFor(height, defaultRows);

    LayoutContext context{m_theme, m_isEnglish, m_fontSize};
    m_layout = buildMatrixLayout(m_document, m_metrics, context);
    m_document.grid.setWordWrap({1, 0, 1, 0}, true);
    m_model->syncStructure();
    applyOverlayLayout();
}

void MainWindow::applyDocumentLayout() {
    m_layout = computeOverlayLayout(m_document.shape, m_metrics, m_document.unitWidth,
                                    m_document.rowHeight, m_document.roofHeight);
    m_model->syncStructure();
    applyOverlayLayout();
}

FileResult MainWindow::loadDocument(const std::string& path) {
    const FileResult result = loadDocumentFile(m_document, path, m_metrics,
                                               LayoutContext{m_theme, m_isEnglish, m_fontSize});
    if (result.ok()) {
        // No record may be applied to a cell of another layout.
        m_undo.clear();
        syncUndoItems();
        applyDocumentLayout();
        m_roofController->syncBrushes();
        m_roof->update();
    }
    return result;
}

void MainWindow::restoreSettings() {
    // The interface choices of the last run. The language stays Chinese in this build; an
    // English choice is kept for the build that can show it.
    const std::string language = m_settings.value("Lan");
    if (language != "EN") m_settings.setValue("Lan", "CN");
    const std::string fonts = m_settings.value("Fonts");
    if (const int size = fontSizeForSetting(fonts)) m_fontSize = size;
    // A preset, or no choice at all, is written back as the preset in force.
    if (fonts.empty() || (fonts.size() == 1 && fonts[0] >= '1' && fonts[0] <= '5'))
        m_settings.setValue("Fonts", fonts.empty() ? "2" : fonts);
    static constexpr std::pair<int, MenuCommand> presetItems[] = {
        {7, MenuCommand::FontSmaller}, {8, MenuCommand::FontDefault}, {9, MenuCommand::FontLarger},
        {11, MenuCommand::FontMuchLarger}, {13, MenuCommand::FontLargest}};
    bool preset = false;
    for (const auto& [size, item] : presetItems) {
        menuAction(item)->setChecked(size == m_fontSize);
        preset = preset || size == m_fontSize;
    }
    menuAction(MenuCommand::FontCustom)->setChecked(!preset);
    const LocalTime today = m_clock.now();
    const std::string date = compactDate(today.year, today.month, today.day);
    if (m_settings.value("Update") != date) m_settings.setValue("Update", date);
}

void MainWindow::applyOverlayLayout() {
    m_view->setGeometry(toQRect(m_layout.grid));
    m_roof->applyLayout(m_layout.roof, m_layout.lattice, m_layout.markers);
    m_corner->applyGeometry(m_layout.corner);
    m_corner->setCaptions(toDisplayText(m_document.cornerTechnicalCaption),
                          toDisplayText(m_document.cornerCustomerCaption),
                          toDisplayText(m_document.cornerCorrelationCaption));
    m_corner->raise();
    refreshHeaderLabels();
    const std::array<Line, 4> lines{m_layout.roofFrameLeft, m_layout.roofFrameRight,
                                    m_layout.gridBorderTop, m_layout.gridBorderLeft};
    for (size_t i = 0; i < lines.size(); ++i) {
        m_frameLines[i]->setLine(lines[i]);
        m_frameLines[i]->raise();
    }
    m_brushPanel->arrange(m_document.roofHeight, m_toolbarRow->height());
    m_brushPanel->move(0, 0);
    m_markLines->apply(initialMarkLines(m_document.unitWidth, m_document.rowHeight,
                                        m_layout.grid.y));
    m_markLines->raise();
    m_toolbarRow->raise();
}

void MainWindow::refreshHeaderLabels() {
    for (int n = 1; n <= headerLabelCount; ++n) {
        HeaderLabel* label = headerLabel(n);
        const auto& placement = m_layout.headerLabels[static_cast<size_t>(n)];
        label->setGeometry(toQRect(placement.rect));
        label->setCaption(toQString(m_document.headerCaptions[static_cast<size_t>(n)]));
        if (n >= 2 && n <= 24)
            label->setColors(Qt::white, toQColor(m_document.headerTextColors[static_cast<size_t>(n)]));
        label->setVisible(m_document.headerShown[static_cast<size_t>(n)]);
        label->raise();
    }
}

HeaderLabel* MainWindow::headerLabel(int number) const {
    return number >= 1 && number <= headerLabelCount ? m_headerLabels[static_cast<size_t>(number)]
                                                     : nullptr;
}

void MainWindow::applyTheme() {
    const QColor bg = toQColor(m_theme.backgroundColor);
    const QColor line = toQColor(m_theme.lineColor);
    const QColor text = toQColor(m_theme.textColor);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, bg);
    pal.setColor(QPalette::WindowText, text);
    setPalette(pal);
    m_canvas->setPalette(pal);
    statusBar()->setPalette(pal);

    m_corner->setColors(bg, line, text);
    m_roof->setColors(bg, line);
    m_toolbarRow->setColors(bg, text, line);
    m_statusArea->setColors(bg, text);
    for (int n = 1; n <= headerLabelCount; ++n) {
        HeaderLabel* label = headerLabel(n);
        if (n == 1 || (n >= 25 && n <= 29))
            label->setColors(bg, text);
        else if (n >= 30)
            label->setTransparent(true);  // the yellow evaluation block shows through
        else
            label->setColors(Qt::white, Qt::black);
    }
    for (LineWidget* l : m_frameLines) l->setColor(line);
    m_brushPanel->setColors(bg, text);
    m_markLines->setStyle(toQColor(m_theme.markLineColor), m_theme.markLineStyle);
}

void MainWindow::applyFontSize() {
    QFont labelFont(toQString(texts::fontFace.pick(m_isEnglish)));
    labelFont.setPointSize(m_fontSize);
    for (int n = 1; n <= headerLabelCount; ++n) headerLabel(n)->setFont(labelFont);
    m_corner->setCaptionFont(labelFont);
    m_brushPanel->setFontSize(m_fontSize, m_isEnglish);
    QFont statusFont(toQString(texts::fontFace.pick(m_isEnglish)));
    statusFont.setPointSize(9);
    m_statusArea->setFont(statusFont);
    m_toolbarRow->autosaveCaption()->setFont(statusFont);
    m_toolbarRow->setTexts(m_isEnglish);
}

void MainWindow::setStandingTexts() {
    m_toolbarRow->setTexts(m_isEnglish);
    m_menus.setLanguage(m_isEnglish);
}

void MainWindow::enableBuiltCommands() {
    // Commands whose work is not in this build yet stay visible but greyed.
    std::function<void(const std::vector<MenuItem>&)> disableLeaves = [&](const auto& items) {
        for (const MenuItem& item : items) {
            if (item.children.empty())
                menuAction(item.id)->setEnabled(false);
            else
                disableLeaves(item.children);
        }
    };
    disableLeaves(mainMenuTable());
    menuAction(MenuCommand::Exit)->setEnabled(true);

    for (QAction* a : {m_toolbarRow->newAction(), m_toolbarRow->openAction(),
                       m_toolbarRow->saveAction(), m_toolbarRow->redoAction(),
                       m_toolbarRow->undoAction()})
        a->setEnabled(false);
}

void MainWindow::showError(const TextPair& message) {
    m_dialogs.message({std::string(texts::captionMessage.pick(m_isEnglish)),
                       std::string(message.pick(m_isEnglish)), MessageButtons::Ok,
                       MessageIcon::Error, m_isEnglish});
}

void MainWindow::showFileError(const TextPair& message, const std::string& path,
                               const std::string& reason) {
    std::string text = std::string(message.pick(m_isEnglish)) + path;
    if (!reason.empty()) text += std::string(texts::failureReason.pick(m_isEnglish)) + reason;
    m_dialogs.message({std::string(texts::captionMessage.pick(m_isEnglish)), text,
                       MessageButtons::Ok, MessageIcon::Error, m_isEnglish});
}

void MainWindow::showInformation(const TextPair& message) {
    m_dialogs.message({std::string(texts::captionMessage.pick(m_isEnglish)),
                       std::string(message.pick(m_isEnglish)), MessageButtons::Ok,
                       MessageIcon::Information, m_isEnglish});
}

MessageAnswer MainWindow::askSaveChanges() {
    return m_dialogs.message({std::string(texts::captionWarning.pick(m_isEnglish)),
                              std::string(texts::saveChanges.pick(m_isEnglish)),
                              MessageButtons::YesNoCancel, MessageIcon::Warning, m_isEnglish});
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Entering the interval box empties it, which stops the autosave until a valid value is typed.
    if (watched == m_toolbarRow->intervalBox() && event->type() == QEvent::FocusIn)
        m_toolbarRow->intervalBox()->clear();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::autosaveIntervalEdited(const QString& text) {
    const AutosaveInterval interval = parseAutosaveInterval(toStdString(text));
    m_documentCommands->setAutosavePeriod(interval.periodMs);
    if (interval.rejected) showError(texts::rejectAutosaveInterval);
}

int MainWindow::autosavePeriodMs() const {
    return m_documentCommands->isAutosaveRunning() ? m_documentCommands->autosavePeriodMs() : 0;
}

void MainWindow::markModified() {
    const std::string title = toStdString(windowTitle());
    if (!isModifiedTitle(title)) setWindowTitle(toQString(withModifiedMark(title)));
    m_toolbarRow->saveAction()->setEnabled(true);
}

bool MainWindow::isModified() const { return isModifiedTitle(toStdString(windowTitle())); }

void MainWindow::showBusy() {
    m_statusArea->showBusy(toQString(texts::loading.pick(m_isEnglish)));
    setEnabled(false);
}

void MainWindow::hideBusy() {
    m_statusArea->hideBusy();
    setEnabled(true);
}

bool MainWindow::isBusy() const { return m_statusArea->isBusy(); }

void MainWindow::startTiming() { m_timingStart = m_clock.tickMs(); }

void MainWindow::timingReport(const TextPair& prefix) {
    m_statusArea->setField(
        1, toQString(timingReportText(prefix, m_clock.tickMs() - m_timingStart, m_isEnglish)));
}

void MainWindow::tickClock() { m_statusArea->setField(3, toQString(clockText(m_clock.now()))); }

void MainWindow::syncUndoItems() {
    menuAction(MenuCommand::Undo)->setEnabled(m_undo.undoEnabled());
    menuAction(MenuCommand::Redo)->setEnabled(m_undo.redoEnabled());
}

void MainWindow::setGridCursor(int row, int column, bool placeMarks) {
    m_placeMarks = placeMarks;
    m_view->setCurrentIndex(m_model->index(row, column));
    m_placeMarks = true;
}

void MainWindow::placeMarkLines(int row, int column) {
    if (!m_placeMarks) return;
    const MarkOptions options{menuAction(MenuCommand::MarkEntireRow)->isChecked(),
                              menuAction(MenuCommand::MarkEntireColumn)->isChecked()};
    m_markLines->apply(kuv::placeMarkLines(m_document, row, column, options, m_layout.grid.y,
                                           m_markLines->lines()));
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) m_roofController->removeHighlight();
    QMainWindow::mouseReleaseEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (confirmExit())
        event->accept();
    else
        event->ignore();
}

bool MainWindow::confirmExit() {
    const bool en = m_isEnglish;
    MessageRequest question{std::string(texts::captionWarning.pick(en)), {},
                            MessageButtons::OkCancel, MessageIcon::Warning, en};
    if (!isModified()) {
        question.text = texts::confirmExit.pick(en);
        const bool quit = m_dialogs.message(question) == MessageAnswer::Ok;
        if (!quit) setEnabled(true);
        return quit;
    }
    switch (askSaveChanges()) {
        case MessageAnswer::No: return true;
        case MessageAnswer::Yes:
            // A document that could not be written keeps the program open: nothing is lost.
            if (m_saveForExit && m_saveForExit()) {
                QApplication::processEvents();
                return true;
            }
            break;
        default: break;
    }
    setEnabled(true);
    return false;
}

}  // namespace kuv
