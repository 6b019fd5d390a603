#include "GrabGiftPlayerData.h"

#include <algorithm>

#include "CardTables.h"
#include "GirlTables.h"
#include "PlayerInfoManager.h"
#include "QXCardType.h"
#include "engine/Log.h"

namespace QXGame {
namespace {

// The outcome is kept in the flags of the player's cached brief.
constexpr uint8_t kFoughtFlag = 0x08;
constexpr uint8_t kBeatenFlag = 0x10;

SPlayerInfo* PlayerAt(const HeldPlayers& players, int index) {
    return index >= 0 && index < std::ssize(players) ? players[index] : nullptr;
}

EGiftPlayerState StateOf(const SPlayerInfo* player) {
    if (!player || !(player->brief.flags & kFoughtFlag)) return kGiftPlayerNotFought;
    return player->brief.flags & kBeatenFlag ? kGiftPlayerBeaten : kGiftPlayerFought;
}

}  // namespace

void SGiftPlayerInfo::UpdatePlayers(const OpponentList& list) {
    Release();
    players = HoldPlayers(list.entries);
}

EGiftPlayerState SGiftPlayerInfo::GetPlayerState(int index) const {
    return StateOf(PlayerAt(players, index));
}

void SGiftPlayerInfo::SetPlayerState(int index, EGiftPlayerState state) {
    SPlayerInfo* player = PlayerAt(players, index);
    if (!player) return;
    if (state == kGiftPlayerBeaten) player->brief.flags |= kFoughtFlag | kBeatenFlag;
    if (state == kGiftPlayerFought) player->brief.flags |= kFoughtFlag;
}

bool SGiftPlayerInfo::IsAllFight() const {
    return std::ranges::all_of(
        players, [](const SPlayerInfo* player) { return !player || StateOf(player) == kGiftPlayerBeaten; });
}

void GrabGiftPlayerData::SetNeedsByMainCard(uint32_t girlTemplateId) {
    mainCard = girlTemplateId;
    wantedGifts.clear();

    const CardRecord* card = QXCardTable::getInstance()->getData(girlTemplateId);
    if (!ENGINE_CHECK(card && QXCardType::isGirlType(card->type))) return;
    if (const GiftRecord* row = QXGirlGiftTable::getInstance()->getData(girlTemplateId))
        std::ranges::copy_if(row->gifts, std::back_inserter(wantedGifts),
                             [](const card_num_info& gift) { return gift.template_id != 0; });
}

void GrabGiftPlayerData::SetCurrentGift(uint32_t giftId) {
    if (giftId == currentGift) return;
    m_opponents.Release();
    currentGift = giftId;
}

SGiftPlayerInfo* GrabGiftPlayerData::GetOpponentInfoForGift(uint32_t giftId) {
    return giftId == currentGift ? &m_opponents : nullptr;
}

void GrabGiftPlayerData::Clean() {
    currentGift = 0;
    extraRewardCard = 0;
    m_opponents.Release();
    EndAutoFight();
}

}  // namespace QXGame
