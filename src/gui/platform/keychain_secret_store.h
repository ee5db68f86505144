#pragma once

#include "core/platform/secret_store.h"

namespace kuv {

// The desktop's secret store through QtKeychain (Secret Service or KWallet), under the service
// "kuvalan". Each call waits for the store's answer, which may be the desktop asking the user to
// unlock it. Nothing is ever kept in a plain file.
class KeychainSecretStore : public SecretStore {
public:
    StoredSecret read(const std::string& key) override;
    bool write(const std::string& key, const std::string& secret) override;
    void remove(const std::string& key) override;
};

}  // namespace kuv
