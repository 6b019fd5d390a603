// Keeps the account's password out of the login file: it is stored encrypted, under a key that never leaves the device.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace QXGame {

class KeyStore {
public:
    using Key = std::array<unsigned char, 32>;

    virtual ~KeyStore() = default;
    virtual std::optional<Key> load() = 0;
    virtual bool store(const Key& key) = 0;
};

/// For a platform with a secure store; not owned. With none, the key is a file that only its owner can read.
void SetKeyStore(KeyStore* store);

/// Both give "" for an empty password, and whenever anything fails. The first sealing draws the key.
std::string SealPassword(std::string_view password);
std::string OpenPassword(std::string_view sealed);

}  // namespace QXGame
