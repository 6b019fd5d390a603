/*
 * Runs a role's fights against monsters, pays for the outcome, and keeps the stars of each stage
 * in two maps, one for rescues and one for bad men. A fight does not touch the stars: its caller
 * reports them through recordStars, which also grants the card for a stage's first full score.
 * Sweeping relies on those same records, since it is open only to stages with all their stars. The
 * client can ask for the records of either kind, and a staging word can set them directly.
 */
#include "MonsterFights.h"

#include "CampaignRecords.h"
#include "Feature.h"
#include "FightTables.h"
#include "RewardTables.h"

namespace server {
namespace {

constexpr uint8_t kAllStars = 3;
constexpr uint8_t kRewardRescueStars = 15, kRewardBadManStars = 16;

struct Victories {
    static constexpr auto kName = "victories";
    std::map<uint16_t, victory_state> rescues;
    std::map<uint16_t, victory_state> badMen;
    WIRE_FIELDS(rescues, badMen)
};

// Returns the stored map itself, so callers change the player's state through it. A kind other
// than these two is refused.
auto& victoriesOf(Player& player, VictoryTypeEnum kind) {
    require(kind == kRescueVictory || kind == kBadManVictory, ResultCode::NoSuchTask);
    return kind == kRescueVictory ? player.state<Victories>().rescues : player.state<Victories>().badMen;
}

const MonsterRecord& monsterOf(uint32_t id) {
    return found(QXMonsterTable::getInstance()->getData(id), ResultCode::NoPropelEvent);
}

void pay(Player& player, const MonsterRecord::Reward& reward) {
    player.role().addExpr(reward.experience);
    player.role().addCoin(reward.coins);
}

res_victory_info listStars(Player& player, VictoryTypeEnum kind) {
    res_victory_info list;
    for (const auto& [id, stage] : victoriesOf(player, kind)) list.stages.push_back(stage);
    return list;
}

// Overwrites the record, so it can also lower the stars. Three stars count as already rewarded,
// and a later recordStars on that stage then grants no card.
void stageStars(Player& player, Words& words) {
    const VictoryTypeEnum kind = words.take("badman") ? kBadManVictory : kRescueVictory;
    const auto stageId = static_cast<uint16_t>(words.number(UINT16_MAX));
    const auto stars = static_cast<uint8_t>(words.number(kAllStars));
    victoriesOf(player, kind)[stageId] = {stageId, stars, stars == kAllStars};
}

const Feature monsterFights([](Routes& routes) {
    routes.request(Cmd::PassStar, listStars);
    routes.word("stars", "[badman] STAGE N", stageStars);
});

}  // namespace

fight_monster_out fightMonster(Player& player, uint32_t fightType, uint32_t monsterId, const helper_info* helper) {
    fight_monster_out fight{kNoVerdict, player.dice().seed(), monsterId, 0, 0};
    require(player.role().BuildMonsterFight(fightType, monsterId, &fight, helper), ResultCode::NoPropelEvent);

    // Read only after BuildMonsterFight, which has to succeed first; the verdict and winnings are
    // taken from this record.
    const QXGame::SFightInfo& outcome = player.role().fightRecord();
    fight.verdict = outcome.won ? kFightWon : kFightLost;
    fight.experience_won = outcome.experienceWon;
    fight.coins_won = outcome.coinsWon;
    if (outcome.won)
        grantVictoryOver(player, monsterId);
    else
        pay(player, monsterOf(monsterId).loss);
    return fight;
}

void grantVictoryOver(Player& player, uint32_t monsterId) {
    const MonsterRecord& monster = monsterOf(monsterId);
    pay(player, monster.win);
    // A drop with count 3 is drawn three times by its rule, not once and tripled.
    for (const MonsterRecord::Drop& drop : monster.drops)
        for (int draw = 0; draw < drop.count; ++draw) player.grantDrop(drop.ruleId);
}

void recordStars(Player& player, VictoryTypeEnum kind, uint16_t stageId, uint8_t stars) {
    victory_state& stage = victoriesOf(player, kind)[stageId];
    // With 2 stars kept, a result of 3 raises the record and earns the card; a later result of 1
    // leaves it at 3, and the kept reward_taken stops a second card.
    stage = {stageId, std::max(stars, uint8_t{stage.stars}), stage.reward_taken};
    if (stage.stars < kAllStars || stage.reward_taken) return;

    stage.reward_taken = true;
    player.grant(QXVictoryRewardTable::getInstance()->cardOf(kind, stageId));
    player.pushAfterReply(Cmd::PassStarReward,
                          player.reward(kind == kRescueVictory ? kRewardRescueStars : kRewardBadManStars, stageId));
}

void spendSweeps(Player& player, VictoryTypeEnum kind, uint16_t stageId, uint32_t itemId, uint8_t count) {
    require(count > 0, ResultCode::WrongTaskCount);
    // The items are spent only once every check has passed. The winnings of the sweeps are not
    // paid here.
    require(victoriesOf(player, kind)[stageId].stars == kAllStars, ResultCode::SweepNeedsThreeStars);
    require(itemId == kSweepItemId && player.role().getLeftSCardNum(itemId) >= count, ResultCode::NotEnoughSweepCards);
    player.spendItems(itemId, count);
}

}  // namespace server
