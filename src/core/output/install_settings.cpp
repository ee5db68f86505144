/*
 * Reads the installation's web addresses and mail account from the ini file and checks each value
 * before handing it out. InstallSettings keeps only the path and loads the file for each query. A
 * query returns either usable values or a SettingProblem, which problemText turns into a message.
 * The helpers at the top decide what counts as usable, and the key names link the enum to the file
 * and to the messages.
 */
#include "core/output/install_settings.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/io/document_file.h"
#include "core/presentation/net_texts.h"

namespace kuv {

namespace {

constexpr std::string_view kSection = "Install";

// Only the characters of `text` are lowered, so `prefix` must be given in lower case. The length
// is compared first because std::equal would otherwise read past the end of a shorter text.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
           });
}

std::size_t schemeLength(std::string_view url) {
    if (startsWithNoCase(url, "http://")) return 7;
    if (startsWithNoCase(url, "https://")) return 8;
    return 0;
}

bool isHost(std::string_view host) {
    // A bracketed IPv6 address such as "[::1]". Only the character set is checked, not the
    // grouping; "[]" fails here on its length and below on its brackets.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        });
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
}

bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // count as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// A plain address "name@domain": nothing that could end the angle brackets it is sent in or
// start another header.
bool isMailAddress(std::string_view address) {
    // There must be at least one character on each side of the first "@".
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
    return std::all_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Refuses blanks and control characters but lets bytes from 0x80 up pass, so UTF-8 letters
        // are accepted.
        return u > 0x20 && u != 0x7f &&
               std::string_view("<>\"(),;:\\[]").find(c) == std::string_view::npos;
    });
}

