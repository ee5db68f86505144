#include "gui/window/main_window.h"

#include <QAccessible>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

#include "core/io/document_folder.h"
#include "core/io/settings_file.h"
#include "core/matrix/header_labels.h"
#include "core/platform/clock.h"
#include "core/presentation/font_sizes.h"
#include "core/presentation/texts.h"
#include "core/window/autosave_interval.h"
#include "core/window/window_title.h"
#include "gui/calc/calculation_commands.h"
#include "gui/calc/chart_area.h"
#include "gui/calc/comparison_commands.h"
#include "gui/io/deploy_command.h"
#include "gui/calc/pairwise_weighting_controller.h"
#include "gui/calc/quick_checks_controller.h"
#include "gui/calc/method_controller.h"
#include "gui/calc/robustness_controller.h"
#include "gui/calc/team_controller.h"
#include "gui/io/document_commands.h"
#include "gui/io/recent_documents_controller.h"
#include "gui/io/import_command.h"
#include "gui/document/document_session.h"
#include "gui/matrix/cell_edit_controller.h"
#include "gui/matrix/corner_canvas.h"
#include "gui/matrix/corner_caption_controller.h"
#include "gui/matrix/header_label.h"
#include "gui/matrix/header_label_controller.h"
#include "gui/matrix/mark_line_overlay.h"
#include "gui/matrix/matrix_grid_model.h"
#include "gui/matrix/matrix_view.h"
#include "gui/matrix/memo_controller.h"
#include "gui/matrix/shape_commands_controller.h"
#include "gui/matrix/undo_commands.h"
#include "gui/output/data_export_command.h"
#include "gui/output/example_command.h"
#include "gui/output/feedback_controller.h"
#include "gui/output/help_windows_controller.h"
#include "gui/output/house_export_command.h"
#include "gui/output/print_command.h"
#include "gui/output/snapshot_command.h"
#include "gui/output/update_check.h"
#include "gui/output/web_pages.h"
#include "gui/platform/qt_convert.h"
#include "gui/platform/qt_screen_metrics.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/presentation_commands.h"
#include "gui/roof/brush_panel.h"
#include "gui/roof/height_commands.h"
#include "gui/roof/roof_accessible.h"
#include "gui/roof/roof_canvas.h"
#include "gui/roof/roof_controller.h"
#include "gui/roof/roof_focus_controller.h"
#include "gui/shell/line_widget.h"
#include "gui/shell/status_area.h"
#include "gui/window/focus_chain.h"
#include "gui/window/start_dialog_controller.h"
#include "gui/window/toolbar_row.h"

namespace kuv {

MainWindow::MainWindow(const WindowServices& services, std::optional<ScreenMetrics> metrics,
                       QWidget* parent)
    : QMainWindow(parent),
      m_session(services.session),
      m_presentation(services.presentation),
      m_clock(services.clock),
      m_settings(services.settings),
      m_dialogs(services.dialogs, services.presentation) {
    const std::int64_t started = m_clock.tickMs();
    QApplication::clipboard()->clear();

    createWidgets();
    // The language, theme and font size of the last run shape the first layout.
    m_presentationCommands =
        new PresentationCommands(m_presentation, m_settings, m_dialogs, m_menus, this);
    m_presentationCommands->restoreFromSettings();
    // Everything is measured in the face it shows: the menu bar for the metrics, the captions
    // for the first layout. Chinese text measured in the default face would also load a
    // fallback font that nothing draws with afterwards.
    m_menus.setLanguage(m_presentation.isEnglish());
    applyFontSize();
    m_metrics = metrics ? *metrics
                        : readScreenMetrics(menuBar()->sizeHint().height(),
                                            statusBar()->sizeHint().height(),
                                            m_toolbarRow->toolbarHeight());
    followSession();
    layoutDefaultDocument();

    showLanguage();
    createControllers();
    followPresentation();
    m_statusArea->setField(0, toQString(texts::welcome.pick(m_presentation.isEnglish())));
    // The start-up report counts from the window's first line.
    m_status->startTimingAt(started);
    m_status->timingReport(texts::timeBooting);

    applyTheme();
    tickClock();
    auto* clockTimer = new QTimer(this);
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, &MainWindow::tickClock);
    clockTimer->start();
}

