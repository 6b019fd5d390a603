// The bars: strangers picked from the other players of the server, the enemies who flirted with the player's girls,
// a fight for a point of strength that pays by the bar, and a try at taking the beaten player's girl home.

#include "Bar.h"

#include <algorithm>
#include <set>

#include "CardTables.h"
#include "Chat.h"
#include "ChatRecords.h"
#include "DayMissions.h"
#include "Duels.h"
#include "Feature.h"
#include "GirlRecords.h"
#include "GirlTables.h"
#include "OthersDoings.h"
#include "Population.h"
#include "QXCardType.h"
#include "QXCommonConfigTable.h"
#include "Relations.h"
#include "RoleRecords.h"
#include "SocialRecords.h"

namespace server {
namespace {

/// The strangers of a bar come from this many of the nearest in worth, a page at a time, so that fights are fair.
constexpr size_t kStrangerPool = 24;
constexpr size_t kPage = opponent_list_req::kFullPage;
constexpr uint32_t kRefreshSeconds = 300;
constexpr uint32_t kPercent = 100;
constexpr uint32_t kClearlyBelowPercent = 90;
constexpr uint32_t kUsualFindChance = 20;
constexpr uint32_t kMostGlamourGain = 3;
constexpr uint32_t kFlirtStrength = 1;

enum EventKind : uint8_t { kGiftRobbed = 128, kFlirted = 147, kFlirtRepelled = 148, kGlamourGained = 154 };
/// The reward slot of a card found in a flirt fight.
constexpr uint8_t kFoundCardReward = 4;

enum class Staged : uint8_t { Luck = 0, Succeeds = 1, Fails = 2 };

struct Flirting {
    static constexpr auto kName = "flirting";
    uint8_t bar = 0;         ///< 0 outside the bars.
    uint8_t offeredBar = 0;  ///< Whose strangers `offered` holds.
    uint32_t refreshReadyAt = 0;
    uint32_t nextPage = 0;
    std::set<uint32_t> offered;
    uint32_t wonGirl = 0;  ///< Of the last player beaten, until a seduce is tried.
    /// What rivals did to the player, as saves before Relations.h kept it; read, never written.
    std::map<uint32_t, uint8_t> rivals;
    uint32_t findChance = kUsualFindChance;
    uint8_t nextSeduce = 0;  ///< A Staged.
    WIRE_FIELDS(bar, offeredBar, refreshReadyAt, nextPage, offered, wonGirl, rivals, findChance, nextSeduce)
};

/// Kept apart from the bar's own state, so that saves made before it still read.
struct FlirtStreak {
    static constexpr auto kName = "flirt streak";
    uint32_t wins = 0;
    WIRE_FIELDS(wins)
};

Flirting& inBar(Player& player) {
    Flirting& flirting = player.state<Flirting>();
    require(flirting.bar != 0, ResultCode::NoSuchTarget);
    return flirting;
}

opponent_brief_info briefFor(Player& player, uint32_t otherId) {
    opponent_brief_info brief = briefOf(player.world().player(otherId));
    const auto& rivals = player.state<Flirting>().rivals;
    const auto rival = rivals.find(otherId);
    brief.relation_flags = deedsOf(player, otherId) | (rival == rivals.end() ? 0 : rival->second);
    return brief;
}

std::vector<uint32_t> strangerPool(Player& player) {
    World& world = player.world();
    std::vector<uint32_t> pool;
    for (const uint32_t id : playersNearWorth(world, serverOf(player), worthOf(player), 2 * kStrangerPool, player.id()))
        if (world.isComputerRun(id) && pool.size() < kStrangerPool) pool.push_back(id);
    return pool;
}

/// The first of a list stands in the bar's first place, where the hand of the first lesson points while the guide says
/// to try one worth less than oneself. One clearly below goes there, so that the try is won: the strongest of those
/// worth at most nine tenths of the player; without one, the weakest of the page.
void leadWithOneBelow(Player& player, std::vector<uint32_t>& page) {
    const uint64_t clearlyBelow = uint64_t{worthOf(player)} * kClearlyBelowPercent / kPercent;
    const auto worth = [&](uint32_t id) { return worthOf(player.world().player(id)); };
    auto first = std::ranges::min_element(page, {}, worth);
    for (auto it = page.begin(); it != page.end(); ++it)
        if (worth(*it) <= clearlyBelow && (worth(*first) > clearlyBelow || worth(*it) > worth(*first))) first = it;
    if (first != page.end()) std::rotate(page.begin(), first, std::next(first));
}

// ---- Entering and leaving ----

void enterBar(Player& player, uint8_t bar) {
    require(QXMolestRewardTable::getInstance()->getData(bar) != nullptr, ResultCode::NoSuchTarget);
    require(bar <= player.role().getStar(), ResultCode::BarStarTooLow);
    Flirting& flirting = player.state<Flirting>();
    if (flirting.offeredBar != bar) {
        flirting.offered.clear();
        flirting.nextPage = 0;
        flirting.offeredBar = bar;
    }
    flirting.bar = bar;
}

void leaveBar(Player& player, uint8_t /*bar*/) {
    player.state<Flirting>().bar = 0;
}

// ---- The lists ----

/// A refresh within the cooldown costs diamonds; any other list is free. The values are the diamonds and the
/// seconds until the next free refresh.
OpponentList listStrangers(Player& player, const opponent_list_req& request) {
    Flirting& flirting = inBar(player);
    if (request.wanted == opponent_list_req::kRefresh) {
        if (now() < flirting.refreshReadyAt)
            player.spend(CostTypeEnum::Diamonds,
                         QXCommonConfigTable::getInstance()->getDValue(Setting::FlirtRefreshPrice));
        flirting.refreshReadyAt = now() + kRefreshSeconds;
    }

    const std::vector<uint32_t> pool = strangerPool(player);
    require(!pool.empty(), ResultCode::NoSuchOpponent);
    if (flirting.nextPage >= pool.size()) flirting.nextPage = 0;
    const size_t end = std::min(pool.size(), flirting.nextPage + kPage);

    std::vector<uint32_t> page(pool.begin() + flirting.nextPage, pool.begin() + static_cast<std::ptrdiff_t>(end));
    leadWithOneBelow(player, page);
    OpponentList list{};
    for (const uint32_t id : page) {
        list.entries.push_back(briefFor(player, id));
        flirting.offered.insert(id);
    }
    flirting.nextPage = static_cast<uint32_t>(end);
    list.values[0] = player.role().getDiamond();
    list.values[1] = flirting.refreshReadyAt > now() ? flirting.refreshReadyAt - now() : 0;
    return list;
}

OpponentList listEnemies(Player& player, const opponent_list_req&) {
    OpponentList list{};
    for (const uint32_t id : relatedTo(player, kRelationEnemy))
        if (list.entries.size() < kPage && player.world().roleExists(id)) list.entries.push_back(briefFor(player, id));
    return list;
}

// ---- The fight ----

void takeGlamour(Player& player) {
    Role& role = player.role();
    const int before = role.GetGlam();
    if (role.AddGlam(static_cast<int>(player.dice().between(1, kMostGlamourGain)), false) == before) return;
    event_info event{.kind = kGlamourGained, .actor_id = player.id(), .flag = 1};
    event.actor_name = player.record().name;
    event.value = static_cast<uint32_t>(role.GetGlam());
    player.push(Cmd::ChatPush, event);
}

/// Now and then a beaten player leaves one of his girl's children behind.
void maybeFindCard(Player& player, uint32_t girlId) {
    Flirting& flirting = player.state<Flirting>();
    const BirthChildRecord* birth = QXBirthChildTable::getInstance()->getData(girlId);
    if (!birth || !player.dice().chance(flirting.findChance, kPercent)) return;
    const uint32_t card = player.dice().drop(birth->dropRules[0]);
    if (card == 0) return;
    player.takeRewards();
    player.grant(card);
    // After the answer: a card that the client owned before replaying the fight could change the replay.
    player.pushAfterReply(Cmd::PVPFightReward, player.reward(kFoundCardReward));
}

void pushTotalsAfterReply(Player& player) {
    Role& role = player.role();
    player.pushAfterReply(Cmd::UpdateRoleData, role_totals{.level = role.getLevel(),
                                                           .experience = role.getExpr(),
                                                           .coins = role.getCoin(),
                                                           .diamonds = role.getDiamond(),
                                                           .energy = role.getEnergy(),
                                                           .strength = role.getStrength(),
                                                           .vip_level = role.getVipLevel()});
}

OpponentFight flirtFight(Player& player, const player_fight_req& request) {
    Flirting& flirting = inBar(player);
    const uint32_t id = request.opponent_id;
    require(request.fight_type == player_fight_req::kFlirtFight && request.kind == player_fight_req::kFlirt,
            ResultCode::WrongPvpResult);
    require(id != player.id() && player.world().roleExists(id), ResultCode::NoSuchOpponent);
    require(flirting.offered.contains(id) || (relationOf(player, id) & kRelationEnemy) != 0,
            ResultCode::NoSuchOpponent);
    const MolestRewardRecord& pay =
        found(QXMolestRewardTable::getInstance()->getData(flirting.bar), ResultCode::NoSuchTarget);

    player.spend(CostTypeEnum::Strength, kFlirtStrength);
    player.announce(TaskDone{kFlirtTask});
    PlayerFight fight = fightPlayer(player, player.world().player(id), player_fight_req::kFlirtFight);
    uint32_t experience = fight.won ? pay.experience : pay.lossExperience;
    if (fight.won) calcExprBySexyValue(static_cast<int8_t>(fight.defender.glamour), experience);
    const uint32_t coins = fight.won ? pay.coins : pay.lossCoins;
    player.role().addExpr(experience);
    player.role().addCoin(coins);

    flirting.wonGirl = fight.won ? fight.defender.wife_template_id : 0;
    uint32_t& streak = player.state<FlirtStreak>().wins;
    streak = fight.won ? streak + 1 : 0;
    if (fight.won) {
        takeGlamour(player);
        maybeFindCard(player, fight.defender.wife_template_id);
    }
    fight.record.experience_won = experience;
    fight.record.coins_won = coins;
    fight.record.new_value = player.role().getStrength();
    pushTotalsAfterReply(player);
    return fight.record;
}

// ---- Taking her home ----

bool seduceSucceeds(Player& player, uint32_t chance) {
    switch (static_cast<Staged>(std::exchange(player.state<Flirting>().nextSeduce, 0))) {
        case Staged::Succeeds: return true;
        case Staged::Fails: return false;
        default: return player.dice().chance(std::min(chance, kPercent), kPercent);
    }
}

seduce_girl_res seduce(Player& player, uint32_t luckPropId) {
    const uint32_t girl = std::exchange(player.state<Flirting>().wonGirl, 0);
    require(girl != 0, ResultCode::NoSuchSeducedGirl);
    uint32_t bonus = 0;
    if (luckPropId != 0) {
        const auto* prop = QXCardTable::getInstance()->getAs<PropCardRecord>(luckPropId);
        require(prop && prop->type == kCardOtherProp, ResultCode::NoSuchProp);
        player.spendItems(luckPropId);
        bonus = prop->value;
    }
    const bool won = seduceSucceeds(player, static_cast<uint32_t>(player.role().GetFortune()) + bonus);
    player.role().SetFortuneGirl(won ? girl : 0);
    return {luckPropId, won ? girl : 0};
}

// ---- What the others do by themselves ----

/// The player hears of a rival's flirt with his girl, who lost him that much glamour; the rival is an enemy from then
/// on.
void tellFlirted(Player& player, Player& rival, int glamourLost) {
    event_info event{.kind = kFlirted, .actor_id = rival.id(), .flag = 1};
    event.target_id = player.id();
    event.actor_name = rival.record().name;
    player.role().AddGlam(-glamourLost, false);
    event.value = static_cast<uint32_t>(player.role().GetGlam());
    noteDeed(player, rival.id(), kFlirtedWithHisGirl);
    player.tell(Cmd::ChatPush, event);
}

/// One of the strangers whom the player would meet in a bar flirts with his girl by the bar's own fight: a win takes
/// glamour from him to the rival, a loss is told as repelled.
void othersFlirt(World& world) {
    others::onEachTarget(world, [&](Player& player) {
        const std::vector<uint32_t> pool = strangerPool(player);
        if (pool.empty()) return;
        Player& rival = world.player(world.dice().pick(pool));
        if (!fightPlayer(rival, player, player_fight_req::kFlirtFight).won)
            return sendEvent(player, kFlirtRepelled, &rival, 0, player.id());
        const int before = rival.role().GetGlam();
        const int gained = rival.role().AddGlam(static_cast<int>(world.dice().between(1, kMostGlamourGain)), false);
        tellFlirted(player, rival, std::max(gained - before, 1));
    });
}

// ---- Staging ----

/// A computer-run player flirts with the player's girl or grabs one of his gifts: the news tells of it, and he is
/// an enemy from then on.
void stageRival(Player& player, Words& words) {
    const uint32_t id = words.number();
    Player& rival = player.world().player(id);
    require(id != player.id(), ResultCode::NoSuchOpponent);
    if (words.take("flirt")) return tellFlirted(player, rival, 0);
    require(words.take("grab"), ResultCode::Unknown);
    const uint32_t gift = words.number();
    require(QXCardTable::getInstance()->getData(gift) != nullptr, ResultCode::NoSuchCard);
    if (player.role().getLeftSCardNum(gift) > 0) player.spendItems(gift);
    event_info event{.kind = kGiftRobbed, .actor_id = id, .flag = 1, .value = gift};
    event.target_id = player.id();
    event.actor_name = rival.record().name;
    noteDeed(player, id, kTookHisGift);
    player.tell(Cmd::ChatPush, event);
}

void stageFinds(Player& player, Words& words) {
    player.state<Flirting>().findChance = words.number(kPercent);
}

void stageSeduce(Player& player, Words& words) {
    Staged next = Staged::Luck;
    if (words.take("succeeds"))
        next = Staged::Succeeds;
    else if (words.take("fails"))
        next = Staged::Fails;
    else
        throw Words::Misuse{};
    player.state<Flirting>().nextSeduce = static_cast<uint8_t>(next);
}

const Feature bar([](Routes& routes) {
    routes.request(Cmd::EnterBar, enterBar);
    routes.request(Cmd::LeaveBar, leaveBar);
    routes.request(Cmd::FlirtStrangers, listStrangers);
    routes.request(Cmd::FlirtEnemies, listEnemies);
    routes.request(Cmd::FlirtFight, flirtFight);
    routes.request(Cmd::SeduceGirl, seduce);
    routes.othersEvery("others flirt", others::kFlirtWithHisGirlsEvery, othersFlirt);
    routes.word("rival", "ID flirt|grab TEMPLATE", stageRival);
    routes.word("flirt-finds", "PERCENT", stageFinds);
    routes.word("seduce", "succeeds|fails", stageSeduce);
});

}  // namespace

uint32_t flirtWinStreak(Player& player) {
    return player.state<FlirtStreak>().wins;
}

}  // namespace server
