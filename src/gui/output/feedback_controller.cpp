#include "gui/output/feedback_controller.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>
#include <cstring>
#include <memory>

#include "core/presentation/net_texts.h"
#include "core/presentation/texts.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/secondary_window.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

namespace {

constexpr int kProgressStepMs = 1000;
constexpr int kProgressStep = 10;
// The bar waits here for the server: 100 is shown only when the mail was taken.
constexpr int kProgressHold = 90;

// Overwrites one std::string's copy of a password (in a way the compiler keeps) before its
// memory can go back to the allocator. That is all it can do: a short password moved or copied
// from one string to another leaves its bytes in the string it came from (each of those here is
// wiped in turn), and the copies in the dialog's QString, the secret store's library and libcurl
// are beyond its reach. It shortens the time a password lies in memory; it promises no more.
void forget(std::string& secret) {
    explicit_bzero(secret.data(), secret.size());
    secret.clear();
}

}  // namespace

FeedbackController::FeedbackController(const Parts& parts, MenuActions& menus, QObject* parent)
    : QObject(parent),
      m_parts(parts),
      m_mailer([transfers = m_transfers](const SmtpSettings& settings, const std::string& password,
                                         const Mail& mail, const std::function<void()>& onSending) {
          return sendMail(settings, password, mail, onSending, std::chrono::seconds(10),
                          std::chrono::seconds(60), transfers);
      }) {
    menus.bind(MenuCommand::Feedback, this, [this] { open(); });
    // It speaks the language it was opened in: a switch closes it.
    connect(&parts.presentation, &Presentation::languageChanged, this, &FeedbackController::close);
    m_progress.setInterval(kProgressStepMs);
    connect(&m_progress, &QTimer::timeout, this, &FeedbackController::advanceProgress);
}

FeedbackController::~FeedbackController() { m_transfers->cancel(); }

void FeedbackController::open() {
    if (!m_window) {
        const MailSetting mail = m_parts.install.mail();
        if (mail.problem) {
            m_parts.dialogs.error(
                m_parts.install.problemText(*mail.problem, m_parts.presentation.isEnglish()));
            return;
        }
        m_window = new FeedbackWindow(m_parts.presentation, m_parts.owner());
        connect(m_window, &FeedbackWindow::sendClicked, this, &FeedbackController::send);
        m_window->setSending(isSending());
    }
    showOverOwner(m_window);
}

void FeedbackController::close() {
    // Deleted later: until then the closed window must not be reopened.
    if (m_window) m_window->close();
    m_window = nullptr;
}

void FeedbackController::send() {
    // The secret store may keep events running while it answers: a second press waits.
    if (isSending() || m_preparing || !m_window) return;
    m_preparing = true;
    const auto prepared = qScopeGuard([this] { m_preparing = false; });
    // The settings may have changed since the window opened.
    const MailSetting setting = m_parts.install.mail();
    if (setting.problem) {
        m_parts.dialogs.error(
            m_parts.install.problemText(*setting.problem, m_parts.presentation.isEnglish()));
        return;
    }
    // Without encryption there is no login, so no password to ask for or to send.
    std::optional<std::string> secret =
        setting.smtp.logsIn() ? password(setting.smtp.account) : std::string();
    if (!secret || !m_window) return;

    const Mail mail = feedbackMail(m_window->subject(), m_window->description(), m_window->email());
    m_window->setSending(true);
    m_window->showConnecting();
    m_percent = 0;

    auto* watcher = new QFutureWatcher<MailResult>(this);
    m_watcher = watcher;
    // The watcher also reports the starting value 0 when it is attached: only 1 means the mail
    // itself is going out.
    connect(watcher, &QFutureWatcher<MailResult>::progressValueChanged, this, [this](int value) {
        if (value > 0) mailGoingOut();
    });
    connect(watcher, &QFutureWatcher<MailResult>::finished, this,
            [this, watcher, account = setting.smtp.account] {
                watcher->deleteLater();
                m_watcher = nullptr;
                conclude(watcher->result(), account);
            });
    // The worker gets its own copies; it tells of the mail going out through the future, which
    // outlives this object if need be.
    // One copy of the password goes to the worker, which forgets it once the mail is out.
    auto shared = std::make_shared<std::string>(*secret);
    forget(*secret);
    watcher->setFuture(QtConcurrent::run(
        [mailer = m_mailer, smtp = setting.smtp, mail, shared](QPromise<MailResult>& promise) {
            promise.setProgressRange(0, 1);
            MailResult result =
                mailer(smtp, *shared, mail, [&promise] { promise.setProgressValue(1); });
            forget(*shared);
            promise.addResult(std::move(result));
        }));
}

std::optional<std::string> FeedbackController::password(const std::string& account) {
    m_keepPassword = false;
    forget(m_typedPassword);
    StoredSecret stored = m_store->read(account);
    m_passwordFromStore = stored.lookup == SecretLookup::Found;
    if (m_passwordFromStore) {
        std::optional<std::string> found(stored.secret);
        forget(stored.secret);
        return found;
    }

    const bool en = m_parts.presentation.isEnglish();
    std::optional<std::string> typed = m_parts.dialogs.inputSecret(
        texts::passwordCaption, std::string(texts::passwordPromptBefore.pick(en)) + account +
                                    std::string(texts::passwordPromptAfter.pick(en)));
    if (!typed) return std::nullopt;
    // Without a store there is nothing to offer: the password is asked for at every send.
    if (stored.lookup == SecretLookup::NotFound) {
        m_keepPassword = m_parts.dialogs.ask(std::string(texts::keepPassword.pick(en)),
                                             texts::captionMessage, MessageButtons::YesNo,
                                             MessageIcon::Information) == MessageAnswer::Yes;
        if (m_keepPassword) m_typedPassword = *typed;
    }
    return typed;
}

void FeedbackController::mailGoingOut() {
    if (m_window) m_window->showSending(0);
    m_progress.start();
}

void FeedbackController::advanceProgress() {
    m_percent = std::min(m_percent + kProgressStep, kProgressHold);
    if (m_window) m_window->showSending(m_percent);
}

void FeedbackController::conclude(const MailResult& result, const std::string& account) {
    m_progress.stop();
    if (m_window) {
        if (result.sent()) m_window->showSending(100);
        m_window->setSending(false);
    }
    if (result.sent()) {
        // Kept only once it has worked, so a mistyped password is never remembered.
        if (m_keepPassword) m_store->write(account, m_typedPassword);
        m_parts.dialogs.information(texts::sendSucceeded);
    } else {
        // A stored password the server refuses is dropped: the next send asks for it again.
        if (result.failure == MailFailure::LoginDenied && m_passwordFromStore)
            m_store->remove(account);
        // A cancel comes only from the window closing: there is no one left to tell.
        if (result.failure != MailFailure::Cancelled)
            m_parts.dialogs.error(result.failure == MailFailure::NotEncrypted ? texts::sendNotEncrypted
                                  : result.failure == MailFailure::Unavailable
                                      ? texts::networkUnavailable
                                      : texts::sendFailed);
    }
    forget(m_typedPassword);
    m_keepPassword = false;
    if (m_window) m_window->clearProgress();
    emit sendEnded();
}

}  // namespace kuv
