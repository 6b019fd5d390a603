#include "QXUserAccountCenter.h"

#include <algorithm>
#include <limits>

#include "AppBridge.h"
#include "Encoding.h"
#include "Format.h"
#include "KXIStream.h"
#include "QXTextData.h"
#include "Settings.h"
#include "engine/Log.h"

namespace {

constexpr int kTextGuest = 301;

constexpr const char* kChannelAccountId = "FSSS";
constexpr size_t kLongestCredential = std::numeric_limits<uint8_t>::max();

// What the store's payment server knows this game by.
constexpr int kOrderPlatform = 5;
constexpr int kOrderSystem = 3;

void AskForLogin(bool interactive) {
    if (AppBridge* app = AppOffering("LoginWJ", "ShowLogin")) app->LoginWJ(interactive);
}

/// The block is a 16-bit length, which counts itself, and then the name.
std::string NameInAccountBlock(std::string_view block) {
    KXFoundation::IStream in(block);
    const auto length = in.Get<uint16_t>();
    std::string_view name = block.substr(in.GetPosition());
    if (length >= sizeof length) name = name.substr(0, length - sizeof length);
    return std::string(name.substr(0, name.find('\0')));
}

}  // namespace

QXUserAccountCenter& QXUserAccountCenter::GetSigleton() {
    static QXUserAccountCenter instance;
    return instance;
}

bool QXUserAccountCenter::Init() {
    m_name.clear();
    return true;
}

bool QXUserAccountCenter::TryAutoLogin() {
    AskForLogin(false);
    return true;
}

void QXUserAccountCenter::ShowLogin() {
    AskForLogin(true);
}

bool QXUserAccountCenter::ShowAccountCenter() {
    AppBridge* app = IsAccountLogin() ? AppOffering("UserCenterWJ", "ShowAccountCenter") : nullptr;
    if (app) app->UserCenterWJ();
    return app != nullptr;
}

void QXUserAccountCenter::CheckSoftUpdate() {
    if (!ENGINE_CHECK(m_host)) return;
    if (AppBridge* app = AppOffering("CheckUpdate")) app->CheckUpdate(m_host->UpdateAddress());
}

int QXUserAccountCenter::RequestBuyProp() {
    if (!IsAccountLogin() || !ENGINE_CHECK(m_host)) return 0;
    const AccountCenterHost::Order order = m_host->PendingOrder();
    if (order.orderNumber == 0 || order.rechargeId == 0 || order.billWord == 0) return 0;
    if (!ENGINE_CHECK(m_host->IsCardTemplate(order.rechargeId))) return 0;

    AppBridge* app = AppOffering("PayWJ", "PayRZ");
    if (!app) return 0;
    const std::string orderText = Utility::Format("{\"p\":%d, \"a\":%lu, \"r\":%u, \"b\":%u, \"s\":%u}", kOrderPlatform,
                                                  order.serverId, order.roleId, order.orderNumber, kOrderSystem);
    app->PayWJ(static_cast<int>(order.billWord), std::to_string(order.orderNumber), Utility::Base64Encode(orderText),
               std::to_string(order.roleId), order.roleName);
    return 1;
}

void QXUserAccountCenter::OnLoginEnd(const std::string& name, const std::string& token, const std::string& /*extra*/) {
    const bool fits = token.size() <= kLongestCredential;
    if (!fits) engine::logWarning("login failed: the token is longer than %zu bytes", kLongestCredential);

    if (!name.empty() && fits) {
        m_name = name;
        m_token = Settings::kChannelToken;
        m_accountId = kChannelAccountId;
        m_extraLoginBytes = std::string{'\0', static_cast<char>(token.size())} + token;
    } else {
        m_name = m_token = m_accountId = m_extraLoginBytes = "";
    }
    if (m_listener) m_listener->OnLoginEnd(GetAccountID(), GetToken());
}

void QXUserAccountCenter::OnAutoLoginEnd(const std::string& name, const std::string& token, const std::string& extra) {
    ProcessError(0);
    if (name.empty()) return ShowLogin();
    OnLoginEnd(name, token, extra);
}

void QXUserAccountCenter::ProcessError(int /*code*/) {
    if (m_host) m_host->HideWaitingDialog();
}

std::string QXUserAccountCenter::GetName() const {
    return IsAccountLogin() ? m_name : Utility::QXTextData::GetString2(kTextGuest);
}

const char* QXUserAccountCenter::GetExtLoginReqData(uint32_t* length) const {
    *length = static_cast<uint32_t>(m_extraLoginBytes.size());
    return m_extraLoginBytes.data();
}

bool QXUserAccountCenter::SetExtData(const char* blob, uint32_t size) {
    engine::logInfo("data size :%d", static_cast<int>(size));
    if (!ENGINE_CHECK(blob)) {
        m_extension.clear();
        return false;
    }
    if (size == 0) return true;
    m_extension.assign(blob, blob + size);
    m_name = NameInAccountBlock({blob, size});
    return true;
}
