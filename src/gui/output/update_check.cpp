/*
 * Checks for a newer version in two ways that share one path: checkForUpdate on the user's request
 * and checkAutomatically from a one-shot timer. Both get the page address from the installation
 * settings and call fetch, which runs the download on a worker thread. Its result returns to this
 * object's thread, where conclude turns it into a verdict and decides what to say. The manual flag
 * travels along, since an automatic check speaks only of a newer version. One check runs at a
 * time, guarded by m_watcher.
 */
#include "gui/output/update_check.h"

#include <QAction>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include "core/io/settings_file.h"
#include "core/output/update_verdict.h"
#include "core/platform/clock.h"
#include "core/presentation/net_texts.h"
#include "core/presentation/texts.h"
#include "gui/output/web_pages.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/operation_status.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

namespace {
constexpr int kAutomaticDelayMs = 1500;
constexpr std::chrono::seconds kFetchTimeout{10};
}  // namespace

UpdateCheck::UpdateCheck(const Parts& parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(parts), m_fetch([transfers = m_transfers](const std::string& url) {
          // The lambda holds its own share of the transfer control, so a worker can still use it
          // after this object is gone. m_transfers is declared before m_fetch and so is ready to
          // be copied here.
          return httpGet(url, kFetchTimeout, transfers);
      }) {
    m_menuItem = menus.bind(MenuCommand::CheckForUpdate, this, [this] { checkForUpdate(); });
    m_timer.setSingleShot(true);
    m_timer.setInterval(kAutomaticDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &UpdateCheck::checkAutomatically);

    // At most once a day: the first start of a day notes the day and checks.
    const LocalTime today = m_parts.clock.now();
    const std::string date = compactDate(today.year, today.month, today.day);
    // The day is noted when the timer is armed, not when a check succeeds, so a failed check is
    // not repeated by a later start that day.
    if (m_parts.settings.value("Update") != date) {
        m_timer.start();
        m_parts.settings.setValue("Update", date);
    }
}

UpdateCheck::~UpdateCheck() { m_transfers->cancel(); }

void UpdateCheck::checkForUpdate() {
    if (isChecking()) return;
    const WebAddressSetting page = m_parts.install.versionPage();
    if (page.problem) {
        m_parts.dialogs.error(
            m_parts.install.problemText(*page.problem, m_parts.presentation.isEnglish()));
        return;
    }
    m_parts.status.startTiming();
    // A manual check within the first 1.5 s takes the place of the automatic one still waiting.
    m_timer.stop();
    fetch(page.url, true);
}

void UpdateCheck::checkAutomatically() {
    m_timer.stop();
    if (isChecking()) return;
    // An installation without a home page has nothing to check against: nothing is said.
    const WebAddressSetting page = m_parts.install.versionPage();
    // The end is signalled here because fetch, and with it conclude, is not reached.
    if (page.problem) {
        emit checkEnded();
        return;
    }
    fetch(page.url, false);
}

void UpdateCheck::fetch(const std::string& url, bool manual) {
    auto* watcher = new QFutureWatcher<HttpResult>(this);
    m_watcher = watcher;
    m_menuItem->setEnabled(false);
    // Connected before the future is set, so that even a fetch that ends at once is noticed. The
    // state is reset before conclude, whose dialogs may stay open for long: by then isChecking()
    // is false and the menu item works again.
    connect(watcher, &QFutureWatcher<HttpResult>::finished, this, [this, watcher, manual] {
        watcher->deleteLater();
        m_watcher = nullptr;
        m_menuItem->setEnabled(true);
        conclude(watcher->result(), manual);
    });
    // The worker gets its own copies: this object may be gone before the server answers.
    watcher->setFuture(QtConcurrent::run([fetch = m_fetch, url] { return fetch(url); }));
}

// A newer version is offered for both kinds of check; the other outcomes are told only after a
// manual one. An unavailable network is tested before the verdict, which then rests on empty text.
// checkEnded comes last, after the dialogs.
void UpdateCheck::conclude(const HttpResult& result, bool manual) {
    // A page that did not come counts as no text at all.
    const UpdateVerdict verdict = updateVerdict(result.answered ? result.body : std::string());
    if (manual) m_parts.status.timingReport(texts::timeUpdateCheck);
    if (verdict.outcome == UpdateOutcome::Newer) {
        offerUpgrade(verdict.version);
    } else if (manual && result.unavailable) {
        m_parts.dialogs.error(texts::networkUnavailable);
    } else if (manual) {
        switch (verdict.outcome) {
            case UpdateOutcome::NoConnection:
                m_parts.dialogs.ask(texts::unableToConnect, MessageButtons::Ok);
                break;
            case UpdateOutcome::ServerError:
                m_parts.dialogs.ask(texts::serverErrors, MessageButtons::Ok);
                break;
            default:
                m_parts.dialogs.information(texts::noNewVersion);
                break;
        }
    }
    emit checkEnded();
}

void UpdateCheck::offerUpgrade(const std::string& version) {
    const bool en = m_parts.presentation.isEnglish();
    const std::string question = std::string(texts::newVersionBefore.pick(en)) + version +
                                 std::string(texts::newVersionAfter.pick(en));
    if (m_parts.dialogs.ask(question, texts::captionMessage, MessageButtons::OkCancel,
                            MessageIcon::Information) == MessageAnswer::Ok)
        m_parts.pages.openHomePage();
}

}  // namespace kuv
