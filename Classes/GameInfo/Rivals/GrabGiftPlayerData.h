// The gifts that a girl wants, and the players from whom one of them can be grabbed.
#pragma once

#include <cstdint>
#include <vector>

#include "OpponentSupport.h"

namespace QXGame {

enum EGiftPlayerState { kGiftPlayerNotFought, kGiftPlayerBeaten, kGiftPlayerFought };

/// The holders of the current gift, each with how his fight went. The outcomes are the set's own: the cached briefs
/// are shared with every other list, whose next copy of the same player would wipe them.
struct SGiftPlayerInfo {
    void UpdatePlayers(const OpponentList& list);
    void Release();
    EGiftPlayerState GetPlayerState(int index) const;
    void SetPlayerState(int index, EGiftPlayerState state);
    /// Every player is beaten.
    bool IsAllFight() const;

    HeldPlayers players;

private:
    /// By place, as `players`; a place beyond its end is not fought.
    std::vector<EGiftPlayerState> m_states;
};

class GrabGiftPlayerData : public AutoFightState {
public:
    void SetNeedsByMainCard(uint32_t girlTemplateId);
    /// Makes that gift the current one. Another gift drops the holders of the last, who hold nothing of it.
    void SetCurrentGift(uint32_t giftId);
    /// Makes the wanted gift at that index the current one and asks who holds it. True when the request was sent.
    bool RequestOpponentForGift(int index, bool refresh);
    /// Null unless that is the current gift.
    SGiftPlayerInfo* GetOpponentInfoForGift(uint32_t giftId);
    void UpdateData(const OpponentList& list) { m_opponents.UpdatePlayers(list); }
    void Clean();

    uint32_t mainCard = 0;
    std::vector<card_num_info> wantedGifts;
    uint32_t currentGift = 0;      ///< Changed through `SetCurrentGift`.
    uint32_t extraRewardCard = 0;  ///< Won on top of the gift; 0 for none.

private:
    SGiftPlayerInfo m_opponents;
};

}  // namespace QXGame
