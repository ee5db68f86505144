/*
 * Sends one mail over SMTP and reports the outcome as a MailFailure with a text for it. sendMail
 * composes the whole message first, sets up a CurlEasy and blocks in perform, while libcurl pulls
 * the message piece by piece through readMessage. Both share an Upload that lives on sendMail's
 * stack, as do the other things libcurl gets by pointer, so they must last until perform returns.
 * failureOf then maps libcurl's code.
 */
#include "net/smtp_mail.h"

#include <cstring>
#include <ctime>
#include <memory>

#include "net/curl_easy.h"
#include "net/mail_message.h"

namespace kuv {

namespace {

// The state readMessage keeps between calls; sent never passes the message's size. onSending
// points at the caller's function and must be set before the transfer, though the function itself
// may be empty.
struct Upload {
    std::string message;
    std::size_t sent = 0;
    const std::function<void()>* onSending = nullptr;
    bool started = false;
};

std::size_t readMessage(char* buffer, std::size_t size, std::size_t count, void* source) {
    auto* upload = static_cast<Upload*>(source);
    if (!upload->started) {
        // libcurl asks for the first bytes once DATA was accepted.
        upload->started = true;
        // Runs on the thread that is in sendMail, inside the transfer, so a slow function holds
        // the sending up.
        if (*upload->onSending) (*upload->onSending)();
    }
    // A message of 40,000 bytes read through a 16,384-byte buffer goes out as 16,384, 16,384 and
    // 7,232; the next call returns 0, which tells libcurl that the upload is complete.
    const std::size_t bytes = std::min(size * count, upload->message.size() - upload->sent);
    std::memcpy(buffer, upload->message.data() + upload->sent, bytes);
    upload->sent += bytes;
    return bytes;
}

// Groups libcurl's many codes into the few outcomes a caller tells apart. What isn't listed, a
// timeout included, counts as NotConnected, even if the connection had been made.
MailFailure failureOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return MailFailure::None;
        case CURLE_LOGIN_DENIED:
            return MailFailure::LoginDenied;
        case CURLE_USE_SSL_FAILED:
            return MailFailure::NotEncrypted;
        case CURLE_ABORTED_BY_CALLBACK:
            return MailFailure::Cancelled;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_UPLOAD_FAILED:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_QUOTE_ERROR:
            return MailFailure::Refused;
        default:
            break;
    }
    return MailFailure::NotConnected;
}

std::string smtpUrl(const SmtpSettings& settings) {
    // StartTls shares the plain scheme, because its encryption begins only after connecting;
    // sendMail tells the two apart with CURLOPT_USE_SSL.
    const char* scheme = settings.security == SmtpSecurity::Tls ? "smtps://" : "smtp://";
    return scheme + settings.host + ":" + std::to_string(settings.port);
}

}  // namespace

MailResult sendMail(const SmtpSettings& settings, const std::string& password, const Mail& mail,
                    const std::function<void()>& onSending,
                    std::chrono::milliseconds connectTimeout, std::chrono::milliseconds timeout,
                    std::shared_ptr<TransferControl> control) {
    MailResult result;
    CurlEasy curl(std::move(control));
    Upload upload{composeMessage(settings, mail, std::time(nullptr)), 0, &onSending, false};
    const std::string from = "<" + settings.sender + ">";
    // libcurl doesn't copy the list, so it has to outlive the transfer; the unique_ptr frees it on
    // every return.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, ("<" + settings.recipient + ">").c_str()), curl_slist_free_all);

    const std::string url = smtpUrl(settings);
    curl.set(CURLOPT_URL, url.c_str());
    if (settings.security == SmtpSecurity::Tls) {
        curl.set(CURLOPT_PROTOCOLS_STR, "smtps");
    } else {
        curl.set(CURLOPT_PROTOCOLS_STR, "smtp");
        // CURLUSESSL_ALL makes the transfer fail if the server offers no encryption, instead of
        // going on in the clear; failureOf reports that as NotEncrypted.
        curl.set(CURLOPT_USE_SSL,
                 static_cast<long>(settings.security == SmtpSecurity::StartTls
                                               ? CURLUSESSL_ALL
                                               : CURLUSESSL_NONE));
    }
    // libcurl keeps its own copy of the password until the handle is cleaned up.
    if (settings.logsIn()) {
        curl.set(CURLOPT_USERNAME, settings.account.c_str());
        curl.set(CURLOPT_PASSWORD, password.c_str());
    }
    curl.set(CURLOPT_MAIL_FROM, from.c_str());
    curl.set(CURLOPT_MAIL_RCPT, recipients.get());
    curl.set(CURLOPT_UPLOAD, 1L);
    curl.set(CURLOPT_READFUNCTION, readMessage);
    curl.set(CURLOPT_READDATA, &upload);
    // Connecting has its own limit, while timeout bounds the whole transfer, both in libcurl and
    // in perform's loop.
    curl.set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
    curl.set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Without every option (the protocol, the encryption required) nothing is sent.
    if (!curl) return {MailFailure::Unavailable, curl.failure()};
    const CURLcode code = curl.perform(timeout);
    result.failure = failureOf(code);
    if (code != CURLE_OK) result.detail = curl.failure();
    return result;
}

}  // namespace kuv