std::optional<int> portNumber(std::string_view text) {
    int port = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), port);
    // The whole text has to be the number: "587 " stops before its end and is refused, and a value
    // too large for int sets an error. Empty text already fails on `ec`, so front() is not reached
    // for it.
    if (read.ec != std::errc() || read.ptr != text.data() + text.size() || text.front() == '-' ||
        port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

// The last enumerator leaves the switch and takes the final return, so the function returns a
// reference on every path while the compiler can still warn about an unhandled key. settingHint
// and installKeyName are built the same way.
const TextPair& settingName(InstallKey key) {
    switch (key) {
        case InstallKey::HomePage:
            return texts::settingHomePage;
        case InstallKey::DownloadPage:
            return texts::settingDownloadPage;
        case InstallKey::SecurityPage:
            return texts::settingSecurityPage;
        case InstallKey::SmtpHost:
            return texts::settingSmtpHost;
        case InstallKey::SmtpPort:
            return texts::settingSmtpPort;
        case InstallKey::SmtpAccount:
            return texts::settingSmtpAccount;
        case InstallKey::MailFrom:
            return texts::settingMailFrom;
        case InstallKey::MailTo:
            return texts::settingMailTo;
        case InstallKey::SmtpSecurity:
            break;
    }
    return texts::settingSmtpSecurity;
}

const TextPair& settingHint(InstallKey key) {
    switch (key) {
        case InstallKey::HomePage:
        case InstallKey::DownloadPage:
        case InstallKey::SecurityPage:
            return texts::hintWebAddress;
        case InstallKey::SmtpHost:
            return texts::hintHost;
        case InstallKey::SmtpPort:
            return texts::hintPort;
        case InstallKey::SmtpAccount:
            return texts::hintText;
        case InstallKey::MailFrom:
        case InstallKey::MailTo:
            return texts::hintMailAddress;
        case InstallKey::SmtpSecurity:
            break;
    }
    return texts::hintSmtpSecurity;
}

// The search goes on behind the inserted value, so a value that contains the placeholder itself is
// not replaced again without end. `placeholder` must not be empty.
void replaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

// These strings are looked up in install.ini, so renaming one makes existing files read as if the
// setting were not set.
std::string_view installKeyName(InstallKey key) {
    switch (key) {
        case InstallKey::HomePage:
            return "HomePage";
        case InstallKey::DownloadPage:
            return "DownloadPage";
        case InstallKey::SecurityPage:
            return "SecurityPage";
        case InstallKey::SmtpHost:
            return "SmtpHost";
        case InstallKey::SmtpPort:
            return "SmtpPort";
        case InstallKey::SmtpAccount:
            return "SmtpAccount";
        case InstallKey::MailFrom:
            return "MailFrom";
        case InstallKey::MailTo:
            return "MailTo";
        case InstallKey::SmtpSecurity:
            break;
    }
    return "SmtpSecurity";
}

WebAddressSetting InstallSettings::webAddress(InstallKey key) const {
    std::string url = loadIniFile(m_path).value(kSection, installKeyName(key));
    // A key that is present but empty counts as missing, not as invalid.
    if (url.empty()) return {{}, SettingProblem{key, true}};
    if (!isWebAddress(url)) return {{}, SettingProblem{key, false}};
    return {std::move(url), std::nullopt};
}

WebAddressSetting InstallSettings::versionPage() const {
    WebAddressSetting home = webAddress(InstallKey::HomePage);
    // Only a checked address is rewritten; otherwise the problem is passed on as it is, still
    // naming HomePage.
    if (!home.problem) home.url = versionPageUrl(home.url);
    return home;
}

MailSetting InstallSettings::mail() const {
    const IniFile file = loadIniFile(m_path);
    MailSetting mail;
    // Does nothing once a problem is recorded, so the first unusable setting in reading order is
    // the one reported. `usable` is a plain function pointer, so a lambda passed for it cannot
    // capture anything.
    const auto read = [&](InstallKey key, std::string& into, bool (*usable)(std::string_view)) {
        if (mail.problem) return;
        into = file.value(kSection, installKeyName(key));
        if (into.empty())
            mail.problem = SettingProblem{key, true};
        else if (!usable(into))
            mail.problem = SettingProblem{key, false};
    };
    read(InstallKey::SmtpHost, mail.smtp.host, isHost);
    if (!mail.problem) {
        const std::string port = file.value(kSection, installKeyName(InstallKey::SmtpPort));
        // The port is optional: unset gives 25, while a text that is no port leaves `number` empty
        // and is reported as invalid.
        const std::optional<int> number = port.empty() ? 25 : portNumber(port);
        if (number)
            mail.smtp.port = *number;
        else
            mail.problem = SettingProblem{InstallKey::SmtpPort, false};
    }
    read(InstallKey::SmtpAccount, mail.smtp.account,
         [](std::string_view account) { return !hasControlCharacter(account); });
    read(InstallKey::MailFrom, mail.smtp.sender, isMailAddress);
    read(InstallKey::MailTo, mail.smtp.recipient, isMailAddress);
    // Comes after the port because the default depends on it: unset security means TLS on port 465
    // and STARTTLS on others such as 25 or 587. The words are compared exactly, so "TLS" is
    // refused.
    if (!mail.problem) {
        const std::string security = file.value(kSection, installKeyName(InstallKey::SmtpSecurity));
        if (security.empty())
            mail.smtp.security = mail.smtp.port == 465 ? SmtpSecurity::Tls : SmtpSecurity::StartTls;
        else if (security == "starttls")
            mail.smtp.security = SmtpSecurity::StartTls;
        else if (security == "tls")
            mail.smtp.security = SmtpSecurity::Tls;
        else if (security == "none")
            mail.smtp.security = SmtpSecurity::None;
        else
            mail.problem = SettingProblem{InstallKey::SmtpSecurity, false};
    }
    // Settings read before the problem are dropped, so a caller does not get a half-filled
    // account.
    if (mail.problem) mail.smtp = {};
    return mail;
}

std::string InstallSettings::problemText(const SettingProblem& problem, bool isEnglish) const {
    std::string text(
        (problem.missing ? texts::settingMissing : texts::settingInvalid).pick(isEnglish));
    replaceAll(text, "{name}", settingName(problem.key).pick(isEnglish));
    replaceAll(text, "{key}", installKeyName(problem.key));
    replaceAll(text, "{hint}", settingHint(problem.key).pick(isEnglish));
    // The path is put in last, so a folder name that happens to contain "{key}" or "{name}" is
    // shown unchanged.
    replaceAll(text, "{file}", m_path);
    return text;
}

std::string installSettingsPath(const std::string& settingsPath) {
    // A bare file name has an empty parent path, which gives the relative "install.ini".
    return (std::filesystem::path(settingsPath).parent_path() / "install.ini").string();
}

bool isWebAddress(std::string_view url) {
    const std::size_t scheme = schemeLength(url);
    if (scheme == 0) return false;
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f &&
               std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
    });
    const std::string_view rest = url.substr(scheme);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    return printable && !authority.empty() && authority.front() != '@' && authority.front() != ':';
}

std::string versionPageUrl(std::string_view webAddress) {
    const std::size_t scheme = schemeLength(webAddress);
    const std::size_t end = webAddress.find_first_of("/?#", scheme);
    return std::string(webAddress.substr(0, end)) + "/ver.html";
}

}  // namespace kuv
