/*
 * Sends feedback mails with sendMail to a small SMTP server on the loopback address and checks
 * both ends: the MailResult the caller gets, and the commands, login data and mail the server
 * recorded. The server's options make it offer STARTTLS or fall silent after the mail, which
 * covers the encrypted-only rule, the timeouts and cancelling. The callback passed to sendMail is
 * counted to show whether the sending stage was reached.
 */
#include "net/smtp_mail.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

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
    // Text buffered earlier goes to the real standard error before descriptor 2 is redirected.
    std::fflush(stderr);
    // mkstemp replaces the X characters in place, so the path must be a writable array.
    char path[] = "/tmp/kuv_stderr_XXXXXX";
    const int file = ::mkstemp(path);
    // This copy is the only way back to the real standard error once descriptor 2 points to the
    // file.
    const int saved = ::dup(2);
    ::dup2(file, 2);
    work();
    // Output still in the buffer must reach the file before descriptor 2 is restored.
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

// Encryption is the default here, so a test that wants a plain connection has to ask for
// SmtpSecurity::None.
SmtpSettings settingsFor(int port, SmtpSecurity security = SmtpSecurity::StartTls) {
    return {"127.0.0.1", port, "feedback", "feedback@kuv.test", "maker@kuv.test", security};
}

// rfind with position 0 matches only at the start, which makes this a test for a prefix.
bool isLogin(const std::string& command) { return command.rfind("AUTH", 0) == 0; }

// Without encryption (an installation that asks for none) the mail goes out without any login.
TEST(FeedbackMail, ArrivesWithSubjectAndBodyAndLeavesThePasswordNowhere) {
    SmtpTestServer server;
    const std::string password = "s3cret-pass";
    int sendingCalls = 0;
    MailResult result;
    // The lambda works by reference, so the result of the send is still there after the capture
    // ends.
    const std::string errors = standardErrorOf([&] {
        result = sendMail(settingsFor(server.port(), SmtpSecurity::None), password,
                          feedbackMail("", "第一行\r\n.second line", "user@kuv.test"),
                          [&] { ++sendingCalls; });
    });
    ASSERT_TRUE(result.sent()) << result.detail;
    EXPECT_EQ(sendingCalls, 1);

    const testing::SmtpRecord record = server.record();
    // A password was passed in, yet without encryption no login is tried, so the server has seen
    // neither name nor password.
    EXPECT_TRUE(record.user.empty());
    EXPECT_TRUE(record.password.empty());
    EXPECT_TRUE(std::none_of(record.commands.begin(), record.commands.end(), isLogin));
    EXPECT_EQ(record.mailFrom, "<feedback@kuv.test>");
    EXPECT_EQ(record.recipients, std::vector<std::string>{"<maker@kuv.test>"});
    const testing::ReceivedMail mail = parseMail(record.data);
    // An empty subject still gets the version behind its blank.
    EXPECT_EQ(testing::decodeWords(mail.headers.at("Subject")), " (v5.5)");
    EXPECT_EQ(mail.headers.at("From"), "<feedback@kuv.test>");
    EXPECT_EQ(mail.headers.at("To"), "<maker@kuv.test>");
    EXPECT_EQ(mail.headers.at("Content-Type"), "text/plain; charset=UTF-8");
    // The line starting with a dot, a special character in SMTP data, arrives unchanged, and the
    // user's address follows as a line of its own.
    EXPECT_EQ(mail.body, "第一行\r\n.second line\r\n用户邮箱：user@kuv.test");

    // Nothing of the program's own says the password: not its result, not its error output.
    EXPECT_EQ(errors.find(password), std::string::npos);
    EXPECT_EQ(result.detail.find(password), std::string::npos);
}

