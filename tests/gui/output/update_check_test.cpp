/*
 * Drives the window's update check with a scripted page fetcher, a recording browser and scripted
 * dialogs. serve() installs a fetcher that answers with a fixed page and notes each address in
 * `fetched`; a check is then started from the menu, by checkAutomatically() or by its own timer.
 * The fetch does not run on the gui thread, so the tests wait for checkEnded before they read what
 * was fetched, asked and opened. configure() has to write a home page address first, since without
 * one nothing is fetched.
 */
#include "gui/output/update_check.h"

#include <future>
#include <memory>
#include <optional>

#include "core/output/install_settings.h"
#include "gui/output/web_pages.h"
#include "gui/shell/status_area.h"
#include "support/main_window_fixture.h"
#include "support/net_stand_ins.h"

namespace kuv {
namespace {

using testing::emitsWhile;

constexpr const char* kHomePage = "http://kuv.invalid:8080/kuvalan/index.html";
constexpr const char* kVersionPage = "http://kuv.invalid:8080/ver.html";

class UpdateCheckTest : public testing::MainWindowFixture {
public:
    // The browser is set on the window's own web pages object, so a test that builds another
    // window has to set it again.
    void SetUp() override {
        MainWindowFixture::SetUp();
        window->webPages().setBrowser(browser);
    }

    // Looked up on each call and not kept, because a test may replace `window` and a stored
    // reference would still point into the old one.
    UpdateCheck& check() const { return window->updateCheck(); }

    void configure() {
        testing::writeInstallSettings(folder, std::string("HomePage=") + kHomePage + "\r\n");
    }

    // Every fetch answers with `page`, or not at all; the addresses asked for are noted.
    void serve(std::optional<std::string> page) {
        // The lambda owns a copy of the page and of the shared pointer, so it stays valid on the
        // fetching thread after serve() has returned. The list has no lock: read or clear it only
        // while no check is running. Without a page the result goes back as constructed, which
        // stands for no answer.
        check().setFetcher([page, urls = fetched](const std::string& url) {
            urls->push_back(url);
            HttpResult result;
            if (page) {
                result.answered = true;
                result.status = 200;
                result.body = *page;
            }
            return result;
        });
    }

    // trigger() returns before the fetch is done, so a caller that wants to look at the outcome
    // needs the checkEnded signal first; the result tells whether it came.
    bool checkByHand() {
        return emitsWhile(&check(), &UpdateCheck::checkEnded,
                          [this] { window->menuAction(MenuCommand::CheckForUpdate)->trigger(); });
    }

    // A check by hand writes its time report into this field; an automatic check leaves the text
    // there as it was.
    QString timingField() const { return window->statusArea()->field(1); }

