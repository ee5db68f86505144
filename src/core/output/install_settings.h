#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/output/feedback_mail.h"

namespace kuv {

// The installation's own settings, section "Install" of install.ini beside config.ini: the
// maker's web pages and the feedback mail account. None of them has a built-in value; the
// administrator of an installation writes them.
enum class InstallKey {
    HomePage,      // the maker's web server; the version page is "/ver.html" on it
    DownloadPage,  // the page offering the latest installer
    SecurityPage,  // the security report page about the program's file
    SmtpHost,
    SmtpPort,  // 25 when not set
    SmtpAccount,
    MailFrom,  // the account's address
    MailTo,    // the maker's address
    SmtpSecurity,  // starttls, tls or none; tls for port 465 and starttls otherwise when not set
};

std::string_view installKeyName(InstallKey key);

// Why a setting cannot be used: it is not set, or its value is not what it must be.
struct SettingProblem {
    InstallKey key;
    bool missing = true;
};

struct WebAddressSetting {
    std::string url;
    std::optional<SettingProblem> problem;
};

struct MailSetting {
    SmtpSettings smtp;
    std::optional<SettingProblem> problem;  // the first setting that cannot be used
};

class InstallSettings {
public:
    explicit InstallSettings(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }
    // One of the three page addresses; only http and https addresses are taken.
    WebAddressSetting webAddress(InstallKey key) const;
    // The version page on the home page's server; a problem names the home page.
    WebAddressSetting versionPage() const;
    MailSetting mail() const;

    // What the user is told about a problem, naming the setting, its key and this file.
    std::string problemText(const SettingProblem& problem, bool isEnglish) const;

private:
    std::string m_path;
};

// install.ini in the folder of config.ini, so both follow the same program-folder rule.
std::string installSettingsPath(const std::string& settingsPath);

// Whether the text is an http or https address with a server, in plain printable ASCII: the
// browser and the update check are given nothing else (no files, no other programs' schemes).
bool isWebAddress(std::string_view url);

// "/ver.html" on the server of a web address: "http://host:8080/a/b.html" gives
// "http://host:8080/ver.html".
std::string versionPageUrl(std::string_view webAddress);

}  // namespace kuv
