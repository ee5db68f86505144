#include "net/smtp_mail.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/output/feedback_mail.h"
#include "mail_test_support.h"
#include "support/smtp_test_server.h"

namespace kuv {
namespace {

using testing::parseMail;
using testing::SmtpTestServer;

// What the process writes to its standard error while `work` runs.
template <typename Work>
std::string standardErrorOf(Work work) {
    std::fflush(stderr);
    char path[] = "/tmp/kuv_stderr_XXXXXX";
    const int file = ::mkstemp(path);
    const int saved = ::dup(2);
    ::dup2(file, 2);
    work();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(file);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(path);
    return text.str();
}

SmtpSettings settingsFor(int port) {
    return {"127.0.0.1", port, "feedback", "feedback@kuv.test", "maker@kuv.test"};
}

TEST(FeedbackMail, ArrivesWithLoginSubjectAndBodyAndLeavesThePasswordNowhere) {
    SmtpTestServer server;
    const std::string password = "s3cret-pass";
    int sendingCalls = 0;
    MailResult result;
    const std::string errors = standardErrorOf([&] {
        result = sendMail(settingsFor(server.port()), password,
                          feedbackMail("", "第一行\r\n.second line", "user@kuv.test"),
                          [&] { ++sendingCalls; });
    });
    ASSERT_TRUE(result.sent()) << result.detail;
    EXPECT_EQ(sendingCalls, 1);

    const testing::SmtpRecord record = server.record();
    EXPECT_EQ(record.user, "feedback");
    EXPECT_EQ(record.password, password);
    EXPECT_EQ(record.mailFrom, "<feedback@kuv.test>");
    EXPECT_EQ(record.recipients, std::vector<std::string>{"<maker@kuv.test>"});
    const testing::ReceivedMail mail = parseMail(record.data);
    EXPECT_EQ(testing::decodeWords(mail.headers.at("Subject")), " (v5.5)");
    EXPECT_EQ(mail.headers.at("From"), "<feedback@kuv.test>");
    EXPECT_EQ(mail.headers.at("To"), "<maker@kuv.test>");
    EXPECT_EQ(mail.headers.at("Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(mail.body, "第一行\r\n.second line\r\n用户邮箱：user@kuv.test");

    // Nothing of the program's own says the password: not its result, not its error output.
    EXPECT_EQ(errors.find(password), std::string::npos);
    EXPECT_EQ(result.detail.find(password), std::string::npos);
}

TEST(FeedbackMail, AskForStartTlsWhenOfferedBeforeLoggingIn) {
    SmtpTestServer::Options options;
    options.offerStartTls = true;
    SmtpTestServer server(options);
    const MailResult result =
        sendMail(settingsFor(server.port()), "s3cret-pass", feedbackMail("s", "d", "e"));
    // This server refuses the upgrade; the mail then goes out as it can.
    EXPECT_TRUE(result.sent()) << result.detail;
    const auto& commands = server.record().commands;
    const auto starttls = std::find(commands.begin(), commands.end(), "STARTTLS");
    ASSERT_NE(starttls, commands.end());
    const auto auth = std::find_if(commands.begin(), commands.end(),
                                   [](const std::string& c) { return c.rfind("AUTH", 0) == 0; });
    EXPECT_LT(starttls, auth);
}

TEST(FeedbackMail, ARefusedLoginSendsNothing) {
    SmtpTestServer::Options options;
    options.acceptLogin = false;
    SmtpTestServer server(options);
    const std::string password = "wrong-pass";
    int sendingCalls = 0;
    const MailResult result = sendMail(settingsFor(server.port()), password,
                                       feedbackMail("s", "d", "e"), [&] { ++sendingCalls; });
    EXPECT_EQ(result.failure, MailFailure::LoginDenied);
    EXPECT_EQ(result.detail.find(password), std::string::npos);
    EXPECT_EQ(sendingCalls, 0);
    EXPECT_TRUE(server.record().mailFrom.empty());
    EXPECT_TRUE(server.record().data.empty());
}

TEST(FeedbackMail, NoServerIsNotConnected) {
    int port = 0;
    {
        testing::LoopbackListener closed;
        port = closed.port();
    }
    int sendingCalls = 0;
    const MailResult result =
        sendMail(settingsFor(port), "pw", feedbackMail("s", "d", "e"), [&] { ++sendingCalls; });
    EXPECT_EQ(result.failure, MailFailure::NotConnected);
    EXPECT_FALSE(result.detail.empty());
    EXPECT_EQ(sendingCalls, 0);
}

}  // namespace
}  // namespace kuv
