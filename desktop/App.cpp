/*
 * Plays the phone app's part behind the bridge that the game calls. Requests for a login or a
 * cropped picture only queue a closure, and answer() runs it later, outside the game's own call. A
 * login hands over the account's secret, which tokenOf() reads from the data folder or makes.
 * Payment passes through a dialog, whose button stores the order and posts it, signed, to the
 * server.
 */
#include "App.h"

#include <SDL.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <fstream>

#include "AppDialog.h"
#include "GameEntry.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Http.h"

namespace desktop {
namespace {

constexpr int kWifi = 1;
/// A login that is asked for again this soon was refused.
constexpr double kRefusalSeconds = 1;
constexpr size_t kSecretBytes = 32;

// The account kit's and the payment side's own digests, in lower-case hex, as the server spells them.
std::string hexOf(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    // The high half of a byte comes first: 0xA7 becomes "a7".
    for (size_t i = 0; i < count; ++i) hex += {kDigits[bytes[i] >> 4], kDigits[bytes[i] & 0xf]};
    return hex;
}

std::string digestHex(const std::string& bytes, const EVP_MD* kind) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, kind, nullptr) != 1)
        throw std::runtime_error("cannot make a digest");
    return hexOf(digest, length);
}

std::string hmacSha256Hex(const std::string& key, const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(bytes.data()),
              bytes.size(), digest, &length))
        throw std::runtime_error("cannot sign a payment");
    return hexOf(digest, length);
}

std::string randomHex(size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), int(count)) != 1) throw std::runtime_error("no secure random bytes");
    return hexOf(bytes.data(), count);
}

bool saveFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The flush belongs to the result, as a buffered write can seem to succeed and fail only on
    // its way to the disk.
    return out.write(bytes.data(), std::streamsize(bytes.size())) && out.flush();
}

}  // namespace

App::App(std::string account, std::filesystem::path dataDir)
    : m_account(std::move(account)), m_dataDir(std::move(dataDir)) {
    SetAppBridge(this);
}

// A file for each account, named by a digest of its name, so that no name can point elsewhere; only its owner reads it.
std::string App::tokenOf(const std::string& account) const {
    const std::filesystem::path file = m_dataDir / digestHex(account, EVP_sha256());
    std::string secret;
    // Two hex digits a byte make a whole secret 64 characters. A missing, empty or cut file fails
    // this test and leads on to a new secret.
    if (std::ifstream(file) >> secret; secret.size() == 2 * kSecretBytes) return secret;

    std::filesystem::create_directories(m_dataDir);
    std::filesystem::permissions(m_dataDir, std::filesystem::perms::owner_all);
    secret = randomHex(kSecretBytes);
    // Written under another name and renamed once complete: a failed write throws before the real
    // name is touched.
    const std::filesystem::path written = file.string() + ".new";
    {
        std::ofstream out(written, std::ios::trunc);
        ::chmod(written.c_str(), S_IRUSR | S_IWUSR);
        if (!(out << secret << '\n' && out.flush()))
            throw std::runtime_error("cannot keep a secret in " + written.string());
    }
    std::filesystem::rename(written, file);
    // Comes after the rename, so the listener hears only of a secret that is already kept.
    if (onNewSecret) onNewSecret(digestHex(account, EVP_md5()), secret);
    return secret;
}

App::~App() {
    // Takes back the pointer that the constructor registered, which would otherwise dangle.
    SetAppBridge(nullptr);
}

void App::answer() {
    // The list is emptied before the first call. An answer that leads to a new request appends to
    // m_answers, which then waits for the next round instead of growing under this loop.
    for (const auto& answer : std::exchange(m_answers, {})) answer();
}

void App::LoginWJ(bool interactive) {
    // The server knows a player by the token alone, so it is the account's secret.
    const auto signIn = [this, interactive] {
        // Stamped when the login is answered, so time spent in the queue or in the dialog does not
        // count toward a refusal.
        m_lastLogin = engine::Clock::steady();
        entry::OnLoginEnd(m_account, tokenOf(m_account), "", !interactive);
    };
    if (interactive) ++m_loginsAsked;
    // Asked interactively 0.4 s after the last login, the player gets the dialog; after 1.5 s, or
    // with no login yet, the sign-in is queued directly. A request that is not interactive skips
    // the dialog.
    const bool refused = interactive && m_lastLogin && engine::Clock::steady() - *m_lastLogin < kRefusalSeconds;
    if (!refused) return m_answers.push_back(signIn);
    m_answers.push_back(
        [this, signIn] { AppDialog::show("账号登录", "以账号 " + m_account + " 登录吗？", "登录", signIn); });
}

void App::UserCenterWJ() {
    AppDialog::show("账号中心", "当前账号：" + m_account, "退出账号", entry::SetGameReLogin);
}

void App::CheckUpdate(const std::string& updateAddress) {
    engine::logWarning("The server offers a newer version of the game at %s", updateAddress.c_str());
}

void App::PayWJ(int billWord, const std::string& orderNumber, const std::string& orderBase64, const std::string&,
                const std::string& roleName) {
    const std::string words =
        roleName + " 的订单 " + orderNumber + "：" + std::to_string(billWord) + " 元\n这里是模拟支付，不会真的扣款。";
    AppDialog::show("模拟支付", words, "支付", [this, orderBase64] {
        // Stored only on confirmation, so cancelling leaves the previously paid order in place for
        // reportPayment().
        m_paidOrder = orderBase64;
        reportPayment();
    });
}

void App::reportPayment() const {
    engine::HttpRequest request;
    // The signature covers the body exactly as sent, the base64 text and not what it encodes.
    // Being hex, it needs no escaping in the query.
    request.url = std::string("http://") + kGameHost + "/pay?sign=" + hmacSha256Hex(m_paymentSecret, m_paidOrder);
    request.body = m_paidOrder;
    request.headers = {"Content-Type: text/plain"};
    request.onDone = [](const engine::HttpResponse& response) {
        if (!response.succeeded) engine::logWarning("The server did not take the payment: %s", response.error.c_str());
    };
    engine::http().send(std::move(request));
}

void App::CheckNetwork() {
    entry::SetNetType(kWifi);
}

void App::CopyStringToPasteBoard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void App::PicCut(const std::string& path) {
    m_answers.push_back([path] {
        // Must precede saveFile(), which creates no folders.
        entry::CreatPicCutPath();
        const std::optional<std::string> photo = engine::files().read("appPhoto.png");
        // The game gets an answer either way: false if there is no photo to read or it cannot be
        // written.
        entry::SetPicCutOK(photo && saveFile(path, *photo));
    });
}

void App::openWebURL(const std::string& address) {
    engine::logWarning("The game links to %s", address.c_str());
}

}  // namespace desktop