    testing::RecordingBrowser browser;
    std::shared_ptr<std::vector<std::string>> fetched =
        std::make_shared<std::vector<std::string>>();
};

TEST_F(UpdateCheckTest, OnlyTheFirstStartOfADayArmsTheCheckAndItRunsOnItsOwn) {
    // The fixture's own window has already made the day's first start, so the date is stored and
    // the timer armed before the test body begins.
    EXPECT_EQ(settings.value("Update"), "2021125");
    EXPECT_TRUE(check().isScheduled());
    EXPECT_EQ(check().scheduledDelayMs(), 1500);

    // A second start on the same day leaves the check alone.
    window.reset();
    // The new window gets the same clock and settings as the old one. It finds today's date
    // already stored under Update, and so leaves its timer unarmed.
    window = std::make_unique<MainWindow>(
        WindowServices{dialogs, clock, settings, session, presentation}, testing::kTestMetrics);
    EXPECT_FALSE(window->updateCheck().isScheduled());

    // The next day's first start arms it again, and the timer runs the check by itself.
    clock.time = {2022, 1, 1, 9, 0, 0};
    // The old window goes first: make_unique runs before the assignment, so without this reset two
    // windows would live side by side for a moment.
    window.reset();
    window = std::make_unique<MainWindow>(
        WindowServices{dialogs, clock, settings, session, presentation}, testing::kTestMetrics);
    // Year, month and day are joined without leading zeros: 2022, 1 and 1 give 202211.
    EXPECT_EQ(settings.value("Update"), "202211");
    ASSERT_TRUE(window->updateCheck().isScheduled());
    window->webPages().setBrowser(browser);
    configure();
    serve("kuvv5.6");
    // The timer needs a running event loop, which ended.wait() provides, so the browser, address
    // and fetcher set above are in place when it fires. The 5000 ms cover the delay of 1500 ms and
    // the fetch.
    QSignalSpy ended(&check(), &UpdateCheck::checkEnded);
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_EQ(*fetched, std::vector<std::string>{kVersionPage});
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "发现新版本（v5.6），立即升级?");
}

TEST_F(UpdateCheckTest, ByHandEachOutcomeIsToldInTheLanguageInForce) {
    struct Case {
        std::optional<std::string> page;
        bool english;
        MessageAnswer answer;
        std::string caption, text;
        MessageIcon icon;
        MessageButtons buttons;
        bool opensHomePage;
    };
    // A version counts as new when it differs from 5.5, not when it is higher: 5.4 is offered just
    // like 5.6. The version is also found inside markup. A page without a readable version, such
    // as kuvv5.x, is told as a server error, but an empty page is told like no answer at all. The
    // home page opens only when the offer is answered with Ok.
    const Case cases[] = {
        {"<p>kuvv5.6</p>", false, MessageAnswer::Ok, "信息：", "发现新版本（v5.6），立即升级?",
         MessageIcon::Information, MessageButtons::OkCancel, true},
        {"kuvv5.4", true, MessageAnswer::Ok, "Message:", "New version (v5.4) is found, update?",
         MessageIcon::Information, MessageButtons::OkCancel, true},
        {"kuvv5.6", true, MessageAnswer::Cancel, "Message:", "New version (v5.6) is found, update?",
         MessageIcon::Information, MessageButtons::OkCancel, false},
        {"kuvv5.5", false, MessageAnswer::Ok, "信息：", "没有发现新版本。",
         MessageIcon::Information, MessageButtons::Ok, false},
        {"kuvv5.5", true, MessageAnswer::Ok, "Message:", "No new version is found.",
         MessageIcon::Information, MessageButtons::Ok, false},
        {"<h1>502 Bad Gateway</h1>", false, MessageAnswer::Ok, "警告：",
         "服务器返回错误，再试一次！", MessageIcon::Warning, MessageButtons::Ok, false},
        {"kuvv5.x", true, MessageAnswer::Ok, "Warning:", "The server returns errors, try again!",
         MessageIcon::Warning, MessageButtons::Ok, false},
        {std::nullopt, false, MessageAnswer::Ok, "警告：", "无法连接到服务器！",
         MessageIcon::Warning, MessageButtons::Ok, false},
        {"", true, MessageAnswer::Ok, "Warning:", "Unable to connect to the server!",
         MessageIcon::Warning, MessageButtons::Ok, false},
    };
    configure();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        presentation.setEnglish(c.english);
        // One window serves all cases, so the records of the case before are dropped; otherwise
        // the second case would already find two questions.
        dialogs.asked.clear();
        dialogs.answers = {c.answer};
        browser.opened.clear();
        fetched->clear();
        serve(c.page);
        ASSERT_TRUE(checkByHand());
        EXPECT_EQ(*fetched, std::vector<std::string>{kVersionPage});
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].caption, c.caption);
        EXPECT_EQ(dialogs.asked[0].text, c.text);
        EXPECT_EQ(dialogs.asked[0].icon, c.icon);
        EXPECT_EQ(dialogs.asked[0].buttons, c.buttons);
        EXPECT_EQ(browser.opened, c.opensHomePage ? std::vector<std::string>{kHomePage}
                                                  : std::vector<std::string>{});
        // Only the start and the unit are compared, as the seconds between them vary from run to
        // run. The report is due after failures too.
        EXPECT_TRUE(timingField().startsWith(
            c.english ? QStringLiteral("Time Consumption (Check for update): ")
                      : QStringLiteral("耗时（检查更新）：")))
            << timingField().toStdString();
        EXPECT_TRUE(
            timingField().endsWith(c.english ? QStringLiteral(" Sec.") : QStringLiteral("秒")));
    }
}

// The start in the fixture has armed the daily check. A check by hand takes its place, so the
// timer is stopped and one fetch is made instead of two.
TEST_F(UpdateCheckTest, ByHandTheDailyCheckWaitingIsCalledOff) {
    configure();
    serve("kuvv5.5");
    ASSERT_TRUE(check().isScheduled());
    ASSERT_TRUE(checkByHand());
    EXPECT_FALSE(check().isScheduled());
    EXPECT_EQ(fetched->size(), 1u);
}