void MainWindow::start(const std::string& file) {
    if (!file.empty()) {
        // Asked for a document (by a file manager or a shell): it is opened as Open would, and
        // the start dialog stays away. A file that cannot be read leaves the untitled document.
        m_documentCommands->openPath(file);
        return;
    }
    // Auto start: the start dialog comes up over the finished window.
    if (m_settings.value("Start") == "真") m_startDialog->show();
}

QWidget* MainWindow::dialogOwner() const {
    QWidget* startDialog = m_startDialog ? m_startDialog->shownDialog() : nullptr;
    return startDialog ? startDialog : const_cast<MainWindow*>(this);
}

MainWindow::~MainWindow() {
    // The session outlives the window: nothing may reach back into it.
    m_session.setEditCommitter({});
    m_session.setEditQuery({});
    m_session.disconnect(this);
    // Widgets that lose the focus while they are destroyed still signal the controllers, which
    // work on the overlays and menus: the widgets go first, while all of that still exists, and
    // without this window watching them.
    m_toolbarRow->intervalBox()->removeEventFilter(this);
    delete m_canvas;
    m_canvas = nullptr;
}

void MainWindow::createWidgets() {
    m_menus.build(menuBar(), m_presentation.isEnglish());
    m_menus.setBeforeCommand([this] { m_session.commitPendingEdit(); });
    enableBuiltCommands();

    m_canvas = new QWidget(this);
    m_canvas->setAutoFillBackground(true);
    setCentralWidget(m_canvas);

    m_model = new MatrixGridModel(m_session, m_presentation, this);
    m_view = new MatrixView(m_model, m_canvas);
    m_session.setEditCommitter([this] { m_view->commitPendingEdit(); });
    m_session.setEditQuery([this] { return m_view->isEditing(); });
    // A screen reader finds each roof marker as an object of its own.
    static const bool roofSpoken = [] {
        QAccessible::installFactory(roofAccessibleFactory);
        return true;
    }();
    (void)roofSpoken;
    m_roof = new RoofCanvas(m_session.document(), m_canvas);
    m_roof->setLanguageSource([this] { return m_presentation.isEnglish(); });
    m_corner = new CornerCanvas(m_canvas);
    for (int n = 1; n <= headerLabelCount; ++n)
        m_headerLabels[static_cast<size_t>(n)] = new HeaderLabel(n, m_canvas);
    for (auto& line : m_frameLines) line = new LineWidget(m_canvas);
    m_brushPanel = new BrushPanel(m_canvas);
    m_markLines = new MarkLineOverlay(m_canvas, m_session, menuAction(MenuCommand::MarkEntireRow),
                                      menuAction(MenuCommand::MarkEntireColumn));
    m_charts = new ChartArea(m_session, m_presentation, m_menus, m_metrics, m_canvas);
    m_toolbarRow = new ToolbarRow(m_canvas);
    m_toolbarRow->move(0, 0);
    for (QAction* a : {m_toolbarRow->newAction(), m_toolbarRow->openAction(),
                       m_toolbarRow->saveAction(), m_toolbarRow->redoAction(),
                       m_toolbarRow->undoAction()})
        a->setEnabled(false);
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
    m_status = std::make_unique<OperationStatus>(*this, *m_statusArea, m_clock, m_presentation);
}

