#include "net/http_get.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "core/output/update_verdict.h"
#include "net/curl_easy.h"
#include "support/http_test_server.h"

namespace kuv {
namespace {

using namespace std::chrono_literals;
using testing::HttpTestServer;
using testing::LoopbackListener;

// What the update check makes of a fetch: the page when one came, else no text at all.
UpdateVerdict verdictOf(const HttpResult& result) { return updateVerdict(result.body); }

TEST(UpdateFetch, VerdictOfWhatTheServerAnswers) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        UpdateOutcome outcome;
        std::string version;
    };
    const Case cases[] = {
        {"newer", "<html><body>kuvv5.6</body></html>", 200, UpdateOutcome::Newer, "v5.6"},
        {"older is announced too", "kuvv5.4", 200, UpdateOutcome::Newer, "v5.4"},
        {"same", "latest: kuvv5.5\r\n", 200, UpdateOutcome::Same, "v5.5"},
        {"garbage", "<html>maintenance</html>", 200, UpdateOutcome::ServerError, ""},
        {"malformed version", "kuvv5.x", 200, UpdateOutcome::ServerError, ""},
        {"error page", "<h1>Not Found</h1>", 404, UpdateOutcome::ServerError, ""},
        {"empty page", "", 200, UpdateOutcome::NoConnection, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpTestServer server(c.body, c.status);
        const HttpResult result = httpGet(server.url("/ver.html"), 5s);
        EXPECT_TRUE(result.answered) << result.failure;
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.body, c.body);
        const UpdateVerdict verdict = verdictOf(result);
        EXPECT_EQ(verdict.outcome, c.outcome);
        EXPECT_EQ(verdict.version, c.version);
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests().front(), "GET /ver.html HTTP/1.1");
    }
}

// Closing the window cancels a check: a server that accepts and never answers holds nobody.
TEST(UpdateFetch, ACancelEndsAWaitAtOnce) {
    LoopbackListener silent;  // connections wait in its queue, never answered
    const auto control = std::make_shared<TransferControl>();
    std::thread canceller([control] {
        std::this_thread::sleep_for(200ms);
        control->cancel();
    });
    const auto start = std::chrono::steady_clock::now();
    const HttpResult result =
        httpGet("http://127.0.0.1:" + std::to_string(silent.port()) + "/ver.html", 60s, control);
    const auto waited = std::chrono::steady_clock::now() - start;
    canceller.join();
    EXPECT_FALSE(result.answered);
    EXPECT_LT(waited, 10s);  // not the 60 s of the timeout
    // A fetch started after the cancel does not even connect.
    EXPECT_FALSE(
        httpGet("http://127.0.0.1:" + std::to_string(silent.port()) + "/", 60s, control).answered);
}

// An option libcurl refuses (here a protocol it does not know; an older libcurl refuses the
// protocol list itself) fails the transfer before anything is sent, rather than running it
// without the limit.
TEST(UpdateFetch, ARefusedOptionFailsTheTransferBeforeItStarts) {
    CurlEasy curl;
    ASSERT_TRUE(curl);
    curl.set(CURLOPT_URL, "http://127.0.0.1:9/");
    curl.set(CURLOPT_PROTOCOLS_STR, "no-such-protocol");
    curl.set(CURLOPT_TIMEOUT_MS, 1000L);  // not taken: the first refusal stands
    EXPECT_FALSE(curl);
    EXPECT_NE(curl.failure().find("libcurl refused option"), std::string::npos) << curl.failure();
    const CURLcode code = curl.perform(2s);
    EXPECT_NE(code, CURLE_OK);
    EXPECT_NE(code, CURLE_COULDNT_CONNECT);  // nothing was tried
}

TEST(UpdateFetch, NoServerGivesNoTextAndNoConnection) {
    int port = 0;
    {
        LoopbackListener closed;  // a port that was just free, and is again
        port = closed.port();
    }
    const HttpResult result = httpGet("http://127.0.0.1:" + std::to_string(port) + "/ver.html", 5s);
    EXPECT_FALSE(result.answered);
    EXPECT_TRUE(result.body.empty());
    EXPECT_FALSE(result.failure.empty());
    EXPECT_EQ(verdictOf(result).outcome, UpdateOutcome::NoConnection);
}

TEST(UpdateFetch, OnlyHttpAndHttpsAreRequested) {
    HttpTestServer server("kuvv5.6");
    const std::string hostAndPort = "127.0.0.1:" + std::to_string(server.port());
    const std::vector<std::string> urls{"ftp://" + hostAndPort + "/ver.html",
                                        "gopher://" + hostAndPort + "/ver.html",
                                        "file:///etc/hostname", "/ver.html", ""};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        const HttpResult result = httpGet(url, 5s);
        EXPECT_FALSE(result.answered);
        EXPECT_TRUE(result.body.empty());
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(UpdateFetch, ARedirectToAnotherSchemeIsNotFollowed) {
    HttpTestServer server("", 302, "Location: file:///etc/hostname\r\n");
    const HttpResult result = httpGet(server.url("/ver.html"), 5s);
    EXPECT_FALSE(result.answered);
    EXPECT_TRUE(result.body.empty());
    EXPECT_EQ(verdictOf(result).outcome, UpdateOutcome::NoConnection);
}

}  // namespace
}  // namespace kuv