TEST_F(UpdateCheckTest, TheAutomaticCheckOnlyEverMentionsANewVersion) {
    configure();
    // Taken before the first check, so that a single changed character in the field shows up in
    // the loop.
    const QString bootReport = timingField();
    for (const std::optional<std::string>& page :
         {std::optional<std::string>("kuvv5.5"), std::optional<std::string>("no version here"),
          std::optional<std::string>(""), std::optional<std::string>()}) {
        SCOPED_TRACE(page.value_or("(no answer)"));
        fetched->clear();
        serve(page);
        // Called directly, which spares the timer's delay and allows several automatic checks on
        // one day.
        ASSERT_TRUE(emitsWhile(&check(), &UpdateCheck::checkEnded,
                               [this] { check().checkAutomatically(); }));
        EXPECT_EQ(fetched->size(), 1u);
        EXPECT_TRUE(dialogs.asked.empty());
        EXPECT_EQ(timingField(), bootReport);  // no timing report either
    }
    // With a new version the automatic check asks the same question as the one by hand, and Ok
    // opens the home page.
    serve("kuvv5.7");
    dialogs.answers = {MessageAnswer::Ok};
    ASSERT_TRUE(
        emitsWhile(&check(), &UpdateCheck::checkEnded, [this] { check().checkAutomatically(); }));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "发现新版本（v5.7），立即升级?");
    EXPECT_EQ(browser.opened, std::vector<std::string>{kHomePage});
}

TEST_F(UpdateCheckTest, WithoutAUsableHomePageNothingIsFetched) {
    // A page with a new version is on offer, so a fetch made by mistake would show both in
    // `fetched` and as a question.
    serve("kuvv5.6");
    const std::string path = folder.filePath("install.ini").toStdString();
    // Not configured at all: the manual check says so, the automatic one says nothing.
    ASSERT_TRUE(
        emitsWhile(&check(), &UpdateCheck::checkEnded, [this] { check().checkAutomatically(); }));
    EXPECT_TRUE(dialogs.asked.empty());
    // No waiting is needed here: the address is judged before any fetch starts, so the message has
    // been shown when trigger() returns.
    window->menuAction(MenuCommand::CheckForUpdate)->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text,
              "未配置官网地址：请在 " + path + " 的 [Install] 节中设置 HomePage。");
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
    EXPECT_EQ(dialogs.asked[0].caption, "信息：");

    // An address that is no web address is not taken either.
    testing::writeInstallSettings(folder, "HomePage=file:///etc/passwd\r\n");
    presentation.setEnglish(true);
    window->menuAction(MenuCommand::CheckForUpdate)->trigger();
    // `asked` was not cleared, so the first message is still at index 0.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].text,
              "The home page address is not set correctly: the value of HomePage in section "
              "[Install] of " +
                  path +
                  " cannot be used, an address starting with http:// or https:// is expected.");
    EXPECT_TRUE(fetched->empty());
    // A check refused because of its address reports no time, unlike one whose fetch failed.
    EXPECT_FALSE(timingField().startsWith(QStringLiteral("Time Consumption (Check")));
}

TEST_F(UpdateCheckTest, TheWindowWorksOnWhileThePageIsFetched) {
    configure();
    auto release = std::make_shared<std::promise<void>>();
    // A shared_future can be captured by copy, and each call of the fetcher can wait on it; a
    // plain future can only be moved.
    std::shared_future<void> released = release->get_future().share();
    auto calls = std::make_shared<std::atomic<int>>(0);
    check().setFetcher([released, calls](const std::string&) {
        ++*calls;
        // Bounded: a fetch run on the gui thread would otherwise never let the test go on.
        released.wait_for(std::chrono::seconds(5));
        HttpResult result;
        result.answered = true;
        result.body = "kuvv5.5";
        return result;
    });
    QSignalSpy ended(&check(), &UpdateCheck::checkEnded);
    QAction* item = window->menuAction(MenuCommand::CheckForUpdate);
    item->trigger();
    // The menu item came back at once, with the fetch still waiting on its thread.
    EXPECT_TRUE(check().isChecking());
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(item->isEnabled());  // one check at a time
    // Both calls come while the first fetch is held back and have to be dropped, not queued: the
    // fetcher is counted once and a single message appears.
    check().checkForUpdate();
    check().checkAutomatically();
    release->set_value();
    // The count is looked at first because wait() only notices a signal sent after it was called.
    ASSERT_TRUE(ended.count() > 0 || ended.wait(5000));
    EXPECT_EQ(calls->load(), 1);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(check().isChecking());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "没有发现新版本。");
}

}  // namespace
}  // namespace kuv