void MainWindow::createControllers() {
    DocumentSession& session = m_session;
    const auto label = [this](int n) { return headerLabel(n); };
    QMenu* editMenu = menu(MenuCommand::EditMenu);

    m_calculation = new CalculationCommands(session, m_presentation, m_dialogs, *m_status, m_menus, this);
    m_undoCommands = new UndoCommands(
        {session, *m_calculation, m_presentation, m_toolbarRow->undoAction(),
         m_toolbarRow->redoAction(),
         [this](int row, int column) {
             m_markLines->holdWhile([&] { m_view->setCursorCell(row, column); });
         }},
        m_menus, this);
    m_cellEditor = new CellEditController({session, *m_view, m_presentation, *m_status,
                                           *m_calculation, *m_markLines,
                                           editMenu},
                                          this);
    m_documentCommands = new DocumentCommands(
        {session, m_presentation, m_dialogs, *m_status, *m_calculation, m_clock, m_metrics},
        m_menus, m_toolbarRow->openAction(), m_toolbarRow->saveAction(), this);
    m_recentDocuments = new RecentDocumentsController(
        {session, m_presentation, *m_documentCommands, m_settings}, m_menus, this);
    m_startDialog = new StartDialogController(
        {session, m_presentation, m_dialogs, *m_status, *m_calculation, *m_documentCommands,
         *m_recentDocuments, m_settings, m_metrics, *this, StartDialogController::defaultFolder()},
        m_menus, m_toolbarRow->newAction(), this);
    m_roofController = new RoofController({session, m_presentation, m_dialogs, *m_roof,
                                           *m_brushPanel, *m_markLines, label, this},
                                          m_menus, this);
    m_labelController = new HeaderLabelController(
        {session, m_presentation, m_dialogs, *m_calculation, *m_markLines, *m_view, label,
         editMenu, menuAction(MenuCommand::MarkEntireColumn)},
        this);
    m_shapeCommands = new ShapeCommandsController({session, m_presentation, m_dialogs, *m_status,
                                                   *m_calculation, *m_markLines, *m_view,
                                                   m_metrics},
                                                  m_menus, this);
    m_comparison = new ComparisonCommands(session, m_presentation, m_dialogs, m_menus, this);
    // The analysis windows send the user to a cell of the grid.
    const auto goToCell = [this](int row, int column) {
        m_view->setCursorCell(row, column);
        activateWindow();
        m_view->setFocus(Qt::OtherFocusReason);
    };
    new QuickChecksController({session, m_presentation, goToCell, this}, m_menus, this);
    new PairwiseWeightingController({session, m_presentation, m_dialogs, *m_calculation, this},
                                    m_menus, this);
    new MethodController({session, m_presentation, *m_calculation, this}, m_menus, this);
    new TeamController({session, m_presentation, *m_calculation, this}, m_menus, this);
    new RobustnessController({session, m_presentation, goToCell, this}, m_menus, this);
    new ImportCommand({session, m_presentation, m_dialogs, *m_status, *m_calculation,
                       *m_documentCommands, m_metrics, m_toolbarRow->intervalBox()},
                      m_menus, this);
    new DeployCommand({session, m_presentation, m_dialogs, *m_status, *m_calculation,
                       *m_documentCommands, m_clock, m_metrics, m_toolbarRow->intervalBox()},
                      m_menus, this);
    // The maker's pages, the update check and the feedback mail take their addresses and account
    // from the installation settings beside config.ini.
    const InstallSettings install(installSettingsPath(m_settings.path()));
    m_webPages = new WebPages({m_presentation, m_dialogs, install}, m_menus, this);
    m_updateCheck = new UpdateCheck(
        {m_presentation, m_dialogs, *m_status, m_settings, m_clock, *m_webPages, install}, m_menus,
        this);
    m_feedback = new FeedbackController(
        {m_presentation, m_dialogs, install, [this] { return dialogOwner(); }}, m_menus, this);
    new MemoController(session, m_presentation, m_dialogs, m_menus, this, this);
    auto* help =
        new HelpWindowsController(m_presentation, m_menus, [this] { return dialogOwner(); }, this);
    // The about window's button shows the same security report as the Help menu item.
    connect(help, &HelpWindowsController::securityReportRequested, m_webPages,
            &WebPages::openSecurityReport);
    m_heightCommands =
        new HeightCommands({session, m_presentation, m_dialogs, m_metrics}, m_menus, this);
    new ExampleCommand({session, m_presentation, *m_status, *m_calculation, *m_documentCommands,
                        m_toolbarRow->saveAction(), m_toolbarRow->intervalBox()},
                       m_menus, this);
    new SnapshotCommand(
        {*this, *m_toolbarRow, *m_statusArea, *m_brushPanel, m_presentation, m_dialogs, *m_status,
         m_clock, m_metrics,
         documentsFolder(
             toStdString(QCoreApplication::applicationDirPath()),
             toStdString(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))),
         session},
        m_menus, this);
    new DataExportCommand({session, m_presentation, m_dialogs}, m_menus, this);
    // The House as the exports and the print draw it.
    const HousePicture::Parts picture{
        *m_canvas, {*this, *m_toolbarRow, *m_statusArea, *m_brushPanel}, *m_markLines, session,
        m_presentation};
    new HouseExportCommand({session, m_presentation, m_dialogs, *m_status, picture}, m_menus,
                           this);
    new PrintCommand({*this, picture}, m_menus, this);
    new CornerCaptionController({session, m_presentation, m_dialogs, *m_corner,
                                 m_toolbarRow->saveAction()},
                                this);
    m_menus.bind(MenuCommand::Exit, this, [this] { close(); });
    // The grid's clipboard and selection, from the menu and the grid's pop-up menu as from
    // the keys (a text box with the focus keeps the keys for its own text).
    m_menus.bind(MenuCommand::Copy, this, [this] { m_view->copySelection(); });
    m_menus.bind(MenuCommand::Paste, this, [this] { m_cellEditor->paste(); });
    m_menus.bind(MenuCommand::SelectAll, this, [this] {
        m_view->selectAll();
        m_view->setFocus();
    });
    m_menus.bind(MenuCommand::DisplayToolbar, this, [this](bool shown) {
        m_toolbarRow->setRowShown(shown);
        // The interval box comes back empty: the autosave stops until a period is typed again.
        m_toolbarRow->intervalBox()->clear();
        m_documentCommands->setAutosavePeriod(0);
    });
    // A header cell is typed into under the label that covers it: the label makes way while the
    // editor is open, and comes back with the name when the edit ends.
    connect(m_view, &MatrixView::editBegan, this, [this](int row, int column) {
        if (row != 1) return;
        if (HeaderLabel* over = headerLabel(nameLabelOverColumn(m_session.shape(), column)))
            over->hide();
    });
    connect(m_view, &MatrixView::editEnded, this, [this](int row) {
        if (row == 1) refreshHeaderLabels();
        refreshTitle();  // an edit that changed nothing offers no Save
    });
    // What is typed is something to save from the first key: the toolbar's Save is offered at
    // once, and takes the value still in the editor (the save commits the edit first).
    connect(m_view, &MatrixView::editBegan, this, [this](int row, int column) {
        auto* editor =
            qobject_cast<QLineEdit*>(m_view->indexWidget(m_view->model()->index(row, column)));
        if (!editor) return;
        const QString before = toQString(m_session.grid().text(row, column));
        const auto offerSave = [this, before](const QString& text) {
            if (text != before) m_toolbarRow->saveAction()->setEnabled(true);
        };
        offerSave(editor->text());  // the key that began the edit is already in
        connect(editor, &QLineEdit::textChanged, this, offerSave);
    });
    // Releasing the right button over the grid or a chart ends the highlight of the names.
    connect(m_view, &MatrixView::rightReleased, m_roofController, &RoofController::removeHighlight);
    connect(m_charts, &ChartArea::rightReleased, m_roofController,
            &RoofController::removeHighlight);
    m_roofController->syncBrushes();
    new RoofFocusController({session, m_presentation, *m_roof, *m_view, *this}, this);
    // Shift+Tab from the roof goes to the grid; Tab visits its brushes, then the interval box.
    setTabChain({m_view, m_roof, m_brushPanel->box(Brush::Positive),
                 m_brushPanel->box(Brush::Negative), m_brushPanel->box(Brush::Clear),
                 m_toolbarRow->intervalBox()});
}

