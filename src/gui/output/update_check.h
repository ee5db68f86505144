#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>

#include "core/output/install_settings.h"
#include "net/http_get.h"

class QAction;

namespace kuv {

class Clock;
class MenuActions;
class OperationStatus;
class Presentation;
class SettingsFile;
class UserDialogs;
class WebPages;

// The check for a newer version: by hand from Help > Check for update, and automatically once a
// day, 1.5 s after the first start of that day. The version page is fetched on a worker thread,
// so the window goes on working meanwhile; the outcome comes back to this thread.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    // Fetches the version page. Runs on a worker thread.
    using Fetcher = std::function<HttpResult(const std::string& url)>;

    struct Parts {
        const Presentation& presentation;
        const UserDialogs& dialogs;
        OperationStatus& status;
        SettingsFile& settings;  // its key Update holds the day of the last automatic check
        const Clock& clock;
        WebPages& pages;  // OK on the new-version question opens the home page
        InstallSettings install;
    };
    // Arms the automatic check when the settings say it has not run today, and notes today.
    UpdateCheck(const Parts& parts, MenuActions& menus, QObject* parent);
    // A check still running is cancelled: closing the window never waits for a server.
    ~UpdateCheck() override;

    // Tests fetch from a function of their own; the program fetches over HTTP, for at most 10 s.
    void setFetcher(Fetcher fetcher) { m_fetch = std::move(fetcher); }

    // The manual check: reports its time in the status bar and its outcome in a message, or
    // says the home page is not configured.
    void checkForUpdate();
    // What the daily timer starts: only a new version is ever mentioned.
    void checkAutomatically();

    bool isScheduled() const { return m_timer.isActive(); }
    int scheduledDelayMs() const { return m_timer.interval(); }
    bool isChecking() const { return !m_watcher.isNull(); }

signals:
    // A check has ended and what it had to say was said.
    void checkEnded();

private:
    void fetch(const std::string& url, bool manual);
    void conclude(const HttpResult& result, bool manual);
    void offerUpgrade(const std::string& version);

    Parts m_parts;
    std::shared_ptr<TransferControl> m_transfers = std::make_shared<TransferControl>();
    Fetcher m_fetch;
    QTimer m_timer;
    QAction* m_menuItem = nullptr;
    QPointer<QObject> m_watcher;
};

}  // namespace kuv
