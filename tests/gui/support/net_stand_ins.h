#pragma once

#include <QSignalSpy>
#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/platform/browser.h"
#include "core/platform/secret_store.h"

namespace kuv::testing {

// Remembers the addresses it was asked to open instead of starting a browser.
class RecordingBrowser : public Browser {
public:
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return works;
    }
    std::vector<std::string> opened;
    bool works = true;
};

// A secret store in memory; `available = false` is a desktop without one.
class MemorySecretStore : public SecretStore {
public:
    StoredSecret read(const std::string& key) override {
        if (!available) return {SecretLookup::Unavailable, {}};
        const auto found = secrets.find(key);
        if (found == secrets.end()) return {SecretLookup::NotFound, {}};
        return {SecretLookup::Found, found->second};
    }
    bool write(const std::string& key, const std::string& secret) override {
        if (!available) return false;
        secrets[key] = secret;
        return true;
    }
    void remove(const std::string& key) override { secrets.erase(key); }

    std::map<std::string, std::string> secrets;
    bool available = true;
};

// Writes install.ini beside the test's config.ini: section [Install] with the given lines.
inline std::string writeInstallSettings(const QTemporaryDir& folder, const std::string& lines) {
    const std::string path = folder.filePath(QStringLiteral("install.ini")).toStdString();
    std::ofstream(path, std::ios::binary) << "[Install]\r\n" << lines;
    return path;
}

inline const std::string kMailSettings =
    "SmtpHost=mail.kuv.invalid\r\nSmtpPort=2525\r\nSmtpAccount=feedback\r\n"
    "MailFrom=feedback@kuv.invalid\r\nMailTo=maker@kuv.invalid\r\n";

// Runs `start` and waits, a few seconds at most, for `signal` of `sender`. Whether it came.
template <typename Object, typename Signal, typename Start>
bool emitsWhile(Object* sender, Signal signal, Start start) {
    QSignalSpy spy(sender, signal);
    start();
    return spy.count() > 0 || spy.wait(5000);
}

}  // namespace kuv::testing
