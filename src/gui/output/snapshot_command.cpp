#include "gui/output/snapshot_command.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <filesystem>

#include "core/matrix/calculation_method.h"
#include "core/output/jpeg_file.h"
#include "core/output/snapshot_message.h"
#include "core/output/snapshot_name.h"
#include "core/platform/clock.h"
#include "core/presentation/texts.h"
#include "gui/document/document_session.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/operation_status.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

namespace {

// The window repaints what changed; the user's clicks wait until the picture is taken.
void repaintPending() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

SnapshotCommand::SnapshotCommand(Parts parts, MenuActions& menus, QObject* parent)
    : QObject(parent),
      m_parts(std::move(parts)),
      m_furniture({m_parts.window, m_parts.toolbarRow, m_parts.statusArea, m_parts.brushPanel}) {
    menus.bind(MenuCommand::SnapshotWindow, this, [this] { run(Scope::Window); });
    menus.bind(MenuCommand::SnapshotKuv, this, [this] { run(Scope::House); });
}

std::string SnapshotCommand::run(Scope scope) {
    OperationStatus& status = m_parts.status;
    status.startTiming();
    if (scope == Scope::House) m_furniture.hide();
    repaintPending();
    // One reading of the clock: two pictures in the same second share the name, and the later
    // one replaces the earlier.
    const std::string path =
        (std::filesystem::path(m_parts.folder) / snapshotFileName(m_parts.clock.now())).string();
    status.timingReport(texts::timeSnapshot);
    repaintPending();

    const QImage image = grabWindow();
    m_furniture.restore();
    repaintPending();
    // The user's pictures folder may never have been made (a fresh account, a minimal desktop).
    FileFailure madeFolder;
    if (!makeFolders(m_parts.folder, &madeFolder)) {
        m_parts.dialogs.error(
            snapshotFailureText(madeFolder, m_parts.folder, m_parts.presentation.isEnglish()));
        return {};
    }
    // A House calculated by another method says so, as the status bar does on screen.
    const bool en = m_parts.presentation.isEnglish();
    const CalculationMethod& method = m_parts.session.document().method;
    const JpegWriteResult written = writeJpegFile(
        path, {image.constBits(), image.width(), image.height(), image.bytesPerLine()},
        method.isDefault() ? std::string() : methodDescription(method, en));

    // The size reported is the one the file says, as any viewer will see it.
    const std::optional<JpegInfo> info = written.ok ? readJpegInfo(path) : std::nullopt;
    if (!info) {
        m_parts.dialogs.error(snapshotFailureText(written.failure, m_parts.folder, en));
        return {};
    }
    m_parts.dialogs.information(snapshotSuccessText(info->width, info->height, m_parts.folder, en));
    return path;
}

QImage SnapshotCommand::capture(Scope scope) {
    if (scope == Scope::House) m_furniture.hide();
    repaintPending();
    QImage image = grabWindow();
    m_furniture.restore();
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

}  // namespace kuv
