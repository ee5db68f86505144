#pragma once

#include <string>

namespace kuv {

enum class SecretLookup {
    Found,
    NotFound,     // the store works but holds nothing under the key
    Unavailable,  // there is no store to ask: the secret is asked for every time
};

struct StoredSecret {
    SecretLookup lookup = SecretLookup::Unavailable;
    std::string secret;
};

// The desktop's store of secrets (passwords), the only place a secret is kept between runs.
// Tests substitute one in memory.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual StoredSecret read(const std::string& key) = 0;
    virtual bool write(const std::string& key, const std::string& secret) = 0;
    virtual void remove(const std::string& key) = 0;
};

}  // namespace kuv
