#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "core/output/feedback_mail.h"

namespace kuv {

enum class MailFailure {
    None,
    NotConnected,  // no server, or it closed the connection before the mail was taken
    LoginDenied,   // the server refused the account and password
    Refused,       // the server refused the sender, the recipient or the mail
};

struct MailResult {
    MailFailure failure = MailFailure::None;
    std::string detail;  // libcurl's reason, for the developer; it never holds the password
    bool sent() const { return failure == MailFailure::None; }
};

// Sends one mail over SMTP with login, upgrading the connection with STARTTLS whenever the server
// offers it (and then checking the server's certificate). `onSending` runs, on the calling
// thread, once the server has taken login, sender and recipient and the mail itself is going
// out. Connecting ends after `connectTimeout`, the whole dialogue after `timeout`. Blocks: call
// it off the gui thread.
MailResult sendMail(const SmtpSettings& settings, const std::string& password, const Mail& mail,
                    const std::function<void()>& onSending = {},
                    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10),
                    std::chrono::milliseconds timeout = std::chrono::seconds(60));

}  // namespace kuv
