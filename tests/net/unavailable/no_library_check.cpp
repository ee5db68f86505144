// Built against a libcurl name that is not there, as on a machine without libcurl: every
// transfer says it could not be made, before anything is sent, and the program goes on.
#include <gtest/gtest.h>

#include "net/http_get.h"
#include "net/smtp_mail.h"

namespace kuv {
namespace {

using namespace std::chrono_literals;

TEST(WithoutLibcurl, AFetchIsUnavailable) {
    const HttpResult result = httpGet("http://127.0.0.1:9/ver.html", 2s);
    EXPECT_TRUE(result.unavailable);
    EXPECT_FALSE(result.answered);
    EXPECT_NE(result.failure.find("libcurl"), std::string::npos) << result.failure;
}

TEST(WithoutLibcurl, AMailIsUnavailable) {
    SmtpSettings settings;
    settings.host = "127.0.0.1";
    settings.port = 9;
    settings.sender = "a@example.org";
    settings.recipient = "b@example.org";
    const MailResult result = sendMail(settings, "secret", Mail{}, [] {}, 2s, 2s);
    EXPECT_EQ(result.failure, MailFailure::Unavailable);
    EXPECT_EQ(result.detail.find("secret"), std::string::npos);
}

}  // namespace
}  // namespace kuv
