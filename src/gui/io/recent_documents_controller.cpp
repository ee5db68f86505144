/*
 * Keeps the list of recent documents in the settings in step with the session and offers it as a
 * menu. Session signals feed in the document's path, and each operation reads the list afresh from
 * the settings, so no copy is held here between calls. The menu is rebuilt whenever it is about to
 * show, and picking an entry settles unsaved changes before the file is opened.
 */
#include "gui/io/recent_documents_controller.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "core/base/text_codec.h"
#include "core/io/recent_documents.h"
#include "core/io/settings_file.h"
#include "core/presentation/start_texts.h"
#include "gui/document/document_session.h"
#include "gui/io/document_commands.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"

namespace kuv {

RecentDocumentsController::RecentDocumentsController(const Parts& parts, MenuActions& menus,
                                                     QObject* parent)
    : QObject(parent), m_parts(parts), m_menus(menus) {
    DocumentSession* session = &m_parts.session;
    // An opened file, a save under a new name, and every save: the document just written is the
    // most recent one.
    const auto noteDocument = [this] { note(m_parts.session.documentPath()); };
    connect(session, &DocumentSession::pathChanged, this, noteDocument);
    connect(session, &DocumentSession::lastSaveChanged, this, noteDocument);

    m_menu = menus.menu(MenuCommand::RecentMenu);
    // QMenu does not show its actions' tooltips by default; the entries set by fillMenu carry the
    // file name there.
    m_menu->setToolTipsVisible(true);
    menus.bind(MenuCommand::ClearRecent, this, [this] { clear(); });
    connect(m_menu, &QMenu::aboutToShow, this, &RecentDocumentsController::fillMenu);
}

// The callback's result decides everything after it: false means neither a write nor changed(), so
// listeners hear only of real changes.
template <typename Change>
void RecentDocumentsController::update(Change&& change) {
    RecentDocuments recent = RecentDocuments::read(m_parts.settings);
    if (!change(recent)) return;
    recent.write(m_parts.settings);
    emit changed();
}

void RecentDocumentsController::note(const std::string& path) {
    if (path.empty()) return;  // an untitled document, an import
    update([&](RecentDocuments& recent) { return recent.add(path); });
}

std::vector<std::string> RecentDocumentsController::paths() {
    RecentDocuments recent = RecentDocuments::read(m_parts.settings);
    // Written back without a signal: the caller is reading the list already.
    if (recent.dropGone()) recent.write(m_parts.settings);
    return recent.paths();
}

void RecentDocumentsController::fileMoved(const std::string& from, const std::string& to) {
    update([&](RecentDocuments& recent) { return recent.moved(from, to); });
}

void RecentDocumentsController::clear() {
    update([](RecentDocuments& recent) {
        // Taken before the list is replaced, so that clearing an already empty list writes and
        // signals nothing.
        const bool had = !recent.paths().empty();
        recent = RecentDocuments{};
        return had;
    });
}

bool RecentDocumentsController::open(const std::string& path) {
    DocumentCommands& documents = m_parts.documents;
    if (!documents.settleUnsavedChanges()) return false;
    const bool opened = documents.openPath(path);
    // A file that went away since the list was shown leaves it now.
    if (!opened) paths();
    return opened;
}

void RecentDocumentsController::fillMenu() {
    QAction* clearAction = m_menus.action(MenuCommand::ClearRecent);
    // actions() returns a copy, so removing while looping is sound. The separator from the last
    // filling goes too, since only the clear action is spared.
    for (QAction* action : m_menu->actions())
        if (action != clearAction) {
            m_menu->removeAction(action);
            // Deferred deletion keeps an entry alive until control is back in the event loop:
            // open() takes its path by reference from the entry's own handler.
            action->deleteLater();
        }

    const bool en = m_parts.presentation.isEnglish();
    const std::string home = toStdString(QDir::homePath());
    const std::vector<std::string> list = paths();
    QList<QAction*> entries;
    // Index 0 gives &1, index 8 gives &9, and from index 9 on the label is 1&0, so the numbers are
    // distinct for up to ten entries.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // &1 to &9, then 1&0, as file lists in menus go.
        const QString number = i < 9 ? QStringLiteral("&%1. ").arg(i + 1) : QStringLiteral("1&0. ");
        QString caption = toQString(recentDocumentCaption(list[i], home));
        // A single & would be taken as a shortcut mark: R&D becomes R&&D and shows as R&D. The
        // number is joined afterwards, so its own & still works.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* action = new QAction(number + caption, m_menu);
        action->setToolTip(toQString(displayFileName(list[i])));
        // The path is copied into the handler, because list is gone by the time the entry is
        // clicked.
        m_menus.connectCommand(action, this, [this, path = list[i]] { open(path); });
        entries << action;
    }
    // An empty list still gets one line, greyed out, so the menu says why it offers nothing.
    if (entries.isEmpty()) {
        auto* none = new QAction(toQString(texts::recentEmpty.pick(en)), m_menu);
        none->setEnabled(false);
        entries << none;
    }
    // Both insertions go before the clear action, which gives entries, separator, clear.
    m_menu->insertActions(clearAction, entries);
    m_menu->insertSeparator(clearAction);
    clearAction->setEnabled(!list.empty());
}

}  // namespace kuv
