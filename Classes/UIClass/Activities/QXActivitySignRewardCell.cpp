/*
 * Shows one sign-in day: SetInfo looks up its package and signed state through SignInDays, and
 * onReward sends the sign-in. After a success SetInfo runs again for the same day, so the button
 * gives way to the mark.
 */
#include "QXActivitySignRewardCell.h"

#include "NetWorker.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "RewardTables.h"
#include "SignInDays.h"

REGISTER_CLASS(QXActivitySignRewardCell, "QXActivitySignRewardCell.ccbi");

namespace {

constexpr int kTextWeeklyDay = 413;

}  // namespace

engine::Ref<QXActivitySignRewardCell> QXActivitySignRewardCell::CreateCell(uint32_t day) {
    const auto cell = LoadLayout<QXActivitySignRewardCell>();
    if (cell) cell->SetInfo(day);
    return cell;
}

void QXActivitySignRewardCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pBody", m_pBody);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pRewardCard", m_pRewardCard);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pRewardName", m_pRewardName);
    layout.member("m_pFinishFlag", m_pFinishFlag);
    layout.handler("onReward", &QXActivitySignRewardCell::onReward);
}

void QXActivitySignRewardCell::SetInfo(uint32_t day) {
    m_day = day;
    const GiftPackageRecord* package = SignInDays::PackageOf(day);
    m_pBody->setVisible(package != nullptr);
    // A day without a package hides the whole body and leaves the widgets inside it unset.
    if (!package) return;
    m_pDesc->setString(package->name);
    // Only the first item of the package gets a card; an empty package passes 0.
    m_pRewardCard->SetCard(package->contents.empty() ? 0 : package->contents.front().template_id);
    m_pRewardCard->SetDelegate(this);
    const bool isSigned = SignInDays::IsSigned(day);
    m_pButton->setVisible(!isSigned);
    // An unsigned day keeps its button visible, but it can be pressed only on the day that is to
    // be signed now.
    m_pButton->setEnabled(SignInDays::IsToSignNow(day));
    m_pRewardName->setVisible(!isSigned);
    m_pRewardName->setString(Text2(kTextWeeklyDay, day));
    m_pFinishFlag->setVisible(isSigned);
}

void QXActivitySignRewardCell::onReward() {
    // The request names no day. Only the enabled state of the button ties it to this cell, and a
    // failed reply leaves the cell as it was.
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::DoSignIn), this, [this](int result) {
        if (result == ResultCode::Success) SetInfo(m_day);
    });
}
