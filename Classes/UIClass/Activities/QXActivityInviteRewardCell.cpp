/*
 * Shows one row of the invite table: the friends it needs, its two reward cards and a claim
 * button. SetInfo draws all of it from the tables and the shared invite state, and onReward marks
 * the claim in that state before calling SetInfo again.
 */
#include "QXActivityInviteRewardCell.h"

#include "ActivityData.h"
#include "ExchangeTables.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "RewardCards.h"
#include "RewardTables.h"

REGISTER_CLASS(QXActivityInviteRewardCell, "QXActivityInviteRewardCell.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTextFriends = 399;
constexpr uint32_t kMaskBits = 32;

/// 0 for a row that the mask has no bit for.
uint32_t ClaimedBit(uint32_t key) {
    // Row 1 has the lowest bit, so key 3 gives 1 << 2 = 4. The range check also keeps the shift
    // below 32, beyond which it would be undefined.
    return key >= 1 && key <= kMaskBits ? uint32_t{1} << (key - 1) : 0;
}

}  // namespace

engine::Ref<QXActivityInviteRewardCell> QXActivityInviteRewardCell::CreateCell(uint32_t key) {
    const auto cell = LoadLayout<QXActivityInviteRewardCell>();
    if (cell) cell->SetInfo(key);
    return cell;
}

void QXActivityInviteRewardCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pRewardCard1", m_pRewardCard1);
    layout.member("m_pRewardCard2", m_pRewardCard2);
    layout.member("m_pButton", m_pButton);
    layout.handler("onReward", &QXActivityInviteRewardCell::onReward);
}

void QXActivityInviteRewardCell::SetInfo(uint32_t key) {
    m_key = key;
    const InviteKeyRecord* row = key <= UINT8_MAX ? QXInviteKeyTable::getInstance()->getData(key) : nullptr;
    const GiftPackageRecord* package = row && row->rewardPackageId <= UINT16_MAX
                                           ? QXGiftPackageTable::getInstance()->getData(row->rewardPackageId)
                                           : nullptr;
    // The whole cell is hidden when the row or its gift package cannot be found, and the labels
    // are then left alone.
    setVisible(package != nullptr);
    if (!package) return;
    m_pDesc->setString(Text2(kTextFriends, row->neededFriends));
    ShowRewards(std::array{m_pRewardCard1, m_pRewardCard2}, package, this);
    const invite_key_info& state = Logic().activity().inviteKey;
    // Enabled and visible are separate: with 3 friends of 5 needed the button shows but is
    // disabled, and once the row's bit is set it disappears.
    m_pButton->setEnabled(state.friends_invited >= row->neededFriends);
    m_pButton->setVisible((state.rewards_claimed & ClaimedBit(key)) == 0);
}

void QXActivityInviteRewardCell::onReward() {
    // Narrowing the key loses nothing, since SetInfo hides a row whose key is above 255.
    AwaitReply(NetWorker::RequestAdoptInvite(static_cast<uint8_t>(m_key)), this, [this](int result) {
        if (result != ResultCode::Success) return;
        // The bit must be set before SetInfo runs, because that reads the mask to decide whether
        // to hide the button.
        Logic().activity().inviteKey.rewards_claimed |= ClaimedBit(m_key);
        SetInfo(m_key);
    });
}
