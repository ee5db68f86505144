#include "gui/output/snapshot_command.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <filesystem>

#include "core/output/jpeg_file.h"
#include "core/output/snapshot_message.h"
#include "core/output/snapshot_name.h"
#include "core/platform/clock.h"
#include "core/presentation/texts.h"
#include "gui/platform/user_dialogs.h"
#include "gui/presentation/presentation.h"
#include "gui/roof/brush_panel.h"
#include "gui/window/menu_bar_builder.h"
#include "gui/window/operation_status.h"
#include "gui/window/status_area.h"
#include "gui/window/toolbar_row.h"

namespace kuv {

namespace {

// The window repaints what changed; the user's clicks wait until the picture is taken.
void repaintPending() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

SnapshotCommand::SnapshotCommand(Parts parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)) {
    menus.bind(MenuCommand::SnapshotWindow, this, [this] { run(Scope::Window); });
    menus.bind(MenuCommand::SnapshotKuv, this, [this] { run(Scope::House); });
}

std::string SnapshotCommand::run(Scope scope) {
    OperationStatus& status = m_parts.status;
    status.startTiming();
    if (scope == Scope::House) hideFurniture();
    repaintPending();
    // One reading of the clock: two pictures in the same second share the name, and the later
    // one replaces the earlier.
    const std::string path =
        (std::filesystem::path(m_parts.folder) / snapshotFileName(m_parts.clock.now())).string();
    status.timingReport(texts::timeSnapshot);
    repaintPending();

    const QImage image = grabWindow();
    restoreFurniture();
    repaintPending();
    const JpegWriteResult written = writeJpegFile(
        path, {image.constBits(), image.width(), image.height(), image.bytesPerLine()});

    // The size reported is the one the file says, as any viewer will see it.
    const bool en = m_parts.presentation.isEnglish();
    const std::optional<JpegInfo> info = written.ok ? readJpegInfo(path) : std::nullopt;
    if (!info) {
        m_parts.dialogs.error(snapshotFailureText(written.failure, en));
        return {};
    }
    m_parts.dialogs.information(snapshotSuccessText(info->width, info->height, m_parts.folder, en));
    return path;
}

QImage SnapshotCommand::capture(Scope scope) {
    if (scope == Scope::House) hideFurniture();
    repaintPending();
    QImage image = grabWindow();
    restoreFurniture();
    repaintPending();
    return image;
}

QImage SnapshotCommand::grabWindow() const {
    QMainWindow& window = m_parts.window;
    // Rendered rather than read off the screen: what covers the window (a tip, another program)
    // stays out of the picture.
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(window.palette().color(QPalette::Window));
    window.render(&image);
    const QSize screen(m_parts.metrics.screenWidth, m_parts.metrics.screenHeight);
    if (image.size() != screen)
        image = image.scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGB888);
}

void SnapshotCommand::hideFurniture() {
    // The menu bar keeps its height with its menus hidden: everything below stays where it is.
    m_furnitureHidden = true;
    QMenuBar* bar = m_parts.window.menuBar();
    m_menuBarMinimum = bar->minimumHeight();
    m_menuBarMaximum = bar->maximumHeight();
    bar->setFixedHeight(bar->height());
    for (QAction* menu : bar->actions()) {
        if (!menu->isVisible()) continue;
        menu->setVisible(false);
        m_hiddenMenus.emplace_back(menu);
    }
    hide(&m_parts.toolbarRow);
    for (int i = 0; i < statusFieldCount; ++i) hide(m_parts.statusArea.mirrorLabel(i));
    // The first two brushes' squares and texts stay as the legend of the roof's colours.
    BrushPanel& brushes = m_parts.brushPanel;
    for (Brush b : {Brush::Positive, Brush::Negative, Brush::Clear}) hide(brushes.box(b));
    hide(brushes.square(Brush::Clear));
    hide(brushes.legend(Brush::Clear));
}

void SnapshotCommand::hide(QWidget* widget) {
    if (!widget || widget->isHidden()) return;
    widget->hide();
    m_hiddenWidgets.emplace_back(widget);
}

void SnapshotCommand::restoreFurniture() {
    if (!m_furnitureHidden) return;
    m_furnitureHidden = false;
    for (const QPointer<QAction>& menu : m_hiddenMenus)
        if (menu) menu->setVisible(true);
    for (const QPointer<QWidget>& widget : m_hiddenWidgets)
        if (widget) widget->show();
    m_hiddenMenus.clear();
    m_hiddenWidgets.clear();
    QMenuBar* bar = m_parts.window.menuBar();
    bar->setMinimumHeight(m_menuBarMinimum);
    bar->setMaximumHeight(m_menuBarMaximum);
}

}  // namespace kuv
