/*
 * Checks that the menu items for web pages open the addresses set in install.ini, or say in a
 * message why they cannot. Each test writes the file with writeInstallSettings(), triggers an item
 * and reads the recording browser and the scripted dialogs. The file is written after the window
 * is built, so an address has to be looked up when it is used.
 */
#include "gui/output/web_pages.h"

#include <QAbstractButton>

#include "gui/output/about_window.h"

#include "support/main_window_fixture.h"
#include "support/net_stand_ins.h"

namespace kuv {
namespace {

class WebPagesTest : public testing::MainWindowFixture {
public:
    void SetUp() override {
        MainWindowFixture::SetUp();
        window->webPages().setBrowser(browser);
    }
    // The messages quote this path in full, so the expected texts are put together from it.
    std::string installPath() const { return folder.filePath("install.ini").toStdString(); }

    testing::RecordingBrowser browser;
};

// The download address carries a query, which has to reach the browser unchanged.
const std::string kPages =
    "HomePage=http://kuv.invalid/\r\n"
    "DownloadPage=https://kuv.invalid/download?version=5.5\r\n"
    "SecurityPage=https://scan.kuv.invalid/report/kuvalan\r\n";

TEST_F(WebPagesTest, EachMenuItemOpensItsConfiguredPage) {
    testing::writeInstallSettings(folder, kPages);
    const std::pair<MenuCommand, std::string> cases[] = {
        {MenuCommand::HomePage, "http://kuv.invalid/"},
        {MenuCommand::LatestVersion, "https://kuv.invalid/download?version=5.5"},
        {MenuCommand::Security, "https://scan.kuv.invalid/report/kuvalan"},
    };
    for (const auto& [item, url] : cases) {
        SCOPED_TRACE(url);
        browser.opened.clear();
        ASSERT_TRUE(window->menuAction(item)->isEnabled());
        window->menuAction(item)->trigger();
        EXPECT_EQ(browser.opened, std::vector<std::string>{url});
    }
    // The about window's button goes the same way.
    browser.opened.clear();
    window->menuAction(MenuCommand::About)->trigger();
    // The about window does not block: trigger() has returned, and the window is found among the
    // main window's children.
    auto* about = window->findChild<AboutWindow*>();
    ASSERT_NE(about, nullptr);
    about->securityButton()->click();
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://scan.kuv.invalid/report/kuvalan"});
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(WebPagesTest, APageThatIsNotConfiguredIsNamedAndNothingOpens) {
    struct Case {
        MenuCommand item;
        std::string lines;
        bool english;
        std::string text;
    };
    const std::string path = installPath();
    // The first two cases leave the item's own key out, which is told as not configured; another
    // key being set does not help. The last two set it to an address that is neither http nor
    // https, which is told as a wrong value.
    const Case cases[] = {
        {MenuCommand::HomePage, "", false,
         "未配置官网地址：请在 " + path + " 的 [Install] 节中设置 HomePage。"},
        {MenuCommand::LatestVersion, "HomePage=http://kuv.invalid/\r\n", true,
         "The download page address is not configured: set DownloadPage in section [Install] "
         "of " +
             path + "."},
        {MenuCommand::Security, "SecurityPage=file:///etc/passwd\r\n", false,
         "安全认证页地址配置有误：" + path +
             " 的 [Install] 节中 SecurityPage 的值不可用，应为 http:// 或 https:// 开头的地址。"},
        {MenuCommand::HomePage, "HomePage=javascript:alert(1)\r\n", true,
         "The home page address is not set correctly: the value of HomePage in section "
         "[Install] of " +
             path + " cannot be used, an address starting with http:// or https:// is expected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing::writeInstallSettings(folder, c.lines);
        presentation.setEnglish(c.english);
        dialogs.asked.clear();
        window->menuAction(c.item)->trigger();
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].text, c.text);
        EXPECT_EQ(dialogs.asked[0].caption, c.english ? "Message:" : "信息：");
        EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
    }
    // The loop never clears this list, so one look at the end covers all four cases.
    EXPECT_TRUE(browser.opened.empty());
}

TEST_F(WebPagesTest, ABrowserThatCannotBeStartedIsSaid) {
    testing::writeInstallSettings(folder, kPages);
    browser.works = false;
    // Called directly because the menu item would not hand back the result. The message names the
    // address that could not be opened.
    EXPECT_FALSE(window->webPages().openHomePage());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "无法打开浏览器：http://kuv.invalid/");
}

}  // namespace
}  // namespace kuv
