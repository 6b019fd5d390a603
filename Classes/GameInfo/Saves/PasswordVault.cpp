// AES-256-GCM. A sealed password is its nonce, its tag and then the cipher text.
#include "PasswordVault.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <memory>

#include "BodyReader.h"
#include "BodyWriter.h"
#include "FileManager.h"
#include "KXFileSystem.h"
#include "engine/Log.h"

namespace QXGame {

namespace {

using KXFoundation::FileSystem;

// Stored as raw bytes before the cipher text: 12 + 16 = 28, so a password of 6 bytes is sealed
// into 34.
struct Seal {
    unsigned char nonce[12];
    unsigned char tag[16];
};

class FileKeyStore : public KeyStore {
public:
    std::optional<Key> load() override {
        const std::string bytes = FileSystem::LoadFile(path()).value_or("");
        BodyReader file(bytes);
        const auto key = file.read<Key>();
        // A missing file was read as an empty one; the key counts only if the reader is `finished`
        // after it.
        return file.finished() ? std::optional(key) : std::nullopt;
    }

    bool store(const Key& key) override {
        return FileSystem::ReplaceFile(path(), [&](FILE* file) {
            // The rights are narrowed to the owner before the key's bytes are written.
            return fchmod(fileno(file), S_IRUSR | S_IWUSR) == 0 &&
                   FileSystem::Write(file, key.data(), key.size()) == key.size();
        });
    }

private:
    static std::string path() { return Utility::FileManager::GetSigleton().DocumentPath("install.key"); }
};

KeyStore* g_platformStore = nullptr;

KeyStore& Store() {
    static FileKeyStore file;
    return g_platformStore ? *g_platformStore : file;
}

// A drawn key is handed out only once it is stored; otherwise a password could be sealed that no
// later run can open.
std::optional<KeyStore::Key> LoadOrDrawKey() {
    if (const auto kept = Store().load()) return kept;
    KeyStore::Key key;
    return RAND_bytes(key.data(), key.size()) == 1 && Store().store(key) ? std::optional(key) : std::nullopt;
}

enum Direction { kDecrypt = 0, kEncrypt = 1 };

/// Works in place. Encrypting writes the seal's tag; decrypting checks it.
bool Crypt(Direction direction, const KeyStore::Key& key, Seal& seal, std::string& text) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    // One call serves both ways: the request decides whether the tag is handed to the cipher or
    // fetched from it.
    const auto tag = [&](int request) { return EVP_CIPHER_CTX_ctrl(cipher, request, sizeof seal.tag, seal.tag) == 1; };
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    int written = 0;
    // GCM gives as many bytes as it takes, so the text can be overwritten in place. The order
    // matters: the expected tag must be set before the final step, which checks it, while a new
    // tag exists only after that step.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), seal.nonce, direction) == 1 &&
           EVP_CipherUpdate(cipher, bytes, &written, bytes, static_cast<int>(text.size())) == 1 &&
           (direction == kEncrypt || tag(EVP_CTRL_GCM_SET_TAG)) &&
           EVP_CipherFinal_ex(cipher, bytes + written, &written) == 1 &&
           (direction == kDecrypt || tag(EVP_CTRL_GCM_GET_TAG));
}

}  // namespace

// Set it before the first sealing or opening: what was sealed under one store's key does not open
// under another's. Null goes back to the file.
void SetKeyStore(KeyStore* store) {
    g_platformStore = store;
}

std::string SealPassword(std::string_view password) {
    if (password.empty()) return "";
    const auto key = LoadOrDrawKey();
    Seal seal{};
    std::string text(password);
    // A fresh nonce for each sealing, as GCM must not use one twice under the same key.
    const bool sealed = key && RAND_bytes(seal.nonce, sizeof seal.nonce) == 1 && Crypt(kEncrypt, *key, seal, text);
    return ENGINE_CHECK(sealed) ? BodyWriter().put(seal).text(text).bytes() : "";
}

std::string OpenPassword(std::string_view sealed) {
    BodyReader in(sealed);
    auto seal = in.read<Seal>();
    std::string text = in.text(in.remaining());
    if (text.empty()) return "";
    // Only loads: a newly drawn key could not open an old seal.
    const auto key = Store().load();
    // After a failed check `text` already holds decrypted bytes, which must not get out.
    return key && Crypt(kDecrypt, *key, seal, text) ? text : "";
}

}  // namespace QXGame