void MainWindow::followSession() {
    DocumentSession* session = &m_session;
    connect(session, &DocumentSession::documentReplaced, this, &MainWindow::applyDocumentLayout);
    connect(session, &DocumentSession::documentReplaced, this, &MainWindow::showMethod);
    connect(session, &DocumentSession::methodChanged, this, &MainWindow::showMethod);
    connect(session, &DocumentSession::layoutChanged, this, &MainWindow::applyDocumentLayout);
    connect(session, &DocumentSession::labelsChanged, this, &MainWindow::refreshHeaderLabels);
    connect(session, &DocumentSession::modifiedChanged, this, &MainWindow::refreshTitle);
    connect(session, &DocumentSession::pathChanged, this, &MainWindow::refreshTitle);
    connect(session, &DocumentSession::lastSaveChanged, this, &MainWindow::refreshLastSave);
    connect(session, &DocumentSession::cornerCaptionsChanged, this,
            &MainWindow::refreshCornerCaptions);
    connect(session, &DocumentSession::cursorMoved, this, [this](int row, int column) {
        m_toolbarRow->cursorBox()->setText(QStringLiteral("%1/%2").arg(row).arg(column));
    });
    connect(session, &DocumentSession::documentReplaced, this, [this] {
        // The grid view was reset with the model: the cursor goes where the document has it.
        m_markLines->holdWhile(
            [this] { m_view->setCursorCell(m_session.cursorRow(), m_session.cursorColumn()); });
    });
}

