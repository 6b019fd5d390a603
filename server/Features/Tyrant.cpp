// The tyrant: twice a day, in the calendar's windows, three tycoons come one after another, and the players of a game
// server, in two camps, hit each until his life is gone. A plain hit then cools down; an instant one costs diamonds.
// Every hit pays a little, the last one more, and the camp that did the more damage shares a reward. The computer-run
// players hit too, on the server's clock, each by his own fight as a player does.

#include <optional>

#include "Activities.h"
#include "ActivityTables.h"
#include "Calendar.h"
#include "DayMissions.h"
#include "Feature.h"
#include "FightEventRecords.h"
#include "FightTables.h"
#include "OthersDoings.h"
#include "Population.h"
#include "QXDropTable.h"

namespace server {
namespace {

/// How long a staged window lasts; the calendar's own last for setting 74's seconds.
constexpr uint32_t kWindowSeconds = 3600;
constexpr uint32_t kCooldownSeconds = 125;
constexpr uint8_t kNoneLeft = kTyrantCount;
constexpr float kPercent = 100;
/// The winning camp's members share this many times a hit's coins; the last hit earns a card.
constexpr uint32_t kCampRewardHits = 10;
constexpr uint32_t kLastHitPrize = 141201;
constexpr uint8_t kRewardLastHit = 7;
/// A player's first hit on each tyrant, and the best of the winning camp, win a card of these event prizes.
constexpr uint32_t kPresentRule = 61;
/// The first tyrants of a window are the richest of the computer-run players; the last is the table's own.
constexpr uint8_t kTycoonsFromOthers = 2;

struct Tyrants {
    uint32_t openUntil = 0;  ///< 0 while closed.
    uint32_t nextOpen = 0;
    uint8_t current = kNoneLeft;
    uint32_t totalLife = 0;
    uint32_t lifeLeft = 0;
    std::map<uint32_t, uint8_t> camps;
    std::map<uint32_t, uint32_t> damage;  ///< Against the current tyrant.
    std::vector<uint32_t> campDamage{0, 0};
    std::set<uint32_t> inScene;
    std::map<uint32_t, uint32_t> cooledAt;
    std::vector<uint32_t> tycoons;  ///< Who comes as each tyrant, from the first; 0 for the table's.
    WIRE_FIELDS(openUntil, nextOpen, current, totalLife, lifeLeft, camps, damage, campDamage, inScene, cooledAt,
                tycoons)
};

const TyrantRecord* tyrantRow() {
    return QXFightTyrantTable::getInstance()->getData(QXFightTyrantTable::kRow);
}

/// The calendar's window after the one under way, or the next to come.
uint32_t nextWindow() {
    const uint32_t time = now();
    const Window run = calendar::tyrant(time);
    return run.runsAt(time) ? calendar::tyrant(run.closes).opens : run.opens;
}

uint32_t lifeOf(uint8_t index) {
    const TyrantRecord* row = tyrantRow();
    if (!row || index >= kTyrantCount) return 0;
    const MonsterRecord* monster = QXMonsterTable::getInstance()->getData(row->tyrants[index].showId);
    return monster ? monster->fight.hp.a_max : 0;
}

void meetTyrant(Tyrants& event, uint8_t index) {
    event.current = index;
    event.totalLife = event.lifeLeft = lifeOf(index);
    event.damage.clear();
    event.campDamage = {0, 0};
}

/// Nobody is in the scene of a new window until he enters it.
void open(Tyrants& event, uint32_t until) {
    event = {until, 0, kNoneLeft, 0, 0, {}, {}, {0, 0}, {}, {}, {}};
    meetTyrant(event, 0);
}

std::string keyOf(uint32_t serverId) {
    return "tyrants " + std::to_string(serverId);
}

/// The richest of the computer-run players come as the first tyrants of the window.
void comeAsTycoons(World& world, uint32_t serverId, Tyrants& event) {
    std::vector<uint32_t> others = computerRunPlayers(world, serverId);
    const auto richer = [&](uint32_t id) { return worthOf(world.player(id)); };
    std::ranges::sort(others, std::greater{}, richer);
    event.tycoons.assign(kTyrantCount, 0);
    for (size_t index = 0; index < std::min<size_t>(kTycoonsFromOthers, others.size()); ++index)
        event.tycoons[index] = others[index];
}

/// Brought up to now: a window that has passed closes, and one that has come opens.
Tyrants& tyrantsOf(World& world, uint32_t serverId) {
    Tyrants& event = world.state<Tyrants>(keyOf(serverId));
    if (event.openUntil != 0 && now() >= event.openUntil) {
        event.openUntil = 0;
        event.nextOpen = nextWindow();
    }
    // The first look counts the window under way, so that one who comes after its opening still meets it.
    if (event.openUntil == 0 && event.nextOpen == 0) event.nextOpen = calendar::tyrant(now()).opens;
    if (event.openUntil == 0 && now() >= event.nextOpen) {
        if (const Window run = calendar::tyrant(now()); run.runsAt(now())) {
            open(event, run.closes);
            comeAsTycoons(world, serverId, event);
        } else {
            event.nextOpen = run.opens;
        }
    }
    return event;
}

Tyrants& tyrantsOf(Player& player) {
    return tyrantsOf(player.world(), serverOf(player));
}

float shareOf(const Tyrants& event, uint32_t damage) {
    return event.totalLife == 0 ? 0 : static_cast<float>(damage) * kPercent / static_cast<float>(event.totalLife);
}

/// Those in the scene, and the computer-run players who hit the tyrant of now.
uint32_t playersIn(World& world, const Tyrants& event) {
    const auto othersIn = std::ranges::count_if(event.damage, [&](const auto& member) {
        return world.isComputerRun(member.first) && !event.inScene.contains(member.first);
    });
    return static_cast<uint32_t>(event.inScene.size() + othersIn);
}

/// A card of the event prizes for the player, granted and pushed as his present.
uint32_t givePresent(Player& player) {
    std::vector<uint32_t> cards;
    QXDropTable::getInstance()->getDropCardIds(kPresentRule, cards);
    if (cards.empty()) return 0;
    const one_prop_reward present = player.roll(player.dice().pick(cards));
    player.grantRolled(present);
    player.takeRewards();
    player.push(Cmd::TyrantPresent, present);
    return present.template_id;
}

/// A player who is in the scene, or a computer-run player, who hits on the server's clock and never enters it.
bool isThere(World& world, const Tyrants& event, uint32_t roleId) {
    return event.inScene.contains(roleId) || (world.roleExists(roleId) && world.isComputerRun(roleId));
}

/// The best of the winning camp who is still there wins a card, whoever he is: a computer-run player who did the most
/// takes it as a player would, and one who has left takes nothing, as he takes no coins. Every member hears whose it
/// is.
void campCard(World& world, const Tyrants& event, interchange_reward& reward) {
    uint32_t best = 0, most = 0;
    for (const auto& [roleId, damage] : event.damage) {
        if (damage <= most || !event.camps.contains(roleId) || event.camps.at(roleId) != reward.camp) continue;
        if (!isThere(world, event, roleId)) continue;
        best = roleId;
        most = damage;
    }
    if (best == 0 || !world.roleExists(best)) return;
    reward.card_owner_id = best;
    reward.card_template_id = givePresent(world.player(best));
}

interchange_report reportOf(World& world, const Tyrants& event) {
    interchange_report report{};
    report.tyrant_index = event.current;
    report.players = playersIn(world, event);
    report.life_left = event.lifeLeft;
    for (int camp = 0; camp < kCampCount; ++camp) {
        std::vector<std::pair<uint32_t, uint32_t>> members;
        for (const auto& [roleId, damage] : event.damage)
            if (event.camps.contains(roleId) && event.camps.at(roleId) == camp) members.emplace_back(damage, roleId);
        std::ranges::sort(members, std::greater{});
        for (size_t place = 0; place < members.size() && place < interchange_report::kListed; ++place) {
            partner_info& member = report.members[camp][place];
            member.role_id = members[place].second;
            member.name = world.player(member.role_id).record().name;
            member.share = shareOf(event, members[place].first);
        }
        report.camp_damage[camp] = event.campDamage[camp];
    }
    return report;
}

/// Every one who watches hears it.
template <class Record>
void tellScene(World& world, const Tyrants& event, Cmd command, const Record& record) {
    for (const uint32_t roleId : event.inScene)
        if (world.roleExists(roleId)) world.player(roleId).push(command, record);
}

uint8_t campOf(Tyrants& event, uint32_t roleId) {
    if (const auto known = event.camps.find(roleId); known != event.camps.end()) return known->second;
    const auto first = std::ranges::count(event.camps, uint8_t{0}, &std::pair<const uint32_t, uint8_t>::second);
    const auto second = static_cast<long>(event.camps.size()) - first;
    return event.camps[roleId] = first <= second ? 0 : 1;
}

/// The tyrant's life is gone: the camp that did the more pays those of its members who hit him, and the next comes.
void fell(World& world, Tyrants& event) {
    const uint8_t winner = event.campDamage[1] > event.campDamage[0] ? 1 : 0;
    const TyrantInfo& tyrant = tyrantRow()->tyrants[event.current];
    interchange_reward reward{};
    reward.camp = winner;
    reward.coins = tyrant.hitRewards.front() * kCampRewardHits;
    reward.experience = tyrant.hitRewards.back() * kCampRewardHits;
    campCard(world, event, reward);
    for (const uint32_t roleId : event.inScene) {
        const auto dealt = event.damage.find(roleId);  // entering the scene lists a role with nothing dealt
        if (!world.roleExists(roleId) || dealt == event.damage.end() || dealt->second == 0) continue;
        Player& member = world.player(roleId);
        if (campOf(event, roleId) == winner) {
            member.role().addCoin(reward.coins);
            member.role().addExpr(reward.experience);
        }
        member.push(Cmd::TyrantReward, reward);
    }
    meetTyrant(event, static_cast<uint8_t>(event.current + 1));
    tellScene(world, event, Cmd::TyrantReport, reportOf(world, event));
}

/// Takes that much of the tyrant's life and tells the scene. True when it fell.
bool hit(World& world, Tyrants& event, uint32_t roleId, const RoleName& name, uint32_t damage, bool announce) {
    damage = std::min(damage, event.lifeLeft);
    event.lifeLeft -= damage;
    event.damage[roleId] += damage;
    const uint8_t camp = campOf(event, roleId);
    event.campDamage[camp] += damage;
    tellScene(world, event, Cmd::TyrantFightNotify,
              interchange_fight_notify{announce, camp, roleId, damage, event.lifeLeft, name});
    tellScene(world, event, Cmd::TyrantReport, reportOf(world, event));
    return event.lifeLeft == 0;
}

/// A hit is a fight against the tyrant, played from the seed: what the fight took of his life is what it dealt.
std::optional<uint32_t> fightTyrant(Player& hitter, const TyrantInfo& tyrant, uint32_t seed) {
    const fight_monster_out asked{kNoVerdict, seed, tyrant.showId, 0, 0};
    if (!hitter.role().BuildMonsterFight(tyrantRow()->fightType, tyrant.showId, &asked, nullptr)) return std::nullopt;
    const QXGame::SFightInfo& fight = hitter.role().fightRecord();
    return static_cast<uint32_t>(std::max(fight.other.totalHp - static_cast<int32_t>(fight.otherHpLeft), 0));
}

interchange_tyrant_state activityState(Player& player) {
    const Tyrants& event = tyrantsOf(player);
    interchange_tyrant_state state{};
    state.open = event.openUntil != 0;
    const uint32_t until = state.open ? event.openUntil : event.nextOpen;
    state.seconds_left = std::max<uint32_t>(until > now() ? until - now() : 0, 1);
    if (state.open && event.current < kTyrantCount)
        state.tyrant_states[event.current] = interchange_tyrant_state::kBeingFought;
    return state;
}

Tyrants& openTyrants(Player& player) {
    Tyrants& event = tyrantsOf(player);
    require(event.openUntil != 0, ResultCode::TyrantEventClosed);
    require(event.current < kTyrantCount, ResultCode::TyrantsGone);
    require(tyrantRow() != nullptr, ResultCode::NoTyrantRecord);
    return event;
}

interchange_enter_scene_res enterScene(Player& player) {
    Tyrants& event = openTyrants(player);
    const uint8_t camp = campOf(event, player.id());
    if (event.inScene.insert(player.id()).second)
        tellScene(player.world(), event, Cmd::TyrantPlayerJoin,
                  interchange_join_notify{camp, player.id(), player.record().name});
    return {camp, event.totalLife, event.damage[player.id()], event.openUntil - now(), reportOf(player.world(), event)};
}

void leaveScene(Player& player) {
    tyrantsOf(player).inScene.erase(player.id());
}

/// A role that is out of the game watches no more; it comes back only by entering the scene again.
void leaveWithTheGame(Player& player, const LeftGame&) {
    player.world().state<Tyrants>(keyOf(serverOf(player))).inScene.erase(player.id());
}

/// Tyrant g is the record 2 - g; a player's has his role id, the table's none.
interchange_tyrant_briefs tyrantBriefs(Player& player) {
    const Tyrants& event = tyrantsOf(player);
    interchange_tyrant_briefs briefs{};
    for (size_t index = 0; index < std::min<size_t>(event.tycoons.size(), kTyrantCount); ++index)
        if (const uint32_t id = event.tycoons[index]; id != 0 && player.world().roleExists(id))
            briefs.tyrants[kTyrantCount - 1 - index] = briefOf(player.world().player(id));
    return briefs;
}

interchange_fight_res hitTyrant(Player& player, uint8_t instant) {
    Tyrants& event = openTyrants(player);
    require(event.inScene.contains(player.id()), ResultCode::RoleNotInScene);
    const TyrantInfo& tyrant = tyrantRow()->tyrants[event.current];
    uint32_t& cooledAt = event.cooledAt[player.id()];
    if (instant)
        player.spend(CostTypeEnum::Diamonds, tyrant.instantHitPrice);
    else
        require(now() >= cooledAt, ResultCode::AttackCoolingDown);

    const uint32_t seed = player.dice().seed();
    const std::optional<uint32_t> fought = fightTyrant(player, tyrant, seed);
    require(fought.has_value(), ResultCode::NoTyrantRecord);
    const uint32_t dealt = *fought;
    if (!instant) cooledAt = now() + kCooldownSeconds;
    player.announce(TaskDone{kTyrantTask});

    player.role().addCoin(tyrant.hitRewards.front());
    player.role().addExpr(tyrant.hitRewards.back());
    interchange_reward personal{};
    personal.camp = interchange_reward::kPersonal;
    personal.coins = tyrant.hitRewards.front();
    personal.experience = tyrant.hitRewards.back();

    if (event.damage[player.id()] == 0 && dealt > 0) {
        personal.card_owner_id = player.id();
        personal.card_template_id = givePresent(player);
    }

    World& world = player.world();
    const bool killed = hit(world, event, player.id(), player.record().name, dealt, true);
    const float share = shareOf(event, event.damage[player.id()]);
    player.pushAfterReply(Cmd::TyrantReward, personal);
    if (killed) {
        player.grant(kLastHitPrize);
        player.pushAfterReply(Cmd::TyrantLastBeatReward, player.reward(kRewardLastHit, tyrant.showId));
        fell(world, event);
    }
    return {{}, tyrant.showId, seed, player.role().getDiamond(), 0, share};
}

/// A computer-run player of the server hits the current tyrant by his own fight, or with `all` takes what is left of
/// his life.
void othersHit(World& world, uint32_t serverId, bool all = false) {
    Tyrants& event = tyrantsOf(world, serverId);
    if (event.openUntil == 0 || event.current >= kTyrantCount || !tyrantRow()) return;
    const std::vector<uint32_t> others = computerRunPlayers(world, serverId);
    if (others.empty()) return;
    Player& hitter = world.player(world.dice().pick(others));
    const uint32_t damage =
        all ? event.lifeLeft
            : fightTyrant(hitter, tyrantRow()->tyrants[event.current], world.dice().seed()).value_or(0);
    if (hit(world, event, hitter.id(), hitter.record().name, damage, false)) fell(world, event);
}

std::vector<uint32_t> serversWithPlayers(World& world) {
    std::vector<uint32_t> servers;
    for (const RoleEntry& role : world.roles())
        if (role.accountId != RoleEntry::kNoAccount && std::ranges::find(servers, role.serverId) == servers.end())
            servers.push_back(role.serverId);
    return servers;
}

/// Nobody is in the game when the server starts, so nobody watches.
void emptyScenes(World& world, uint32_t) {
    for (const uint32_t serverId : serversWithPlayers(world)) world.state<Tyrants>(keyOf(serverId)).inScene.clear();
}

uint32_t openLevel() {
    const ActivityRecord* row = QXActivityTable::getInstance()->getData(kTyrantEvent);
    return row ? row->minLevel : 0;
}

/// `open` and `close` the event now; `life N` leaves the tyrant that much; `hit` and `kill` have a computer-run
/// player hit him, or take all that is left.
void stageTyrant(Staging& staging, Words& words) {
    World& world = staging.world;
    Player& player = staging;
    const uint32_t serverId = serverOf(player);
    Tyrants& event = tyrantsOf(world, serverId);
    if (words.take("open")) {
        open(event, now() + kWindowSeconds);
        comeAsTycoons(world, serverId, event);
    } else if (words.take("close")) {
        event.openUntil = 0;
        event.nextOpen = nextWindow();
    } else if (words.take("life")) {
        event.lifeLeft = std::min(words.number(UINT32_MAX), event.totalLife);
        tellScene(world, event, Cmd::TyrantReport, reportOf(world, event));
    } else if (words.take("hit")) {
        othersHit(world, serverId);
    } else if (words.take("kill")) {
        othersHit(world, serverId, true);
    } else {
        refuse(ResultCode::Unknown);
    }
    words.finish();
}

const Feature tyrant([](Routes& routes) {
    routes.request(Cmd::TyrantActivity, activityState);
    routes.request(Cmd::TyrantEnterScene, enterScene);
    routes.request(Cmd::TyrantLeaveScene, leaveScene);
    routes.on(leaveWithTheGame);
    routes.start(emptyScenes);
    routes.request(Cmd::TyrantBriefs, tyrantBriefs);
    routes.request(Cmd::TyrantFight, hitTyrant);
    // The activity centre lists the event from its level; leaving is always allowed.
    routes.openFrom(openLevel, {Cmd::TyrantActivity, Cmd::TyrantEnterScene, Cmd::TyrantBriefs, Cmd::TyrantFight});
    routes.othersEvery("tyrant hits", others::kHitTyrantEvery, [](World& world) {
        for (const uint32_t serverId : serversWithPlayers(world)) othersHit(world, serverId);
    });
    routes.word("tyrant", "open | close | life N | hit | kill", stageTyrant);
});

}  // namespace
}  // namespace server
