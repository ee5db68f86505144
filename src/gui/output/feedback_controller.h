#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>

#include "core/output/install_settings.h"
#include "gui/output/feedback_window.h"
#include "gui/platform/keychain_secret_store.h"
#include "net/smtp_mail.h"

class QWidget;

namespace kuv {

class MenuActions;
class Presentation;
class SecretStore;
class UserDialogs;

// Help > Feedback: the feedback window, and sending what the user wrote as a mail to the maker
// through the installation's mail account. The account's password comes from the desktop's
// secret store, or is asked for (and, when the user wishes, kept there once it worked). The mail
// goes out on a worker thread; the window shows its progress meanwhile.
class FeedbackController : public QObject {
    Q_OBJECT
public:
    // Sends one mail; `onSending` runs once the mail itself is going out. Runs on a worker thread.
    using Mailer =
        std::function<MailResult(const SmtpSettings& settings, const std::string& password,
                                 const Mail& mail, const std::function<void()>& onSending)>;

    struct Parts {
        const Presentation& presentation;
        const UserDialogs& dialogs;
        InstallSettings install;
        std::function<QWidget*()> owner;  // asked at every opening
    };
    FeedbackController(const Parts& parts, MenuActions& menus, QObject* parent);
    // A mail still going out is cancelled: closing the window never waits for a server.
    ~FeedbackController() override;

    // Tests send and keep passwords with stand-ins; the program uses SMTP and the desktop's store.
    void setMailer(Mailer mailer) { m_mailer = std::move(mailer); }
    void setSecretStore(SecretStore& store) { m_store = &store; }

    // Opens the window, or says which mail setting is missing; an open window comes to the front
    // as it is.
    void open();
    void close();
    FeedbackWindow* window() const { return m_window; }

    // Send: the mail settings, the password, then the mail on its way.
    void send();
    bool isSending() const { return !m_watcher.isNull(); }

signals:
    // A send has ended and its outcome was told.
    void sendEnded();

private:
    // The account's password: from the store, or typed. nullopt when the user cancelled.
    std::optional<std::string> password(const std::string& account);
    void mailGoingOut();
    void advanceProgress();
    void conclude(const MailResult& result, const std::string& account);

    Parts m_parts;
    std::shared_ptr<TransferControl> m_transfers = std::make_shared<TransferControl>();
    Mailer m_mailer;
    KeychainSecretStore m_desktopStore;
    SecretStore* m_store = &m_desktopStore;
    QPointer<FeedbackWindow> m_window;
    QPointer<QObject> m_watcher;
    QTimer m_progress;
    int m_percent = 0;
    // How the password of the send in progress came, and what to do with it when it worked.
    bool m_preparing = false;  // settings and password of a send are being gathered
    bool m_passwordFromStore = false;
    bool m_keepPassword = false;
    std::string m_typedPassword;
};

}  // namespace kuv
