// The bridge to the store's account and payment kit, which lives in the app.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "QXSelfPayDialogDelegate.h"

/// The login screen, while it is shown.
class UserAccountCenterDelegate {
public:
    /// Both are empty when the login failed or was cancelled.
    virtual void OnLoginEnd(const std::string& id, const std::string& token) = 0;

protected:
    ~UserAccountCenterDelegate() = default;
};

/// What the account centre needs of the layers above it.
class AccountCenterHost {
public:
    struct Order {
        uint32_t rechargeId = 0;
        uint32_t orderNumber = 0;
        uint32_t billWord = 0;
        uint32_t serverId = 0;
        uint32_t roleId = 0;
        std::string roleName;
    };

    virtual Order PendingOrder() = 0;
    virtual bool IsCardTemplate(uint32_t id) = 0;
    virtual std::string UpdateAddress() = 0;
    virtual void HideWaitingDialog() = 0;

protected:
    ~AccountCenterHost() = default;
};

class QXUserAccountCenter final : public QXSelfPayDialogDelegate {
public:
    static QXUserAccountCenter& GetSigleton();

    bool Init();
    void SetHost(AccountCenterHost* host) { m_host = host; }
    void SetDelegate(UserAccountCenterDelegate* listener) { m_listener = listener; }

    // Raised by the app and polled by the director.
    bool IsUserAcountInitOK() const { return m_kitReady; }
    void SetUserAcountInitOK() { m_kitReady = true; }
    bool IsReloginRequested() const { return m_reloginRequested; }
    void SetReloginRequested(bool requested) { m_reloginRequested = requested; }

    // Asking the kit.
    bool TryAutoLogin();
    void ShowLogin();
    bool ShowAccountCenter();
    void CheckSoftUpdate();
    /// Hands the bill that the server has answered to the kit. Returns 1 if it did, else 0.
    int RequestBuyProp();

    // What this store's kit does not offer.
    bool IsLoginShowing() const { return false; }
    void ShowFloatButton(bool /*show*/) {}
    void ShowGameBBS() {}
    void Logout() {}
    std::string GetIDFA() const { return {}; }

    // The kit's answers. An empty name means no login.
    void OnLoginEnd(const std::string& name, const std::string& token, const std::string& extra);
    void OnAutoLoginEnd(const std::string& name, const std::string& token, const std::string& extra);
    void ProcessError(int code);

    bool IsAccountLogin() const { return !m_name.empty(); }
    /// The word for a guest while nobody is logged in.
    std::string GetName() const;
    std::string GetAccountID() const { return IsAccountLogin() ? m_accountId : ""; }
    std::string GetToken() const { return IsAccountLogin() ? m_token : ""; }

    /// The bytes that end the login request; they carry the player's credential.
    const char* GetExtLoginReqData(uint32_t* length) const;
    /// Takes the account block of the login reply. Null is a failure; an empty block changes nothing.
    bool SetExtData(const char* blob, uint32_t size);
    const char* GetExtData() const { return m_extension.empty() ? nullptr : m_extension.data(); }

private:
    AccountCenterHost* m_host = nullptr;
    UserAccountCenterDelegate* m_listener = nullptr;
    std::vector<char> m_extension;
    std::string m_extraLoginBytes;
    std::string m_name;
    std::string m_token;
    std::string m_accountId;
    bool m_kitReady = false;
    bool m_reloginRequested = false;
};
