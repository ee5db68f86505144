#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>
#include <string>
#include <vector>

#include "core/matrix/document_shape.h"
#include "core/matrix/layout_geometry.h"

namespace kuv {

class Presentation;
class WrappingSpinBox;

// A line of the start dialog's file list.
struct StartListEntry {
    std::string path;        // the file's own bytes
    std::string folderName;  // its name in the listed folder; empty for a file elsewhere
    std::string caption;     // what the list shows
};

// The small frameless window where a new document begins: the shape and sizes of a template,
// the default template, opening a file, the recent documents and the document files of the
// folder, and the auto-start option. It keeps its boxes' values while it exists; what its
// buttons do is the controller's.
class StartDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize expandedSize{400, 250};
    static constexpr QSize shrunkSize{29, 29};

    // `metrics` bound the row height (the grid's area below the roof); `screen` is where
    // shrinking and expanding go.
    StartDialog(const Presentation& presentation, const ScreenMetrics& metrics, QSize screen,
                QWidget* owner);

    // The template the boxes describe.
    DocumentShape shape() const;
    int roofHeight() const;
    int rowHeight() const;
    int maxRowHeight() const { return m_maxRowHeight; }

    // The row-height bound from the boxes, into the caption and the box's limit; the box keeps
    // its value.
    void refreshRowHeightLimit();
    // The caption alone, for a bound the layout computed.
    void setRowHeightCaption(int maxRowHeight);
    void setSizes(int roofHeight, int rowHeight);
    void setFiles(const std::vector<StartListEntry>& entries);
    // The selected file's path; empty when none is selected.
    std::string selectedPath() const;
    // The selected file's name in the listed folder; empty when none is selected or the file
    // lies elsewhere (a recent document): delete and rename are for the folder's files.
    std::string selectedFile() const;
    void setAutoStart(bool on);
    // While a command works, its buttons and the list take no input.
    void setWorking(bool working);

    void shrink();
    void expand();
    bool isShrunk() const { return m_shrunk; }

    QSpinBox* customerBox() const;
    QSpinBox* technicalBox() const;
    QSpinBox* roofBox() const;
    QSpinBox* rowBox() const;
    QRadioButton* oneCompetitorButton() const { return m_oneCompetitor; }
    QRadioButton* twoCompetitorsButton() const { return m_twoCompetitors; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* rowHeightLabel() const { return m_rowCaption; }
    QLabel* sizesLabel() const { return m_sizes; }
    QPushButton* generateButton() const { return m_generate; }
    QPushButton* defaultButton() const { return m_default; }
    QPushButton* openButton() const { return m_openExisting; }
    QPushButton* closeButton() const { return m_close; }
    QListWidget* fileList() const { return m_files; }
    QMenu* fileMenu() const { return m_fileMenu; }
    QAction* openFileAction() const { return m_openFile; }
    QAction* deleteFileAction() const { return m_deleteFile; }
    QAction* renameFileAction() const { return m_renameFile; }
    QCheckBox* autoStartBox() const { return m_autoStart; }
    QToolButton* shrinkButton() const { return m_shrinkButton; }
    QToolButton* expandButton() const { return m_expandButton; }

signals:
    void generateRequested();
    void defaultTemplateRequested();
    void openExistingRequested();
    void openFileRequested(const std::string& path);
    void deleteFileRequested(const std::string& name);
    void renameFileRequested(const std::string& name);
    void autoStartToggled(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Return presses Generate (or the focused button, or opens the file chosen in the list);
    // Escape closes the dialog, as its X does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildFileMenu();
    void connectBoxes();
    void retranslate();
    void applyTheme();
    // The roof box after a keystroke or a step: wraps what can no longer become valid, and
    // recomputes the row-height bound for an accepted value.
    void roofEdited(int value);
    void roofEditEnded();
    // The bound changed with the boxes: the row box goes halfway up the new range.
    void boundChanged();
    void fileChosen(void (StartDialog::*signal)(const std::string&));
    void openChosen();

    const Presentation& m_presentation;
    ScreenMetrics m_metrics;
    QSize m_screen;
    int m_maxRowHeight = 0;
    int m_captionMax = 0;  // the bound the row-height caption shows
    int m_sizesRoof = 0;
    int m_sizesRow = 0;
    bool m_shrunk = false;
    QPoint m_expandedPosition;

    QLabel* m_title = nullptr;
    QGroupBox* m_custom = nullptr;
    QLabel* m_customerCaption = nullptr;
    QLabel* m_technicalCaption = nullptr;
    QLabel* m_competitorCaption = nullptr;
    QLabel* m_roofCaption = nullptr;
    QLabel* m_rowCaption = nullptr;
    QSpinBox* m_customers = nullptr;
    QSpinBox* m_technicals = nullptr;
    WrappingSpinBox* m_roof = nullptr;
    WrappingSpinBox* m_row = nullptr;
    QRadioButton* m_oneCompetitor = nullptr;
    QRadioButton* m_twoCompetitors = nullptr;
    QPushButton* m_generate = nullptr;
    QLabel* m_sizes = nullptr;
    QPushButton* m_default = nullptr;
    QPushButton* m_openExisting = nullptr;
    QGroupBox* m_filesGroup = nullptr;
    QListWidget* m_files = nullptr;
    QMenu* m_fileMenu = nullptr;
    QAction* m_openFile = nullptr;
    QAction* m_deleteFile = nullptr;
    QAction* m_renameFile = nullptr;
    QCheckBox* m_autoStart = nullptr;
    QPushButton* m_close = nullptr;
    QToolButton* m_shrinkButton = nullptr;
    QToolButton* m_expandButton = nullptr;
};

}  // namespace kuv
