// The ladder of bad men: each is fought with a girl lent by another player, costs energy, and, beaten once, opens the
// next. Three stars on one earn its card and let him be swept with sweep items.

#include "CampaignRecords.h"
#include "CardTables.h"
#include "DayMissions.h"
#include "Feature.h"
#include "FightTables.h"
#include "MonsterFights.h"
#include "OpenLevels.h"
#include "Population.h"
#include "Relations.h"
#include "SocialRecords.h"

namespace server {
namespace {

constexpr uint8_t kRewardBadManDrop = 5;
/// What the client keeps on offer; it asks again when it holds fewer.
constexpr size_t kHelpersOffered = 8;
/// Of the players nearest in level, those who stand a girl in front may help.
constexpr size_t kHelpersLookedAt = 24;

struct BadMen {
    static constexpr auto kName = "bad men";
    uint16_t lastKey = 0;
    /// By their key, which the fight names.
    std::map<uint16_t, helper_info> helpers;
    /// A staged fault: the next fight is answered but its record never comes.
    bool loseNextFight = false;
    WIRE_FIELDS(lastKey, helpers, loseNextFight)
};

const QXRogueTable& badMen() {
    return *QXRogueTable::getInstance();
}

/// The record is packed, so its field is read and written by value.
uint16_t progressOf(Player& player) {
    const uint16_t progress = std::max(uint16_t{player.record().bad_man_progress}, uint16_t{1});
    player.record().bad_man_progress = progress;
    return progress;
}

/// Unknown or still locked: 6472 either way, so that a client learns nothing of the ladder ahead.
const RogueRecord& openBadMan(Player& player, uint16_t id) {
    const RogueRecord& badMan = found(badMen().getData(id), ResultCode::NoBadManRecord);
    require(id <= progressOf(player), ResultCode::NoBadManRecord);
    return badMan;
}

void startAtOne(Player& player, const RoleCreated&) {
    progressOf(player);
}

std::optional<helper_info> helperFrom(Player& player, Player& other) {
    const uint32_t girl = other.role().getPlayerGirlID();
    if (!QXCardTable::getInstance()->getAs<GirlCardRecord>(girl)) return std::nullopt;
    helper_info helper{};
    helper.role_id = other.id();
    helper.name = other.record().name;
    // Her household stands behind her.
    helper.hp = worthOf(other);
    helper.template_id = girl;
    helper.is_friend = (relationOf(player, other.id()) & kRelationFriend) != 0;
    return helper;
}

/// Those still on offer keep their keys; friends come first, then the players nearest in level.
helper_list offerHelpers(Player& player) {
    BadMen& kept = player.state<BadMen>();
    World& world = player.world();
    std::vector<uint32_t> candidates = relatedTo(player, kRelationFriend);
    const uint32_t serverId = serverOf(player);
    for (const uint32_t id : playersNearLevel(world, serverId, player.role().getLevel(), kHelpersLookedAt, player.id()))
        candidates.push_back(id);

    const auto offered = [&](uint32_t roleId) {
        return std::ranges::any_of(kept.helpers, [&](const auto& each) { return each.second.role_id == roleId; });
    };
    for (const uint32_t id : candidates) {
        if (kept.helpers.size() >= kHelpersOffered) break;
        if (id == player.id() || !world.roleExists(id) || offered(id)) continue;
        std::optional<helper_info> helper = helperFrom(player, world.player(id));
        if (!helper) continue;
        if (++kept.lastKey == 0) ++kept.lastKey;
        helper->helper_id = kept.lastKey;
        kept.helpers[kept.lastKey] = *helper;
    }

    helper_list list;
    for (auto& [key, helper] : kept.helpers) {
        helper.is_friend = (relationOf(player, helper.role_id) & kRelationFriend) != 0;
        list.helpers.push_back(helper);
    }
    std::ranges::stable_partition(list.helpers, [](const helper_info& helper) { return helper.is_friend != 0; });
    return list;
}

/// The fight's record goes out before the reply, whose end starts the playback; its stars' card after it.
CommonReward beatBadMan(Player& player, const beat_man_req& request) {
    const RogueRecord& badMan = openBadMan(player, request.bad_man_id);
    BadMen& kept = player.state<BadMen>();
    const auto lent = kept.helpers.find(uint16_t{request.helper_id});
    require(lent != kept.helpers.end(), ResultCode::NoHelperData);
    if (std::exchange(kept.loseNextFight, false)) return player.reward(kRewardBadManDrop, badMan.id);

    player.spend(CostTypeEnum::Energy, badMan.energyCost);
    player.announce(TaskDone{kBadManTask});
    const helper_info helper = lent->second;
    kept.helpers.erase(lent);
    const fight_monster_out outcome = fightMonster(player, badMan.fightType, badMan.monsterId, &helper);
    player.push(Cmd::BeatFight, outcome);
    const CommonReward reward = player.reward(kRewardBadManDrop, badMan.id);
    if (outcome.verdict == kFightWon) {
        const uint16_t progress = progressOf(player);
        if (badMan.id == progress && badMen().getData(badMan.id + 1)) player.record().bad_man_progress = progress + 1;
        recordStars(player, kBadManVictory, badMan.id, static_cast<uint8_t>(player.role().fightRecord().scoreStars));
    }
    return reward;
}

/// As many won fights as the count, for sweep items and their energy.
CommonReward sweepBadMan(Player& player, const beat_clean_req& request) {
    const RogueRecord& badMan = openBadMan(player, request.bad_man_id);
    spendSweeps(player, kBadManVictory, badMan.id, request.item_id, request.count);
    player.spend(CostTypeEnum::Energy, request.count * badMan.energyCost);
    for (int fight = 0; fight < request.count; ++fight) {
        grantVictoryOver(player, badMan.monsterId);
        player.announce(TaskDone{kBadManTask});
    }
    return player.reward(kRewardBadManDrop, badMan.id);
}

/// `progress N` opens the ladder up to bad man N; `lose-fight` answers the next fight without its record.
void stageBadMen(Player& player, Words& words) {
    if (words.take("lose-fight")) {
        words.finish();
        player.state<BadMen>().loseNextFight = true;
        return;
    }
    require(words.take("progress"), ResultCode::Unknown);
    const auto progress = static_cast<uint16_t>(words.number(badMen().last()->id));
    words.finish();
    require(progress >= 1, ResultCode::NoBadManRecord);
    // The client reads it with the role at its next entry.
    player.record().bad_man_progress = progress;
}

const Feature badMenFeature([](Routes& routes) {
    routes.request(Cmd::BeatHelpers, offerHelpers);
    routes.request(Cmd::BeatMan, beatBadMan);
    routes.request(Cmd::BeatClean, sweepBadMan);
    routes.openFrom([] { return OpenLevel::BadMan; }, {Cmd::BeatHelpers, Cmd::BeatMan, Cmd::BeatClean});
    routes.word("badman", "progress N | lose-fight", stageBadMen);
    routes.on(startAtOne);
});

}  // namespace
}  // namespace server
