/*
 * Keeps the running state of the tyrant battle from the server's messages. Entering a scene clears
 * the previous one and takes over its first report; later reports replace both camps, while single
 * hits are queued and lower the life in between. Rewards go straight to the role and into the
 * totals, which outlive a scene. Screens learn of news through the `changes` bits. `camp` must be
 * set before reports, hits or rewards are read, since it decides which side counts as the own one.
 */
#include "QXBeatRichData.h"

#include <algorithm>

#include "ActivityTables.h"
#include "ChatData.h"
#include "FightTables.h"
#include "Format.h"
#include "GameInfoCenter.h"
#include "Markup.h"
#include "PlayerInfoManager.h"
#include "Proportion.h"
#include "Role.h"
#include "ScriptTables.h"
#include "TemplateIds.h"
#include "engine/Log.h"

namespace QXGame {
namespace {

constexpr size_t kMaxHits = 10;
constexpr uint32_t kHitCooldown = 125;

enum Notice : uint16_t { kAllyJoined = 1014, kRivalJoined = 1015, kAllyHit = 1016, kRivalHit = 1017 };

// The player is registered under the plain name, but the chat line gets an escaped one, so that
// markup characters in a name are not interpreted.
void AnnouncePlayer(EMsgType channel, Notice notice, uint32_t roleId, const RoleName& name) {
    PlayerInfoManager::GetSigleton().AddPlayer(roleId, name.view());
    const char* format = QXNoticeTable::getInstance()->getDesc(notice);
    Center().chat().PushMsg(channel, Utility::Format(format, roleId, Utility::EscapeMarkup(name.view())));
}

// Slots with role id 0 are empty and left out. Members with equal shares keep the report's order.
STyrantScene::Camp ReadCamp(const interchange_report& report, int index) {
    STyrantScene::Camp camp{static_cast<float>(report.camp_damage[index]), {}};
    for (const partner_info& member : report.members[index])
        if (member.role_id != 0) camp.members.push_back(member);
    std::ranges::stable_sort(camp.members, {}, [](const partner_info& member) { return member.share; });
    return camp;
}

}  // namespace

void QXBeatRichData::ResetData(bool all) {
    // Assigning through the base resets the scene's fields only; `running`, `tyrantIndex` and
    // `briefs` survive.
    static_cast<STyrantScene&>(*this) = {};
    popUp = false;
    if (!all) return;
    cooldown = {};
    totalCoins = totalExperience = 0;
    allCards.clear();
}

void QXBeatRichData::UpdateTime() {
    countdown.Update();
    cooldown.Update();
}

void QXBeatRichData::ProcessActivityState(const interchange_tyrant_state& state) {
    running = state.open != 0;
    countdown.Start(state.seconds_left);
    // If no tyrant is being fought, the search stops at the array's end and the index is the
    // array's length.
    const uint8_t* fought = std::ranges::find(state.tyrant_states, interchange_tyrant_state::kBeingFought);
    tyrantIndex = running ? fought - state.tyrant_states : kNoTyrant;
}

void QXBeatRichData::UpdateData(const interchange_enter_scene_res& scene) {
    // Has to come first, as it would wipe everything set below.
    ResetData(false);
    camp = scene.camp;
    totalLife = scene.total_life;
    // Set ahead of the report, so that the call at the end sees no change of tyrant and keeps the
    // total life the server sent.
    tyrantIndex = scene.report.tyrant_index;
    // 250 damage out of a life of 1000 gives 25; a life of 0 would divide by zero.
    ownShare = totalLife == 0 ? 0 : static_cast<float>(scene.own_damage) * kPercent / static_cast<float>(totalLife);
    countdown.Start(scene.seconds_left);

    TyrantInfo tyrant;
    // The table returns 0 on success. Without a row the base rewards stay at the 0 that the reset
    // left.
    if (QXFightTyrantTable::getInstance()->getTyrantInfo(TyrantTypeEnum{scene.report.tyrant_index}, tyrant) == 0) {
        baseCoins = tyrant.hitRewards.front();
        baseExperience = tyrant.hitRewards.back();
    }
    UpdateData(scene.report);
}

void QXBeatRichData::UpdateData(const interchange_report& report) {
    // After a fall the report names the next tyrant, whose life is not the fallen one's.
    if (report.tyrant_index != tyrantIndex && totalLife != 0) totalLife = LifeOf(report.tyrant_index);
    tyrantIndex = report.tyrant_index;
    players = report.players;
    lifeLeft = report.life_left;
    // The report lists the camps by number, so camp 1 reads index 1 as its own and index 0 as the
    // other.
    ownCamp = ReadCamp(report, camp == 0 ? 0 : 1);
    otherCamp = ReadCamp(report, camp == 0 ? 1 : 0);
    // Contains the kHit bit as well (3 = 2 + 1), so a hit that follows leaves the value at 3.
    changes = kReport;
}

void QXBeatRichData::AddFightInfo(const interchange_fight_notify& hit) {
    if (hit.announce && hit.damage != 0)
        AnnouncePlayer(EMsgType::World, hit.camp == camp ? kAllyHit : kRivalHit, hit.role_id, hit.name);
    // Makes room before adding: with ten hits waiting, the eleventh pushes out the oldest.
    if (hits.size() >= kMaxHits) hits.pop_front();
    hits.push_back(hit);
    lifeLeft = hit.life_left;
    changes |= kHit;
    // The damage of the latest own hit, not a sum.
    if (hit.role_id == Role::getInstance()->GetRoleID()) ownDamage = hit.damage;
}

void QXBeatRichData::OnPlayerJoined(const interchange_join_notify& player) {
    if (player.role_id == Role::getInstance()->GetRoleID()) return;
    AnnouncePlayer(EMsgType::System, player.camp == camp ? kAllyJoined : kRivalJoined, player.role_id, player.name);
}

bool QXBeatRichData::ProcessFightRes(const interchange_fight_res& reply) {
    Role& role = *Role::getInstance();
    role.setDiamond(reply.diamonds);
    ownShare = reply.share;
    if (!instantHit) cooldown.Start(kHitCooldown);

    role.fightRecord().wonCards.clear();
    const fight_monster_out fight{kNoVerdict, reply.seed, reply.monster_id, 0, 0};
    const uint32_t fightType = QXFightTyrantTable::getInstance()->getFightType();
    return role.BuildMonsterFight(fightType, reply.monster_id, &fight, nullptr);
}

// A personal reward is always credited, a camp reward only if it names the own camp. Any camp
// reward ends the battle, even one for the other side, which then leaves `ownCampWon` false.
void QXBeatRichData::ProcessReward(const interchange_reward& reward) {
    Role& role = *Role::getInstance();
    const bool personal = reward.camp == interchange_reward::kPersonal;
    if (personal || reward.camp == camp) {
        lastExperience = reward.experience;
        lastCoins = reward.coins;
        role.addExpr(lastExperience);
        role.addCoin(lastCoins);
        totalExperience += lastExperience;
        totalCoins += lastCoins;
    }
    if (!personal) {
        battleOver = true;
        ownCampWon = reward.camp == camp;
        resultRanking = ownCamp.members;
    }

    const uint32_t card = reward.card_template_id;
    // Judged by the card's owner alone, apart from the coins and experience above.
    if (card == 0 || reward.card_owner_id != role.GetRoleID()) return;
    sceneCards.push_back(card);
    allCards.push_back(card);
    if (!personal) campRewardCard = card;
}

// Takes last-hit rewards only; others leave the data untouched. `lastHitCards` is replaced, while
// `allCards` keeps growing.
void QXBeatRichData::ProcessReward(const CommonReward& reward, bool lastHit) {
    if (!ENGINE_CHECK(lastHit)) return;
    lastHitCards = TemplateIdsOf(reward.entries);
    allCards.insert(allCards.end(), lastHitCards.begin(), lastHitCards.end());
}

uint32_t QXBeatRichData::LifeOf(uint8_t index) {
    TyrantInfo tyrant;
    if (QXFightTyrantTable::getInstance()->getTyrantInfo(TyrantTypeEnum{index}, tyrant) != 0) return 0;
    const MonsterRecord* monster = QXMonsterTable::getInstance()->getData(tyrant.showId);
    return monster ? static_cast<uint32_t>(monster->fight.hp.a_max) : 0;
}

const opponent_brief_info* QXBeatRichData::GetTyrantBrief(uint32_t index) const {
    // The briefs are stored in reverse: index 0 reads the last entry. The bound also keeps the
    // subtraction from wrapping.
    return index < kTyrantCount ? &briefs.tyrants[kTyrantCount - 1 - index] : nullptr;
}

}  // namespace QXGame
