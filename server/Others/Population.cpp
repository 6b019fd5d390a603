/*
 * Peoples a game server with computer-run roles the first time that anyone asks for them, and
 * finds, trains and describes them afterwards. computerRunPlayers is the gate: on a miss it has a
 * Maker build the roles, groups them into guilds and stores their ids, so later calls only read
 * the list. The Maker draws from dice of its own, made from the stored seed and the server id, so
 * the seed must be stored before the first server is peopled; the start hook does both in that
 * order. The searches by level and worth pass the same gate before they read the listings.
 */
#include "Population.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "CardTables.h"
#include "Feature.h"
#include "Format.h"
#include "GrowthTables.h"
#include "Guilds.h"
#include "OthersDoings.h"
#include "RoleTables.h"
#include "TimeUnits.h"

namespace server {
namespace {

constexpr uint32_t kLowestLevel = 5;
/// The first of them has only begun: a player fresh from the tutorial is worth more, and his first lesson in the bar
/// sends him against one below him.
constexpr uint32_t kBeginnerLevel = 2;
constexpr uint32_t kHighestLevel = 120;
// Levels that the dice may move a role up or down from its place in the even spread.
constexpr uint32_t kLevelJitter = 2;
constexpr uint32_t kLevelsAStar = 12;
constexpr uint32_t kHighestStar = 9;
constexpr uint32_t kLevelsAGirl = 25;
constexpr uint32_t kLevelsAVipLevel = 12;
constexpr int kMostGlamour = 120;
constexpr uint32_t kLongestName = 5;  ///< Characters, as the name table allows.
constexpr uint32_t kOldestDays = 300;
constexpr uint16_t kGirlsInSlotOrder = 0x4321;
constexpr uint16_t kAllBuildingsAtLevelOne = 0x1111;
constexpr uint32_t kLevelsAGrade = 50;
/// Slave cards under each host: they raise the line-up as a player's own would.
constexpr int kSlavesAHost = 2;
/// Every so often one of them trains, and rises as a player does.
constexpr uint32_t kExperienceATraining = 400;

/// The first start's seed, and who was made of it on each game server.
struct Others {
    static constexpr auto kName = "others";
    uint32_t seed = 0;
    // Tells a stored seed of 0 from no seed taken yet.
    uint8_t seeded = 0;
    // Role ids by game server, in the order of making, the beginner first. An entry here is what
    // marks a server as peopled.
    std::map<uint32_t, std::vector<uint32_t>> byServer;
    // By role id, set by the staging word `say`; sayingOf gives an empty string for a role without
    // one.
    std::map<uint32_t, std::string> sayings;
    WIRE_FIELDS(seed, seeded, byServer, sayings)
};

size_t characters(std::string_view text) {
    // Counts the bytes that begin a UTF-8 character: continuation bytes have 10 as their top bits
    // and are skipped, so a name of two Chinese characters is six bytes long but counts as 2.
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

/// Every name that the table allows, the longest first, then in the table's order.
std::vector<std::string> allowedNames() {
    std::vector<std::string> firsts, seconds, names;
    for (const RoleNameRecord& row : *QXRoleNameTable::getInstance()) {
        if (!row.firstPart.empty()) firsts.push_back(row.firstPart);
        if (!row.secondPart.empty()) seconds.push_back(row.secondPart);
    }
    for (const std::string& first : firsts)
        for (const std::string& second : seconds)
            if (characters(first + second) <= kLongestName) names.push_back(first + second);
    // The order matters to nextName, which takes the front entry when it wants a longest name.
    std::ranges::stable_sort(names, std::greater{}, [](const std::string& name) { return characters(name); });
    return names;
}

std::vector<uint32_t> templatesOf(int type, uint32_t highestStar) {
    std::vector<uint32_t> ids;
    for (const auto& row : *QXCardTable::getInstance())
        if (row.type == type && row.star <= highestStar) ids.push_back(row.id);
    return ids;
}

/// Feeds a new card to the role's level, as far as its first grade goes.
void raiseCard(Equipment& card, uint32_t level) {
    // A role of level 80 gets cards of level 50, one of level 30 cards of level 30.
    const uint32_t wanted = std::min(level, kLevelsAGrade);
    UplevelInfo info;
    // Adds up what each step costs: a card of level 1 that should reach 3 needs the rows for 2 and
    // 3. A level without a row adds nothing.
    for (uint32_t next = card.getLevel() + 1; next <= wanted; ++next)
        if (const UplevelExprRecord* row = QXUplevelExprTable::getInstance()->getRecord(card.getType(), next))
            info.experienceGained += row->neededExperience;
    // With nothing to feed, or if the calculation is refused, the card stays as it was granted.
    if (info.experienceGained == 0 || card.uplevelCalc(info) != ResultCode::Success) return;
    // The calculation gives the attributes as a gain, so the card's present ones are added to it
    // here.
    card.uplevelSet({.card_id = card.getId(),
                     .level = info.newLevel,
                     .experience = info.experienceLeft,
                     .attributes = card.getRepGlm() + info.attributeGain});
}

class Maker {
public:
    // The server id is mixed into the seed so that servers get different roles. The factor is odd,
    // so two different ids never come to the same dice seed.
    Maker(World& world, uint32_t serverId, uint32_t seed)
        : m_world(world), m_serverId(serverId), m_dice(seed ^ (serverId * 0x9E3779B9u)), m_names(allowedNames()) {
        for (const RoleAvatarRecord& row : *QXRoleAvatarTable::getInstance()) m_avatars.push_back(row.id);
    }

    std::vector<uint32_t> make() {
        Dice* const requests = m_world.swapDice(&m_dice);  // so that making them changes no draw of a request
        std::vector<uint32_t> made;
        try {
            for (uint32_t index = 0; index < kOthersAServer; ++index) made.push_back(makeOne(index).id());
        } catch (...) {
            // The Maker's dice die with it, so the world must have its own back before the
            // exception leaves as well.
            m_world.swapDice(requests);
            throw;
        }
        m_world.swapDice(requests);
        return made;
    }

private:
    Player& makeOne(uint32_t index) {
        const uint32_t top = std::min(kHighestLevel, QXRoleUpLevelTable::getInstance()->last()->id);
        // Spreads the levels evenly over the roles: with a top of 120, index 0 gets 5 and the last
        // index 120. The division needs at least two roles a server.
        const uint32_t spread = kLowestLevel + (top - kLowestLevel) * index / (kOthersAServer - 1);
        // Drawn for the first as well, so that the draws of the others stay what they were.
        const uint32_t drawn =
            std::clamp(spread + m_dice.between(0, 2 * kLevelJitter), kLowestLevel + kLevelJitter, top + kLevelJitter) -
            kLevelJitter;
        const uint32_t level = index == 0 ? kBeginnerLevel : drawn;

        Player& player = m_world.addPlayer(RoleEntry::kNoAccount, m_serverId);
        Role& role = player.role();
        role_base_info& record = player.record();
        record.name.assign(nextName(index == 0));
        record.user_type = m_dice.pick(m_avatars);
        role.UpdateUserLevel(level - 1);
        // Level 30 gives 30 / 12 + 1 = 3 stars; the cap of 9 is reached at level 96.
        role.setStar(static_cast<uint8_t>(std::min(level / kLevelsAStar + 1, kHighestStar)));
        // Level 30 gives VIP level 2; the cap keeps the level within the last row of the VIP
        // table.
        record.vip_level = static_cast<uint8_t>(
            std::min<uint32_t>(level / kLevelsAVipLevel, QXVipConfigTable::getInstance()->last()->id));
        // Level 120 gives at most 10 + 60 + 10 = 80. The cap holds the value within the signed
        // byte if the figures are ever raised.
        record.glamour = static_cast<int8_t>(std::min<int>(kMostGlamour, 10 + level / 2 + m_dice.between(0, 10)));
        record.coins = level * 1000 + m_dice.between(0, 999);
        record.diamonds = level * 10;
        record.skill_order = kGirlsInSlotOrder;
        record.building_levels = kAllBuildingsAtLevelOne;
        record.bad_man_progress = 1;
        record.created_at = now() - m_dice.between(1, kOldestDays) * kSecondsPerDay;
        role.setEnergy(Role::kMaxEnergy);
        role.setStrength(Role::kMaxStrength);

        // Level and star have to be set before any card is granted: the star limits which
        // templates are drawn, and grantRaised feeds each card to the role's level.
        const uint32_t star = role.getStar();
        // Level 60 gives 1 + 60 / 25 = 3 girls, if there are that many slots.
        const int girls = static_cast<int>(std::min<uint32_t>(1 + level / kLevelsAGirl, GirlSlots::kMaxSlots));
        for (int slot = 0; slot < girls; ++slot)
            seat(player, kCardGirl, star, kFirstGirlSlot + slot, {kCardGirlSlave1, kCardGirlSlave2, kCardSharedSlave1});
        for (int slot = 0; slot < player.inventory().getHouseHostSlotNum(); ++slot)
            seat(player, kCardChild, star, kFirstHouseholdSlot + slot,
                 {kCardChildSlave1, kCardChildSlave2, kCardSharedSlave2});
        // Comes after the seating, which has already made its draws.
        if (index == 0) sendTheHouseholdHome(player);
        return player;
    }

    /// The beginner's children wait in his package: his girl stands alone. They were drawn and seated all the same,
    /// so that the draws of the others stay what they were.
    static void sendTheHouseholdHome(Player& player) {
        EquipProxy& inventory = player.inventory();
        for (int slot = 0; slot < inventory.getHouseHostSlotNum(); ++slot) {
            // The slaves before their host.
            const std::vector<Equipment*> cards = inventory.getAllCardInSlot(kFirstHouseholdSlot + slot);
            for (const Equipment* card : cards | std::views::reverse)
                if (card) inventory.unequipCard(card->getId());
        }
    }

    std::string nextName(bool longest) {
        // A drawn name leaves the list whether or not it is free, so this Maker never tries it
        // twice. If the longest name is already taken in the world, the dice choose the next one.
        while (true) {
            const size_t at = longest ? 0 : m_dice.between(0, static_cast<uint32_t>(m_names.size() - 1));
            std::string name = m_names.at(at);
            m_names.erase(m_names.begin() + static_cast<std::ptrdiff_t>(at));
            if (!m_world.playerNamed(name)) return name;
            longest = false;
        }
    }

    /// A host of that type in the slot, and slaves of the given types under it. What the rules refuse stays out.
    void seat(Player& player, int hostType, uint32_t star, int slot, std::initializer_list<int> slaveTypes) {
        const std::optional<uint32_t> host = grantRaised(player, hostType, star);
        // Slaves go under a seated host, so without one no slave is granted. A host that the slot
        // refuses stays with the player, unseated.
        if (!host || player.inventory().equipCard(*host, slot) != ResultCode::Success) return;
        std::vector<int> types(slaveTypes);
        for (int slave = 0; slave < kSlavesAHost && !types.empty(); ++slave) {
            // Each type is struck off once drawn, so the two slaves under a host are of different
            // types. A refused slave still uses up its turn, and its card is consumed.
            const size_t at = m_dice.between(0, static_cast<uint32_t>(types.size() - 1));
            if (const std::optional<uint32_t> card = grantRaised(player, types[at], star))
                if (player.inventory().equipCard(*card, slot) != ResultCode::Success)
                    player.inventory().consumeCard(std::array{*card});
            types.erase(types.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }

    std::optional<uint32_t> grantRaised(Player& player, int type, uint32_t star) {
        const std::vector<uint32_t> templates = templatesOf(type, star);
        if (templates.empty()) return std::nullopt;
        player.grant(m_dice.pick(templates));
        // The new card's id is read from the reward list that the grant leaves behind; an empty
        // list or a first entry with id 0 means that there is no card to raise.
        const RewardList granted = player.takeRewards();
        if (granted.empty() || granted.front().card_id == 0) return std::nullopt;
        Equipment& card = player.card(granted.front().card_id);
        raiseCard(card, player.role().getLevel());
        return card.getId();
    }

    World& m_world;
    uint32_t m_serverId;
    Dice m_dice;
    std::vector<std::string> m_names;
    std::vector<uint16_t> m_avatars;
};

Others& othersOf(World& world) {
    return world.state<Others>();
}

/// At every start: the seed is taken once, the first game server is peopled, and a damaged record stops the start.
void people(World& world, uint32_t seed) {
    // Must succeed before anything is made, or new roles would be built over a record that could
    // not be read.
    if (!world.readWhole<Others>()) throw std::runtime_error("the save's computer-run players are damaged");
    Others& others = othersOf(world);
    if (!others.seeded) others = {.seed = seed, .seeded = 1};
    for (const auto& [serverId, ids] : others.byServer) {
        for (const uint32_t id : ids) {
            // Each stored id must still be a role, computer-run, and on the server it is stored
            // under; one that fails any of these stops the start.
            if (world.roleExists(id) && world.isComputerRun(id) && world.entry(id).serverId == serverId) continue;
            throw std::runtime_error(Utility::Format("the save's computer-run players are damaged: %u is not one", id));
        }
    }
    // Needs the seed stored above, as the Maker reads it from there.
    computerRunPlayers(world, kFirstServerId);
}

/// By the roles' listings, so that no role is loaded to be measured.
std::vector<uint32_t> nearest(World& world, uint32_t serverId, uint32_t target, size_t count, uint32_t except,
                              uint32_t Listing::*measure) {
    // Peoples the server if nobody has asked for it yet, so that there are listings to search.
    computerRunPlayers(world, serverId);
    std::vector<std::pair<uint32_t, uint32_t>> byDistance;  // distance, role
    world.eachListed(serverId, [&](uint32_t id, const Listing& listing) {
        const uint32_t value = listing.*measure;
        // The values are unsigned, so the smaller is taken from the larger: with a target of 30,
        // both 27 and 33 are at distance 3.
        if (id != except) byDistance.emplace_back(value > target ? value - target : target - value, id);
        return true;
    });
    const size_t kept = std::min(count, byDistance.size());
    // Sorts no further than the entries that are kept. Pairs compare by distance and then by role
    // id, so of two equally near roles the lower id comes first.
    std::ranges::partial_sort(byDistance, byDistance.begin() + static_cast<std::ptrdiff_t>(kept));
    std::vector<uint32_t> ids;
    for (size_t at = 0; at < kept; ++at) ids.push_back(byDistance[at].second);
    return ids;
}

/// One of them, chosen by the dice, trains; over the days they rise as players do.
void train(World& world) {
    const std::vector<uint32_t> ids = computerRunPlayers(world, kFirstServerId);
    Player& trainee = world.player(world.dice().pick(ids));
    // The gain grows with the level: 400 * 10 = 4000 experience at level 10.
    trainee.role().addExpr(kExperienceATraining * trainee.role().getLevel());
}

// ---- Staging ----

uint32_t computerRunId(World& world, Words& words) {
    const uint32_t id = words.number();
    require(world.roleExists(id) && world.isComputerRun(id), ResultCode::NoSuchRole);
    return id;
}

void listOthers(Staging& staging, Words& words) {
    World& world = staging;
    // The words are tried in turn, and each branch returns; with none of them, the roles of the
    // first server are listed in the answer.
    if (words.take("quiet")) return makeOthersQuiet(world, true);
    if (words.take("active")) return makeOthersQuiet(world, false);
    if (words.take("name")) {
        const uint32_t id = computerRunId(world, words);
        world.player(id).record().name.fill(words.text());
        return;
    }
    if (words.take("say")) {
        const uint32_t id = computerRunId(world, words);
        othersOf(world).sayings[id] = words.text();
        return;
    }
    if (words.take("guilds")) {  // the name and declaration of every guild that one of them leads
        const std::string text = words.text();
        for (const uint32_t id : computerRunPlayers(world, kFirstServerId))
            if (Guild* guild = guildLedBy(world, id)) guild->name = guild->declaration = text;
        return;
    }
    words.finish();
    for (const uint32_t id : computerRunPlayers(world, kFirstServerId)) {
        Player& player = world.player(id);
        staging.answer += Utility::Format("%s%u %s L%u *%u vip%u worth %u", staging.answer.empty() ? "" : "; ", id,
                                          player.record().name.str().c_str(), player.role().getLevel(),
                                          player.role().getStar(), player.role().getVipLevel(), worthOf(player));
    }
}

const Feature population([](Routes& routes) {
    routes.start(people);
    routes.othersEvery("others train", others::kTrainEvery, train);
    routes.word("others", "[quiet|active|name ID TEXT|say ID TEXT|guilds TEXT]", listOthers);
});

}  // namespace

std::vector<uint32_t> computerRunPlayers(World& world, uint32_t serverId) {
    Others& others = othersOf(world);
    // Callers get a copy, so what they do to the list leaves the stored one alone.
    if (const auto made = others.byServer.find(serverId); made != others.byServer.end()) return made->second;
    std::vector<uint32_t> ids = Maker(world, serverId, others.seed).make();
    // The ids are handed over directly, because they are stored only on the next line: until then,
    // a call back here for the same server would make a second set of roles.
    makeGuildsOf(world, ids);
    return others.byServer[serverId] = std::move(ids);
}

uint32_t populationSeed(World& world) {
    // 0 until the start hook has stored one.
    return othersOf(world).seed;
}

opponent_brief_info briefOf(Player& player) {
    // The role's own brief is the base; the girl and the shown title are then set from the player.
    opponent_brief_info brief = player.role().GetOpponentBriefInfo();
    brief.wife_template_id = player.role().getPlayerGirlID();
    brief.shown_title = player.record().shown_title;
    return brief;
}

uint32_t worthOf(Player& player) {
    // The same figure that the brief shows to an opponent, so a list by worth and a fight's brief
    // agree.
    return player.role().GetOpponentBriefInfo().shown_power;
}

std::vector<uint32_t> playersNearLevel(World& world, uint32_t serverId, uint32_t level, size_t count, uint32_t except) {
    // The member pointer tells `nearest` which listing field to measure, so level and worth share
    // one search.
    return nearest(world, serverId, level, count, except, &Listing::level);
}

std::vector<uint32_t> playersNearWorth(World& world, uint32_t serverId, uint32_t worth, size_t count, uint32_t except) {
    return nearest(world, serverId, worth, count, except, &Listing::worth);
}

std::string sayingOf(World& world, uint32_t roleId) {
    const auto& sayings = othersOf(world).sayings;
    if (const auto staged = sayings.find(roleId); staged != sayings.end()) return staged->second;
    return {};
}

}  // namespace server
