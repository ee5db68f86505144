#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/output/feedback_mail.h"
#include "net/transfer_control.h"

namespace kuv {

enum class MailFailure {
    None,
    NotConnected,  // no server, or it closed the connection before the mail was taken
    LoginDenied,   // the server refused the account and password
    Refused,       // the server refused the sender, the recipient or the mail
    NotEncrypted,  // the server offers no encryption, so nothing was sent
    Cancelled,     // cancelled through the transfer's control
    Unavailable,   // libcurl could not be loaded, or refused an option (too old): nothing sent
};

struct MailResult {
    MailFailure failure = MailFailure::None;
    std::string detail;  // libcurl's reason, for the developer; it never holds the password
    bool sent() const { return failure == MailFailure::None; }
};

// Sends one mail over SMTP. With StartTls the connection is upgraded before the login or
// anything else goes out, and a server that cannot upgrade gets nothing (NotEncrypted); with Tls
// it is encrypted from the start; either way the server's certificate is checked. With None the
// mail goes out in plain text without a login, and `password` is not used. `onSending` runs, on
// the calling thread, once the server has taken login, sender and recipient and the mail itself
// is going out. Connecting ends after `connectTimeout`, the whole dialogue, its last reply and
// the goodbye included, after `timeout`; `control` may cancel it from another thread. Blocks:
// call it off the gui thread.
MailResult sendMail(const SmtpSettings& settings, const std::string& password, const Mail& mail,
                    const std::function<void()>& onSending = {},
                    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10),
                    std::chrono::milliseconds timeout = std::chrono::seconds(60),
                    std::shared_ptr<TransferControl> control = {});

}  // namespace kuv
