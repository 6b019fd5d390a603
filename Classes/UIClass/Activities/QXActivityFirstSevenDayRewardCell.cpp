/*
 * Shows one sign-in day: its first gift, its label, and either the sign-in button or the finished
 * mark. SetInfo sets all of this and may be called again, as onReward does to refresh the cell
 * once the server has accepted the sign-in.
 */
#include "QXActivityFirstSevenDayRewardCell.h"

#include "NetWorker.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "RewardTables.h"
#include "SignInDays.h"

REGISTER_CLASS(QXActivityFirstSevenDayRewardCell, "QXActivityFirstSevenDayRewardCell.ccbi");

namespace {

constexpr int kTextFirstWeekDay = 58;  // of the first list

}  // namespace

engine::Ref<QXActivityFirstSevenDayRewardCell> QXActivityFirstSevenDayRewardCell::CreateCell(uint32_t day) {
    const auto cell = LoadLayout<QXActivityFirstSevenDayRewardCell>();
    if (cell) cell->SetInfo(day);
    return cell;
}

void QXActivityFirstSevenDayRewardCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pRewardCard", m_pRewardCard);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pFinishFlag", m_pFinishFlag);
    layout.handler("onReward", &QXActivityFirstSevenDayRewardCell::onReward);
}

void QXActivityFirstSevenDayRewardCell::SetInfo(uint32_t day) {
    m_day = day;
    const GiftPackageRecord* package = SignInDays::PackageOf(day);
    // Set both ways, so that a cell hidden for want of a package comes back if a later call finds
    // one.
    setVisible(package != nullptr);
    if (!package) return;
    const bool hasCard = !package->contents.empty();
    // An empty package shows card 0 without a count; calling front() on it would be undefined.
    m_pRewardCard->SetCard(hasCard ? package->contents.front().template_id : 0);
    m_pRewardCard->SetShowCountCorner(hasCard, hasCard ? static_cast<int>(package->contents.front().count) : 0);
    m_pRewardCard->SetDelegate(this);
    m_pDesc->setString(Text(kTextFirstWeekDay, day));
    const bool isSigned = SignInDays::IsSigned(day);
    m_pButton->setVisible(!isSigned);
    // An unsigned day keeps its button in sight, but it can be pressed only while that day is the
    // one to sign.
    m_pButton->setEnabled(SignInDays::IsToSignNow(day));
    m_pFinishFlag->setVisible(isSigned);
}

void QXActivityFirstSevenDayRewardCell::onReward() {
    // The command carries no day, so the buttons' enabled state is what ties a tap to the right
    // one.
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::DoSignIn), this, [this](int result) {
        if (result == ResultCode::Success) SetInfo(m_day);
    });
}
