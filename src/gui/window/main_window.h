#pragma once

#include <QAction>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/matrix/house_document.h"
#include "core/matrix/layout_geometry.h"
#include "core/matrix/undo_history.h"
#include "core/platform/dialogs.h"
#include "core/presentation/text_pair.h"
#include "core/presentation/theme.h"
#include "gui/window/menu_bar_builder.h"

namespace kuv {

class BrushPanel;
class CalculationCommands;
class HeaderLabelController;
class MarkLineOverlay;
class RoofController;
class ShapeCommandsController;
class UndoCommands;
class DocumentCommands;
class SettingsFile;
struct FileResult;
class CellEditController;
class Clock;
class CornerCanvas;
class Dialogs;
class HeaderLabel;
class LineWidget;
class MatrixGridModel;
class MatrixView;
class RoofCanvas;
class StatusArea;
class ToolbarRow;

// What the window needs of its surroundings; tests substitute scripted ones.
struct WindowServices {
    Dialogs& dialogs;
    const Clock& clock;
    SettingsFile& settings;
};

// The one main window: the roof and toolbar row on top, the grid below, the status bar at the
// bottom. It draws the document it owns and turns the user's commands into core operations.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Without metrics the window reads them from the screen.
    explicit MainWindow(const WindowServices& services,
                        std::optional<ScreenMetrics> metrics = std::nullopt,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    HouseDocument& document() { return m_document; }
    const ScreenMetrics& screenMetrics() const { return m_metrics; }
    const OverlayLayout& overlayLayout() const { return m_layout; }
    bool isEnglish() const { return m_isEnglish; }
    const ThemeColors& theme() const { return m_theme; }
    int fontSize() const { return m_fontSize; }

    // Appends the modified mark to the title and enables the Save button.
    void markModified();
    bool isModified() const;

    // Long work: the window takes no input and the status bar animates until hideBusy.
    void showBusy();
    void hideBusy();
    bool isBusy() const;

    // Notes when a timed operation began, and reports its duration in the status bar.
    void startTiming();
    void timingReport(const TextPair& prefix);

    Dialogs& dialogs() const { return m_dialogs; }
    const Clock& clock() const { return m_clock; }
    SettingsFile& settings() const { return m_settings; }

    // An error box with the stop icon, in the interface language.
    void showError(const TextPair& message);
    // An error about a file: the message, the file and the system's reason.
    void showFileError(const TextPair& message, const std::string& path,
                       const std::string& reason);
    void showInformation(const TextPair& message);
    // "Do you want to save the changes?" with Yes, No and Cancel.
    MessageAnswer askSaveChanges();

    // Reads a document file into the window; the document stays as it was when that fails.
    FileResult loadDocument(const std::string& path);
    // Captions, visibility and text colours of the header labels from the document.
    void refreshHeaderLabels();

    CalculationCommands& calculation() const { return *m_calculation; }
    CellEditController& cellEditor() const { return *m_cellEditor; }
    DocumentCommands& documentCommands() const { return *m_documentCommands; }
    RoofController& roof() const { return *m_roofController; }
    MarkLineOverlay& markLines() const { return *m_markLines; }
    BrushPanel* brushPanel() const { return m_brushPanel; }

    UndoHistory& undoHistory() { return m_undo; }
    UndoCommands& undoCommands() const { return *m_undoCommands; }
    ShapeCommandsController& shapeCommands() const { return *m_shapeCommands; }
    // The Undo and Redo menu items follow the history's enabled state.
    void syncUndoItems();
    // Re-places the grid view and every overlay after the document's shape or sizes changed.
    void applyDocumentLayout();

    // Moves the grid cursor; without `placeMarks` the mark lines stay as they are.
    void setGridCursor(int row, int column, bool placeMarks);
    // Outlines the cursor's row and column group as the View menu's two items allow.
    void placeMarkLines(int row, int column);
    // The autosave period the interval box asks for; 0 while autosave is stopped.
    int autosavePeriodMs() const;

    // Saves the document for the exit question's Yes; returns whether it was written.
    void setSaveForExit(std::function<bool()> save) { m_saveForExit = std::move(save); }

    QAction* menuAction(MenuCommand id) const { return m_menus.action(id); }
    // Enables a menu command, now that it has a handler, and connects the handler.
    template <typename Handler>
    QAction* bindCommand(MenuCommand id, QObject* receiver, Handler handler) {
        QAction* action = menuAction(id);
        action->setEnabled(true);
        connect(action, &QAction::triggered, receiver, std::move(handler));
        return action;
    }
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
    void layoutDefaultDocument();
    void restoreSettings();
    void applyOverlayLayout();
    void applyTheme();
    void autosaveIntervalEdited(const QString& text);
    void applyFontSize();
    void setStandingTexts();
    void enableBuiltCommands();
    void tickClock();
    bool confirmExit();

    Dialogs& m_dialogs;
    const Clock& m_clock;
    SettingsFile& m_settings;
    ScreenMetrics m_metrics;
    HouseDocument m_document;
    OverlayLayout m_layout;
    ThemeColors m_theme = greyTheme();
    bool m_isEnglish = false;
    int m_fontSize = 8;
    std::int64_t m_timingStart = 0;
    std::function<bool()> m_saveForExit;
    CalculationCommands* m_calculation = nullptr;
    CellEditController* m_cellEditor = nullptr;
    DocumentCommands* m_documentCommands = nullptr;
    RoofController* m_roofController = nullptr;
    HeaderLabelController* m_labelController = nullptr;
    BrushPanel* m_brushPanel = nullptr;
    std::unique_ptr<MarkLineOverlay> m_markLines;
    bool m_placeMarks = true;
    UndoHistory m_undo;
    UndoCommands* m_undoCommands = nullptr;
    ShapeCommandsController* m_shapeCommands = nullptr;

    MenuActions m_menus;
    QWidget* m_canvas = nullptr;
    ToolbarRow* m_toolbarRow = nullptr;
    RoofCanvas* m_roof = nullptr;
    CornerCanvas* m_corner = nullptr;
    MatrixGridModel* m_model = nullptr;
    MatrixView* m_view = nullptr;
    std::array<HeaderLabel*, headerLabelCount + 1> m_headerLabels{};
    std::array<LineWidget*, 4> m_frameLines{};  // roof left and right, grid top and left
    StatusArea* m_statusArea = nullptr;
};

}  // namespace kuv
