// The tyrant event: two camps of players take turns to hit a shared boss.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "Countdown.h"
#include "FightEventRecords.h"

namespace QXGame {

/// What holds for one visit to the tyrant's scene.
struct STyrantScene {
    enum Change : uint32_t { kNone = 0, kHit = 1, kReport = 3 };

    struct Camp {
        float damage = 0;
        std::vector<partner_info> members;  ///< By rising share: the best comes last.
    };

    uint8_t camp = 0;
    Countdown countdown;
    uint32_t totalLife = 0;
    uint32_t lifeLeft = 0;
    uint32_t baseCoins = 0;
    uint32_t baseExperience = 0;
    float ownShare = 0;  ///< Percent.
    uint32_t players = 0;
    bool instantHit = false;  ///< The hit that is out was paid for, and starts no cooldown.
    Camp ownCamp;
    Camp otherCamp;
    std::deque<interchange_fight_notify> hits;  ///< Not shown yet, oldest first.
    uint32_t changes = kNone;
    bool battleOver = false;

    std::vector<uint32_t> sceneCards;
    std::vector<uint32_t> lastHitCards;
    uint32_t lastCoins = 0;
    uint32_t lastExperience = 0;
    uint32_t ownDamage = 0;
    uint32_t campRewardCard = 0;
    /// Whether the last camp reward went to the own camp.
    bool ownCampWon = false;
    /// The own camp's ranking when the camps' result came: the next tyrant's report follows it at once.
    std::vector<partner_info> resultRanking;
};

class QXBeatRichData : public STyrantScene {
public:
    static constexpr uint8_t kNoTyrant = kTyrantCount;

    /// Clears the scene, and with `all` the cooldown and what was won in the whole event.
    void ResetData(bool all);
    void UpdateTime();

    void ProcessActivityState(const interchange_tyrant_state& state);
    void UpdateData(const interchange_enter_scene_res& scene);
    void UpdateData(const interchange_report& report);
    void AddFightInfo(const interchange_fight_notify& hit);
    void OnPlayerJoined(const interchange_join_notify& player);

    /// False when the fight could not be built.
    bool ProcessFightRes(const interchange_fight_res& reply);
    void ProcessReward(const interchange_reward& reward);
    void ProcessReward(const CommonReward& reward, bool lastHit);

    /// The whole life of that tyrant, as the tables give it; 0 for none.
    static uint32_t LifeOf(uint8_t index);
    /// Role id 0 when that tyrant is the table's monster; null for kNoTyrant.
    const opponent_brief_info* GetTyrantBrief(uint32_t index) const;

    bool running = false;
    uint8_t tyrantIndex = kNoTyrant;
    interchange_tyrant_briefs briefs{};
    bool popUp = false;

    Countdown cooldown;
    uint32_t totalCoins = 0;
    uint32_t totalExperience = 0;
    std::vector<uint32_t> allCards;
};

}  // namespace QXGame
