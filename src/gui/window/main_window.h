#pragma once

#include <QAction>
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

#include "core/matrix/house_document.h"
#include "core/matrix/layout_geometry.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/operation_status.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

class BrushPanel;
class CalculationCommands;
class CellEditController;
class ChartArea;
class ComparisonCommands;
class Clock;
class CornerCanvas;
class Dialogs;
class DocumentCommands;
class DocumentSession;
class HeaderLabel;
class HeaderLabelController;
class HeightCommands;
class LineWidget;
class MarkLineOverlay;
class MatrixGridModel;
class MatrixView;
class Presentation;
class PresentationCommands;
class RoofCanvas;
class RoofController;
class SettingsFile;
class ShapeCommandsController;
class StartDialogController;
class RecentDocumentsController;
class StatusArea;
class ToolbarRow;
class UndoCommands;
class UpdateCheck;
class WebPages;
class FeedbackController;

// What the window needs of its surroundings. The session and the presentation outlive it; tests
// substitute scripted dialogs and a fixed clock.
struct WindowServices {
    Dialogs& dialogs;
    const Clock& clock;
    SettingsFile& settings;
    DocumentSession& session;
    Presentation& presentation;
};

// The one main window: the roof and toolbar row on top, the grid below, the status bar at the
// bottom. It builds and places the widgets that show the session's document, and hands the
// user's commands to the controllers; it holds no document state of its own.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Without metrics the window reads them from the screen.
    explicit MainWindow(const WindowServices& services,
                        std::optional<ScreenMetrics> metrics = std::nullopt,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // After the window is shown: opens `file` when one was given, else shows the start dialog
    // when the settings ask for it.
    void start(const std::string& file = {});
    // Where messages go: the start dialog while the user sees it, else this window.
    QWidget* dialogOwner() const;

    DocumentSession& session() const { return m_session; }
    const ScreenMetrics& screenMetrics() const { return m_metrics; }
    const OverlayLayout& overlayLayout() const { return m_layout; }
    int fontSize() const;

    OperationStatus& operationStatus() const { return *m_status; }
    const UserDialogs& dialogs() const { return m_dialogs; }

    CalculationCommands& calculation() const { return *m_calculation; }
    CellEditController& cellEditor() const { return *m_cellEditor; }
    DocumentCommands& documentCommands() const { return *m_documentCommands; }
    RoofController& roof() const { return *m_roofController; }
    MarkLineOverlay& markLines() const { return *m_markLines; }
    ChartArea& charts() const { return *m_charts; }
    ComparisonCommands& comparison() const { return *m_comparison; }
    StartDialogController& startDialog() const { return *m_startDialog; }
    RecentDocumentsController& recentDocuments() const { return *m_recentDocuments; }
    HeightCommands& heightCommands() const { return *m_heightCommands; }
    BrushPanel* brushPanel() const { return m_brushPanel; }
    UndoCommands& undoCommands() const { return *m_undoCommands; }
    ShapeCommandsController& shapeCommands() const { return *m_shapeCommands; }
    PresentationCommands& presentationCommands() const { return *m_presentationCommands; }
    WebPages& webPages() const { return *m_webPages; }
    UpdateCheck& updateCheck() const { return *m_updateCheck; }
    FeedbackController& feedback() const { return *m_feedback; }

    // The autosave period the interval box asks for; 0 while autosave is stopped.
    int autosavePeriodMs() const;

    QAction* menuAction(MenuCommand id) const { return m_menus.action(id); }
    QMenu* menu(MenuCommand id) const { return m_menus.menu(id); }
    StatusArea* statusArea() const { return m_statusArea; }
    ToolbarRow* toolbarRow() const { return m_toolbarRow; }
    RoofCanvas* roofCanvas() const { return m_roof; }
    CornerCanvas* cornerCanvas() const { return m_corner; }
    MatrixView* matrixView() const { return m_view; }
    HeaderLabel* headerLabel(int number) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWidgets();
    void createControllers();
    void followSession();
    void followPresentation();
    // The document's and the window's standing texts in the language in force.
    void retranslate();
    // The window's own standing texts in the language in force.
    void showLanguage();
    void refreshCornerCaptions();
    void layoutDefaultDocument();
    // Re-places the grid view and every overlay for the document's shape and sizes.
    void applyDocumentLayout();
    void applyOverlayLayout();
    // Captions, visibility and text colours of the header labels from the document.
    void refreshHeaderLabels();
    void refreshTitle();
    void refreshLastSave();
    void showMethod();
    void applyTheme();
    void autosaveIntervalEdited(const QString& text);
    void applyFontSize();
    void setStandingTexts();
    void enableBuiltCommands();
    void tickClock();
    bool confirmExit();

    DocumentSession& m_session;
    Presentation& m_presentation;
    const Clock& m_clock;
    SettingsFile& m_settings;
    UserDialogs m_dialogs;
    ScreenMetrics m_metrics;
    OverlayLayout m_layout;

    MenuActions m_menus;
    QWidget* m_canvas = nullptr;
    ToolbarRow* m_toolbarRow = nullptr;
    RoofCanvas* m_roof = nullptr;
    CornerCanvas* m_corner = nullptr;
    MatrixGridModel* m_model = nullptr;
    MatrixView* m_view = nullptr;
    std::array<HeaderLabel*, headerLabelCount + 1> m_headerLabels{};
    std::array<LineWidget*, 4> m_frameLines{};  // roof left and right, grid top and left
    BrushPanel* m_brushPanel = nullptr;
    MarkLineOverlay* m_markLines = nullptr;
    ChartArea* m_charts = nullptr;
    StatusArea* m_statusArea = nullptr;
    std::unique_ptr<OperationStatus> m_status;

    CalculationCommands* m_calculation = nullptr;
    UndoCommands* m_undoCommands = nullptr;
    CellEditController* m_cellEditor = nullptr;
    DocumentCommands* m_documentCommands = nullptr;
    RoofController* m_roofController = nullptr;
    HeaderLabelController* m_labelController = nullptr;
    ShapeCommandsController* m_shapeCommands = nullptr;
    PresentationCommands* m_presentationCommands = nullptr;
    ComparisonCommands* m_comparison = nullptr;
    StartDialogController* m_startDialog = nullptr;
    RecentDocumentsController* m_recentDocuments = nullptr;
    HeightCommands* m_heightCommands = nullptr;
    WebPages* m_webPages = nullptr;
    UpdateCheck* m_updateCheck = nullptr;
    FeedbackController* m_feedback = nullptr;
    bool m_methodShown = false;  // the status bar names the document's method
};

}  // namespace kuv
