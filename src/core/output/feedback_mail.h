#pragma once

#include <string>
#include <string_view>

namespace kuv {

// How the connection to the mail server is protected. The login and password only ever travel
// encrypted: without encryption the mail goes out without a login.
enum class SmtpSecurity {
    StartTls,  // "starttls": the connection is upgraded before anything else, or nothing is sent
    Tls,       // "tls": encrypted from the first byte (usually port 465)
    None,      // "none": plain text and no login, for a server inside a trusted network
};

// Where the feedback mail goes and whose account sends it. The password is not part of it: it
// lives in the desktop's secret store or is typed when needed.
struct SmtpSettings {
    std::string host;
    int port = 25;
    std::string account;    // the login name
    std::string sender;     // the account's address
    std::string recipient;  // the maker's address
    SmtpSecurity security = SmtpSecurity::StartTls;
    bool logsIn() const { return security != SmtpSecurity::None; }
};

// One plain-text mail: UTF-8 subject and body, the body with CRLF line breaks.
struct Mail {
    std::string subject;
    std::string body;
};

// The mail the feedback window sends. The subject names the running version, so an empty
// subject box still gives " (v5.5)"; the body ends with the user's address under a label that is
// Chinese in both languages, as the maker reads it.
Mail feedbackMail(std::string_view subject, std::string_view description, std::string_view email);

}  // namespace kuv
