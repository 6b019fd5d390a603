// What the app on a phone does for the library: account kit, payment, clipboard and picture cropper.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AppBridge.h"

namespace desktop {

/// The host that the sample tables name.
inline constexpr const char* kGameHost = "kelmora.invalid";

class App final : public AppBridge {
public:
    /// The account kit keeps its accounts' secrets in that folder.
    App(std::string account, std::filesystem::path dataDir);
    ~App() override;

    /// Gives the answers that are due; called before each frame.
    void answer();
    void setAccount(std::string account) { m_account = std::move(account); }
    /// How often the game has asked the player to sign in, as its login screen's buttons do.
    int loginsAsked() const { return m_loginsAsked; }
    /// What the payment side signs its reports with, as agreed with the server; without it the server takes none.
    void setPaymentSecret(std::string secret) { m_paymentSecret = std::move(secret); }

    /// The account's secret, which the kit's login hands over as the token: random, made at the account's first login
    /// and kept for later ones. Throws if it can be neither read nor made.
    std::string tokenOf(const std::string& account) const;
    /// Told when a secret is first made, with the token that the kit gave that account before it kept secrets.
    std::function<void(const std::string& formerToken, const std::string& secret)> onNewSecret;

    void LoginWJ(bool interactive) override;
    void UserCenterWJ() override;
    void CheckUpdate(const std::string& updateAddress) override;
    void PayWJ(int billWord, const std::string& orderNumber, const std::string& orderBase64, const std::string& roleId,
               const std::string& roleName) override;
    void UMOnEvent(EventKind, const std::string&, int) override {}
    void CheckNetwork() override;
    void CopyStringToPasteBoard(const std::string& text) override;
    void PicCut(const std::string& path) override;
    void openWebURL(const std::string& address) override;

    /// Tells the server again of the order that was last paid, as a payment channel may.
    void reportPayment() const;

private:
    std::string m_account;
    std::filesystem::path m_dataDir;
    std::string m_paymentSecret;
    std::string m_paidOrder;
    std::vector<std::function<void()>> m_answers;
    /// When the account kit last signed in, on the steady clock.
    std::optional<double> m_lastLogin;
    int m_loginsAsked = 0;
};

}  // namespace desktop