void MainWindow::layoutDefaultDocument() {
    // The window covers the screen; the grid takes what the roof, caption, frame and status bar
    // leave, and the width unit is fixed from it for the rest of the run.
    const int roofHeight = 160;
    m_session.layoutEmpty(DocumentShape{15, 20, 0}, unitWidthFor(gridWidth(m_metrics)),
                          maxRowHeightFor(gridHeight(m_metrics, roofHeight), defaultRows),
                          roofHeight, m_metrics,
                          {m_presentation.theme(), m_presentation.isEnglish(),
                           m_presentation.fontSize()});
}

void MainWindow::applyDocumentLayout() {
    const HouseDocument& doc = m_session.document();
    m_layout = computeOverlayLayout(doc.shape, m_metrics, doc.unitWidth, doc.rowHeight,
                                    doc.roofHeight);
    m_model->syncStructure();
    applyOverlayLayout();
}

void MainWindow::followPresentation() {
    Presentation* look = &m_presentation;
    connect(look, &Presentation::languageChanged, this, &MainWindow::retranslate);

    connect(look, &Presentation::themeChanged, this, [this] {
        m_session.applyTheme(m_presentation.theme());
        applyTheme();
    });
    connect(look, &Presentation::fontSizeChanged, this, [this] {
        m_session.applyFontSize(m_presentation.fontSize(), m_presentation.isEnglish());
        applyFontSize();
    });
}

void MainWindow::retranslate() {
    const bool en = m_presentation.isEnglish();
    m_session.applyLanguage(en);
    // The grid's text size depends on the language as well.
    m_session.applyFontSize(m_presentation.fontSize(), en);
    showLanguage();
}

void MainWindow::showLanguage() {
    const bool en = m_presentation.isEnglish();
    setStandingTexts();
    m_brushPanel->setTexts(en);
    m_statusArea->setField(0, toQString(texts::welcome.pick(en)));
    m_statusArea->setField(1, {});
    showMethod();
    refreshLastSave();
    refreshCornerCaptions();
    applyFontSize();
}

void MainWindow::refreshCornerCaptions() {
    const HouseDocument& doc = m_session.document();
    m_corner->setCaptions(toDisplayText(doc.cornerTechnicalCaption),
                          toDisplayText(doc.cornerCustomerCaption),
                          toDisplayText(doc.cornerCorrelationCaption));
}

