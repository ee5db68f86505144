/*
 * Checks how an installation's own settings are read from the [Install] section of install.ini and
 * turned into web addresses and mail settings. Several tests write a few lines to that file in a
 * temporary folder, build an InstallSettings on it and ask for one page or for the mail. The
 * answer carries either usable values or a problem, which holds the key at fault and whether it is
 * missing or unusable. problemText turns such a problem into the message for the user.
 */
#include "core/output/install_settings.h"

#include <gtest/gtest.h>

#include "../io/io_test_support.h"

namespace kuv {
namespace {

class InstallSettingsTest : public ::testing::Test {
protected:
    // Every call writes to the same path, so pass the full set of lines each time, not just the
    // additions to an earlier call.
    InstallSettings withLines(const std::string& lines) {
        writeBytes(path, "[Install]\r\n" + lines);
        return InstallSettings(path);
    }
    // Declared before path, whose initialiser calls folder.file(). Members are built in the order
    // of their declaration, so swapping the two would use a folder that does not exist yet.
    TempFolder folder;
    std::string path = folder.file("install.ini");
};

TEST_F(InstallSettingsTest, LivesBesideTheSettingsFile) {
    EXPECT_EQ(installSettingsPath("/opt/kuvalan/config.ini"), "/opt/kuvalan/install.ini");
    EXPECT_EQ(installSettingsPath(folder.file("config.ini")), path);
}

TEST_F(InstallSettingsTest, WebAddressesAreHttpOrHttpsWithAServer) {
    // The scheme may be in capitals, and a port, a query or a bracketed IPv6 address is accepted,
    // but a server must stand between the two slashes and the path. Blanks, quotes and unescaped
    // non-ASCII letters are refused.
    const std::pair<std::string, bool> cases[] = {
        {"http://kuv.test", true},
        {"https://kuv.test/download/index.html?lang=zh#top", true},
        {"HTTPS://kuv.test:8443/", true},
        {"http://[::1]:8080/x", true},
        {"ftp://kuv.test/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"http:///path", false},
        {"http://kuv.test/a b", false},
        {"http://kuv.test/\"", false},
        {"kuv.test", false},
        {"http://kuv.test/路径", false},  // to be written percent-encoded
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(isWebAddress(url), ok) << url;
}

TEST_F(InstallSettingsTest, TheVersionPageIsOnTheHomePageServer) {
    // Scheme, server and port are kept and what follows is replaced, as with port 8443 in the
    // third case. The last case has a query with no slash before it, so the server must also end
    // at a question mark.
    const std::pair<std::string, std::string> cases[] = {
        {"http://kuv.test", "http://kuv.test/ver.html"},
        {"http://kuv.test/", "http://kuv.test/ver.html"},
        {"https://kuv.test:8443/a/b/index.html", "https://kuv.test:8443/ver.html"},
        {"http://kuv.test?x=1", "http://kuv.test/ver.html"},
    };
    for (const auto& [home, page] : cases) EXPECT_EQ(versionPageUrl(home), page) << home;
    // The blanks around the equals sign do not become part of the address.
    EXPECT_EQ(withLines("HomePage = https://kuv.test/start.html\r\n").versionPage().url,
              "https://kuv.test/ver.html");
}

TEST_F(InstallSettingsTest, EachPageReadsItsOwnKey) {
    // Key names are matched without regard to case: the line homepage= has to answer for HomePage.
    const InstallSettings settings = withLines(
        "homepage=http://kuv.test/\r\nDownloadPage=http://kuv.test/get\r\n"
        "SecurityPage=https://scan.kuv.test/report/1\r\n");
    EXPECT_EQ(settings.webAddress(InstallKey::HomePage).url, "http://kuv.test/");
    EXPECT_EQ(settings.webAddress(InstallKey::DownloadPage).url, "http://kuv.test/get");
    EXPECT_EQ(settings.webAddress(InstallKey::SecurityPage).url, "https://scan.kuv.test/report/1");
}

TEST_F(InstallSettingsTest, NothingIsBuiltIn) {
    // No file at all: every page and the mail name their missing key.
    const InstallSettings none(path);
    for (InstallKey key :
         {InstallKey::HomePage, InstallKey::DownloadPage, InstallKey::SecurityPage}) {
        const WebAddressSetting page = none.webAddress(key);
        EXPECT_TRUE(page.url.empty());
        // ASSERT rather than EXPECT, because the next lines dereference the problem.
        ASSERT_TRUE(page.problem);
        EXPECT_EQ(page.problem->key, key);
        EXPECT_TRUE(page.problem->missing);
    }
    const MailSetting mail = none.mail();
    ASSERT_TRUE(mail.problem);
    // With all mail settings missing, the host is the one reported.
    EXPECT_EQ(mail.problem->key, InstallKey::SmtpHost);
}

TEST_F(InstallSettingsTest, MailSettingsWithThePortAt25UnlessSet) {
    const std::string complete =
        "SmtpHost=mail.kuv.test\r\nSmtpAccount=feedback\r\n"
        "MailFrom=feedback@kuv.test\r\nMailTo=maker@kuv.test\r\n";
    MailSetting mail = withLines(complete).mail();
    ASSERT_FALSE(mail.problem);
    EXPECT_EQ(mail.smtp.host, "mail.kuv.test");
    EXPECT_EQ(mail.smtp.port, 25);
    EXPECT_EQ(mail.smtp.account, "feedback");
    EXPECT_EQ(mail.smtp.sender, "feedback@kuv.test");
    EXPECT_EQ(mail.smtp.recipient, "maker@kuv.test");
    EXPECT_EQ(withLines(complete + "SmtpPort=587\r\n").mail().smtp.port, 587);
}

// The login only ever travels encrypted: STARTTLS unless the installation says otherwise, TLS
// from the first byte on the port made for it.
TEST_F(InstallSettingsTest, MailIsEncryptedUnlessTheInstallationSaysNone) {
    const std::string complete =
        "SmtpHost=mail.kuv.test\r\nSmtpAccount=feedback\r\n"
        "MailFrom=feedback@kuv.test\r\nMailTo=maker@kuv.test\r\n";
    // Each case adds its lines to a complete configuration. Without SmtpSecurity the port decides:
    // 465 gives TLS, 587 or no port gives STARTTLS. A written SmtpSecurity wins over the port, so
    // 465 with starttls gives STARTTLS.
    const struct {
        std::string lines;
        SmtpSecurity security;
        bool logsIn;
    } cases[] = {
        {"", SmtpSecurity::StartTls, true},
        {"SmtpPort=587\r\n", SmtpSecurity::StartTls, true},
        {"SmtpPort=465\r\n", SmtpSecurity::Tls, true},
        {"SmtpSecurity=tls\r\n", SmtpSecurity::Tls, true},
        {"SmtpPort=465\r\nSmtpSecurity=starttls\r\n", SmtpSecurity::StartTls, true},
        {"SmtpSecurity=none\r\n", SmtpSecurity::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const MailSetting mail = withLines(complete + c.lines).mail();
        ASSERT_FALSE(mail.problem);
        EXPECT_EQ(mail.smtp.security, c.security);
        // Without encryption logsIn() is false although SmtpAccount is set.
        EXPECT_EQ(mail.smtp.logsIn(), c.logsIn);
    }
    // A value that is not accepted is a problem and not a silent return to the default. missing
    // stays false because the key is there.
    for (const char* wrong : {"SmtpSecurity=ssl\r\n", "SmtpSecurity=NONE \r\n"}) {
        const MailSetting mail = withLines(complete + wrong).mail();
        ASSERT_TRUE(mail.problem) << wrong;
        EXPECT_EQ(mail.problem->key, InstallKey::SmtpSecurity);
        EXPECT_FALSE(mail.problem->missing);
    }
}

TEST_F(InstallSettingsTest, TheFirstUnusableMailSettingIsNamed) {
    struct Case {
        std::string lines;
        InstallKey key;
        bool missing;
    };
    const std::string rest = "SmtpAccount=feedback\r\nMailFrom=f@kuv.test\r\nMailTo=m@kuv.test\r\n";
    // Each case spoils one setting and leaves the others usable, so the key reported can be pinned
    // to it. Ports 0 and 65536 lie just outside the range of 1 to 65535, and 25x shows that the
    // whole text has to be a number. MailTo takes a single address: a list of two is refused.
    const Case cases[] = {
        {rest, InstallKey::SmtpHost, true},
        {"SmtpHost=mail.kuv.test/x\r\n" + rest, InstallKey::SmtpHost, false},
        {"SmtpHost=mail.kuv.test\r\nSmtpPort=0\r\n" + rest, InstallKey::SmtpPort, false},
        {"SmtpHost=mail.kuv.test\r\nSmtpPort=65536\r\n" + rest, InstallKey::SmtpPort, false},
        {"SmtpHost=mail.kuv.test\r\nSmtpPort=25x\r\n" + rest, InstallKey::SmtpPort, false},
        {"SmtpHost=mail.kuv.test\r\nSmtpPort=-25\r\n" + rest, InstallKey::SmtpPort, false},
        {"SmtpHost=mail.kuv.test\r\nMailFrom=f@kuv.test\r\nMailTo=m@kuv.test\r\n",
         InstallKey::SmtpAccount, true},
        {"SmtpHost=mail.kuv.test\r\nSmtpAccount=a\r\nMailTo=m@kuv.test\r\n", InstallKey::MailFrom,
         true},
        {"SmtpHost=mail.kuv.test\r\nSmtpAccount=a\r\nMailFrom=f@kuv.test>\r\nMailTo=m@kuv.test\r\n",
         InstallKey::MailFrom, false},
        {"SmtpHost=mail.kuv.test\r\nSmtpAccount=a\r\nMailFrom=f@kuv.test\r\n", InstallKey::MailTo,
         true},
        {"SmtpHost=mail.kuv.test\r\nSmtpAccount=a\r\nMailFrom=f@kuv.test\r\nMailTo=maker\r\n",
         InstallKey::MailTo, false},
        {"SmtpHost=mail.kuv.test\r\nSmtpAccount=a\r\nMailFrom=f@kuv.test\r\nMailTo=a@b, c@d\r\n",
         InstallKey::MailTo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const MailSetting mail = withLines(c.lines).mail();
        ASSERT_TRUE(mail.problem);
        EXPECT_EQ(mail.problem->key, c.key);
        EXPECT_EQ(mail.problem->missing, c.missing);
        EXPECT_TRUE(mail.smtp.host.empty());  // nothing half-configured is handed on
    }
}

TEST_F(InstallSettingsTest, ProblemsAreToldWithTheSettingItsKeyAndTheFile) {
    // No file is written here: the text is made from the problem passed in and the path alone.
    const InstallSettings settings(path);
    EXPECT_EQ(settings.problemText({InstallKey::HomePage, true}, false),
              "未配置官网地址：请在 " + path + " 的 [Install] 节中设置 HomePage。");
    EXPECT_EQ(settings.problemText({InstallKey::HomePage, true}, true),
              "The home page address is not configured: set HomePage in section [Install] of " +
                  path + ".");
    // With missing set to false the wording changes and also tells which values are expected.
    EXPECT_EQ(settings.problemText({InstallKey::SmtpPort, false}, false),
              "反馈邮件服务器端口配置有误：" + path +
                  " 的 [Install] 节中 SmtpPort 的值不可用，应为 1 到 65535 之间的整数。");
    EXPECT_EQ(settings.problemText({InstallKey::SecurityPage, false}, true),
              "The security report page address is not set correctly: the value of SecurityPage "
              "in section [Install] of " +
                  path +
                  " cannot be used, an address starting with http:// or https:// is expected.");
}

}  // namespace
}  // namespace kuv
