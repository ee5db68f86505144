#include "gui/platform/keychain_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

#include "gui/platform/qt_convert.h"

namespace kuv {

namespace {

const QString kService = QStringLiteral("kuvalan");

// Runs a keychain job to its end. The store answers asynchronously; the local loop keeps the
// window painting meanwhile.
void runJob(QKeychain::Job& job, const std::string& key) {
    job.setAutoDelete(false);
    // Never a plain-text fallback: without a store the password is asked for each time.
    job.setInsecureFallback(false);
    job.setKey(toQString(key));
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished) loop.exec();
}

}  // namespace

StoredSecret KeychainSecretStore::read(const std::string& key) {
    QKeychain::ReadPasswordJob job(kService);
    runJob(job, key);
    switch (job.error()) {
        case QKeychain::NoError:
            return {SecretLookup::Found, toStdString(job.textData())};
        case QKeychain::EntryNotFound:
            return {SecretLookup::NotFound, {}};
        default:
            break;
    }
    return {SecretLookup::Unavailable, {}};
}

bool KeychainSecretStore::write(const std::string& key, const std::string& secret) {
    QKeychain::WritePasswordJob job(kService);
    job.setTextData(toQString(secret));
    runJob(job, key);
    return job.error() == QKeychain::NoError;
}

void KeychainSecretStore::remove(const std::string& key) {
    QKeychain::DeletePasswordJob job(kService);
    runJob(job, key);
}

}  // namespace kuv