void MainWindow::applyOverlayLayout() {
    const HouseDocument& doc = m_session.document();
    m_view->setGeometry(toQRect(m_layout.grid));
    m_roof->applyLayout(m_layout.roof, m_layout.lattice, m_layout.markers);
    m_charts->applyLayout(m_layout.roof);
    m_corner->applyGeometry(m_layout.corner);
    refreshCornerCaptions();
    m_corner->raise();
    refreshHeaderLabels();
    const std::array<Line, 4> lines{m_layout.roofFrameLeft, m_layout.roofFrameRight,
                                    m_layout.gridBorderTop, m_layout.gridBorderLeft};
    for (size_t i = 0; i < lines.size(); ++i) {
        m_frameLines[i]->setLine(lines[i]);
        m_frameLines[i]->raise();
    }
    m_brushPanel->arrange(doc.roofHeight, m_toolbarRow->height());
    m_brushPanel->move(0, 0);
    m_markLines->setGridTop(m_layout.grid.y);
    m_markLines->apply(initialMarkLines(doc.unitWidth, doc.rowHeight, m_layout.grid.y));
    m_markLines->raise();
    m_toolbarRow->raise();
}

void MainWindow::refreshHeaderLabels() {
    const HouseDocument& doc = m_session.document();
    for (int n = 1; n <= headerLabelCount; ++n) {
        HeaderLabel* label = headerLabel(n);
        const auto& placement = m_layout.headerLabels[static_cast<size_t>(n)];
        label->setGeometry(toQRect(placement.rect));
        label->setCaption(toQString(doc.headerCaptions[static_cast<size_t>(n)]));
        // The evaluation caption is drawn in two halves; each is the whole to a screen reader.
        if (n == 30 || n == 31)
            label->setAccessibleName(
                toQString(headerLabelTip(doc, n, m_presentation.isEnglish())));
        if (n >= 2 && n <= 24)
            label->setColors(Qt::white, toQColor(doc.headerTextColors[static_cast<size_t>(n)]));
        label->setVisible(doc.headerShown[static_cast<size_t>(n)]);
        label->raise();
    }
}

void MainWindow::refreshTitle() {
    setWindowTitle(toQString(kuv::windowTitle(m_session.documentPath(), m_presentation.isEnglish(),
                                         m_session.isModified())));
    // Save is offered exactly while there is something to save.
    m_toolbarRow->saveAction()->setEnabled(m_session.isModified());
}

void MainWindow::showMethod() {
    // The numbers of a House calculated another way than the default must not pass for the
    // usual ones: the status bar names the method.
    const CalculationMethod& method = m_session.document().method;
    const bool en = m_presentation.isEnglish();
    // In few words, which the narrow field shows at a size to read; the tip says it whole.
    if (!method.isDefault()) {
        m_statusArea->setField(0, toQString(methodBrief(method, en)));
        m_statusArea->mirrorLabel(0)->setToolTip(toQString(methodDescription(method, en)));
    } else if (m_methodShown) {
        m_statusArea->setField(0, toQString(texts::welcome.pick(en)));
        m_statusArea->mirrorLabel(0)->setToolTip(QString());
    }
    m_methodShown = !method.isDefault();
}

void MainWindow::refreshLastSave() {
    const auto& last = m_session.lastSave();
    if (!last) {
        m_statusArea->setField(2, {});
        return;
    }
    const TextPair& label = last->automatic ? texts::lastSaveAutosave : texts::lastSaveManual;
    m_statusArea->setField(2, toQString(std::string(label.pick(m_presentation.isEnglish())) +
                                        timeOfDayText(last->at)));
}

HeaderLabel* MainWindow::headerLabel(int number) const {
    return number >= 1 && number <= headerLabelCount ? m_headerLabels[static_cast<size_t>(number)]
                                                     : nullptr;
}

int MainWindow::fontSize() const { return m_presentation.fontSize(); }