// The login and the mail only ever travel encrypted: a server that offers no STARTTLS, or
// offers it and then cannot upgrade, learns neither the password nor the mail.
TEST(FeedbackMail, NothingGoesOutUnencrypted) {
    for (const bool offered : {false, true}) {
        SCOPED_TRACE(offered ? "STARTTLS offered, then refused" : "no STARTTLS");
        SmtpTestServer::Options options;
        options.offerStartTls = offered;
        SmtpTestServer server(options);
        const std::string password = "s3cret-pass";
        int sendingCalls = 0;
        const MailResult result = sendMail(settingsFor(server.port()), password,
                                           feedbackMail("s", "d", "e"), [&] { ++sendingCalls; });
        EXPECT_EQ(result.failure, MailFailure::NotEncrypted) << result.detail;
        // The callback stays silent because the send ends before the mail itself is due.
        EXPECT_EQ(sendingCalls, 0);
        const testing::SmtpRecord record = server.record();
        // A login would carry the password in base64, which the plain search below cannot find, so
        // the command itself must be absent too.
        EXPECT_TRUE(std::none_of(record.commands.begin(), record.commands.end(), isLogin));
        for (const std::string& command : record.commands)
            EXPECT_EQ(command.find(password), std::string::npos) << command;
        EXPECT_TRUE(record.password.empty());
        EXPECT_TRUE(record.mailFrom.empty());
        EXPECT_TRUE(record.data.empty());
        // The upgrade is requested once when the server offers it, and not at all when it does
        // not.
        EXPECT_EQ(std::count(record.commands.begin(), record.commands.end(), "STARTTLS"),
                  offered ? 1 : 0);
    }
}

// A server that takes the mail and then never answers holds the send for its timeout, the
// goodbye included, not for libcurl's two-minute wait for each reply.
TEST(FeedbackMail, ASilentServerHoldsTheSendNoLongerThanItsTimeout) {
    SmtpTestServer::Options options;
    options.silentAfterData = true;
    SmtpTestServer server(options);
    const auto start = std::chrono::steady_clock::now();
    // The braces take the place of the callback, which this test does not need. Both time limits
    // are 2 seconds.
    const MailResult result =
        sendMail(settingsFor(server.port(), SmtpSecurity::None), "", feedbackMail("s", "d", "e"),
                 {}, std::chrono::seconds(2), std::chrono::seconds(2));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result.sent());
    // Fifteen seconds leave a slow machine some room but stay far below two minutes.
    EXPECT_LT(waited, std::chrono::seconds(15));
}

TEST(FeedbackMail, ACancelEndsTheSendAtOnce) {
    SmtpTestServer::Options options;
    options.silentAfterData = true;
    SmtpTestServer server(options);
    // The control is shared: the cancelling thread and the send each use it, and the thread keeps
    // its own copy of the pointer.
    const auto control = std::make_shared<TransferControl>();
    std::thread canceller([control] {
        // The pause lets the send get under way, so that a running transfer is cancelled.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        control->cancel();
    });
    const auto start = std::chrono::steady_clock::now();
    const MailResult result =
        sendMail(settingsFor(server.port(), SmtpSecurity::None), "", feedbackMail("s", "d", "e"),
                 {}, std::chrono::seconds(60), std::chrono::seconds(60), control);
    // Taken before the join, so that only the send is measured.
    const auto waited = std::chrono::steady_clock::now() - start;
    // A thread still joinable when destroyed would end the whole program.
    canceller.join();
    EXPECT_FALSE(result.sent());
    // The limit lies well above the 300 ms pause and well below the 60 seconds the send would be
    // allowed.
    EXPECT_LT(waited, std::chrono::seconds(10));
}

TEST(FeedbackMail, NoServerIsNotConnected) {
    int port = 0;
    {
        // The listener obtains a port and gives it up at the end of the block, so the send finds
        // nobody there.
        testing::LoopbackListener closed;
        port = closed.port();
    }
    int sendingCalls = 0;
    const MailResult result =
        sendMail(settingsFor(port), "pw", feedbackMail("s", "d", "e"), [&] { ++sendingCalls; });
    // The settings ask for encryption, but the failed connection comes first and decides which
    // failure is reported.
    EXPECT_EQ(result.failure, MailFailure::NotConnected);
    EXPECT_FALSE(result.detail.empty());
    EXPECT_EQ(sendingCalls, 0);
}

}  // namespace
}  // namespace kuv
