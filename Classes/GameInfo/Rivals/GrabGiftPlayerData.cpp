/*
 * Keeps the gifts that the main card wants and the holders of the one gift in play. A list of
 * opponents becomes references into the player cache and, at the same places, the outcome of each
 * fight; both are filled and dropped together. Changing the gift or cleaning up gives the
 * references back, so a player pointer taken from the set must not be kept beyond that.
 */
#include "GrabGiftPlayerData.h"

#include <algorithm>

#include "CardTables.h"
#include "GirlRecords.h"
#include "GirlTables.h"
#include "PlayerInfoManager.h"
#include "QXCardType.h"
#include "engine/Log.h"

namespace QXGame {
namespace {

// A null entry and an index out of range look the same to the callers.
SPlayerInfo* PlayerAt(const HeldPlayers& players, int index) {
    return index >= 0 && index < std::ssize(players) ? players[index] : nullptr;
}

/// As the list tells it: a holder beaten before, though the set was dropped meanwhile, comes back beaten.
EGiftPlayerState ListedState(const opponent_brief_info& holder) {
    if (!(holder.flags & req_oppo_list_grab::kFought)) return kGiftPlayerNotFought;
    return holder.flags & req_oppo_list_grab::kBeaten ? kGiftPlayerBeaten : kGiftPlayerFought;
}

}  // namespace

void SGiftPlayerInfo::UpdatePlayers(const OpponentList& list) {
    // The old references must go back before `players` is overwritten, as the set keeps no other
    // record of them.
    Release();
    players = HoldPlayers(list.entries);
    m_states.clear();
    for (const opponent_brief_info& holder : list.entries) m_states.push_back(ListedState(holder));
}

void SGiftPlayerInfo::Release() {
    ReleasePlayers(players);
    m_states.clear();
}

EGiftPlayerState SGiftPlayerInfo::GetPlayerState(int index) const {
    if (!PlayerAt(players, index) || index >= std::ssize(m_states)) return kGiftPlayerNotFought;
    return m_states[index];
}

void SGiftPlayerInfo::SetPlayerState(int index, EGiftPlayerState state) {
    // Not fought is refused, so an outcome can't be undone here.
    if (!PlayerAt(players, index) || (state != kGiftPlayerBeaten && state != kGiftPlayerFought)) return;
    // `players` is public and may have grown without its states.
    if (m_states.size() < players.size()) m_states.resize(players.size(), kGiftPlayerNotFought);
    // A beaten player stays beaten.
    if (m_states[index] != kGiftPlayerBeaten) m_states[index] = state;
}

bool SGiftPlayerInfo::IsAllFight() const {
    // Null entries don't count, so an empty set is all beaten.
    for (int index = 0; index < std::ssize(players); ++index)
        if (players[index] && GetPlayerState(index) != kGiftPlayerBeaten) return false;
    return true;
}

void GrabGiftPlayerData::SetNeedsByMainCard(uint32_t girlTemplateId) {
    // Both are changed before the check: a card that is no girl leaves no wishes, not those of the
    // last card.
    mainCard = girlTemplateId;
    wantedGifts.clear();

    const CardRecord* card = QXCardTable::getInstance()->getData(girlTemplateId);
    if (!ENGINE_CHECK(card && QXCardType::isGirlType(card->type))) return;
    if (const GiftRecord* row = QXGirlGiftTable::getInstance()->getData(girlTemplateId))
        std::ranges::copy_if(row->gifts, std::back_inserter(wantedGifts),
                             [](const card_num_info& gift) { return gift.template_id != 0; });
}

void GrabGiftPlayerData::SetCurrentGift(uint32_t giftId) {
    // Choosing the same gift again keeps its holders and their outcomes.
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