void MainWindow::applyTheme() {
    const ThemeColors& theme = m_presentation.theme();
    const QColor bg = toQColor(theme.backgroundColor);
    const QColor line = toQColor(theme.lineColor);
    const QColor text = toQColor(theme.textColor);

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
    m_markLines->setStyle(toQColor(theme.markLineColor), theme.markLineStyle);
    // The menus, their pop-ups included, take the theme too.
    // A disabled item takes the colour halfway between the text and the background, which reads
    // as greyed out in every theme.
    const QColor greyed((text.red() + bg.red()) / 2, (text.green() + bg.green()) / 2,
                        (text.blue() + bg.blue()) / 2);
    menuBar()->setStyleSheet(
        QStringLiteral(
            "QMenuBar, QMenu { background: %1; color: %2; }"
            "QMenu { border: 1px solid %3; }"
            "QMenu::separator { background: %3; height: 1px; margin: 2px 4px; }"
            "QMenuBar::item:selected, QMenu::item:selected { background: %3; color: %1; }"
            "QMenuBar::item:disabled, QMenu::item:disabled { color: %4; }")
            .arg(bg.name(), text.name(), line.name(), greyed.name()));
    m_view->applyColors();
}

void MainWindow::applyFontSize() {
    const bool en = m_presentation.isEnglish();
    QFont labelFont(toQString(texts::fontFace.pick(en)));
    labelFont.setPointSize(m_presentation.fontSize());
    for (int n = 1; n <= headerLabelCount; ++n) headerLabel(n)->setFont(labelFont);
    m_corner->setCaptionFont(labelFont);
    m_brushPanel->setFontSize(m_presentation.fontSize(), en);
    QFont statusFont(toQString(texts::fontFace.pick(en)));
    statusFont.setPointSize(9);
    m_statusArea->setFont(statusFont);
    m_toolbarRow->autosaveCaption()->setFont(statusFont);
    m_toolbarRow->setTexts(en);
    if (m_undoCommands) m_undoCommands->refresh();
}

void MainWindow::setStandingTexts() {
    m_toolbarRow->setTexts(m_presentation.isEnglish());
    m_menus.setLanguage(m_presentation.isEnglish());
    // Undo and Redo name the step they would take.
    if (m_undoCommands) m_undoCommands->refresh();
    refreshTitle();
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
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Entering the interval box empties it, which stops the autosave until a valid value is
    // typed. Only the user enters it (a click, Tab, a shortcut): focus coming back to it after a
    // dialog or when the window is activated again leaves the interval running.
    if (watched == m_toolbarRow->intervalBox() && event->type() == QEvent::FocusIn) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::MouseFocusReason:
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
                m_toolbarRow->intervalBox()->clear();
                break;
            default:
                break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::autosaveIntervalEdited(const QString& text) {
    const AutosaveInterval interval = parseAutosaveInterval(toStdString(text));
    m_documentCommands->setAutosavePeriod(interval.periodMs);
    if (interval.rejected) m_dialogs.error(texts::rejectAutosaveInterval);
}

int MainWindow::autosavePeriodMs() const {
    return m_documentCommands->isAutosaveRunning() ? m_documentCommands->autosavePeriodMs() : 0;
}

void MainWindow::tickClock() { m_statusArea->setField(3, toQString(clockText(m_clock.now()))); }

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) m_roofController->removeHighlight();
    QMainWindow::mouseReleaseEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (confirmExit()) {
        m_session.end();
        event->accept();
    } else
        event->ignore();
}

bool MainWindow::confirmExit() {
    // What was just typed counts as a change to save.
    m_session.commitPendingEdit();
    if (!m_session.isModified()) {
        const bool quit = m_dialogs.ask(texts::confirmExit, MessageButtons::OkCancel) ==
                          MessageAnswer::Ok;
        if (!quit) setEnabled(true);
        return quit;
    }
    switch (m_dialogs.askSaveChanges()) {
        case MessageAnswer::No: return true;
        case MessageAnswer::Yes:
            // A document that could not be written keeps the program open: nothing is lost.
            if (m_documentCommands->save()) {
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                return true;
            }
            break;
        default: break;
    }
    setEnabled(true);
    return false;
}

}  // namespace kuv
