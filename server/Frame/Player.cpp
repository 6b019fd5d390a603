/*
 * Loads a role from its kept state into the game's own rules (`Role`), lets features spend, grant
 * and push on that working copy, and writes it back in `save`. Spending and granting refuse by
 * throwing, so what follows a check can rely on it. Granting rolls each piece first and hands it
 * over second, noting it for the reply. Messages gather in two buffers, one on each side of the
 * reply, or are kept as letters while the role is away.
 */
#include "Player.h"

#include <limits>
#include <utility>

#include "CardTables.h"
#include "GrowthTables.h"
#include "Helpers.h"
#include "OurRandom.h"
#include "RewardTables.h"
#include "RoleRecords.h"
#include "RoleTables.h"
#include "World.h"

namespace server {
namespace {

/// The package is listed in one message, which holds little more.
constexpr size_t kLargestPackage = 5000;
constexpr uint32_t kLargestStack = std::numeric_limits<uint16_t>::max();

// The form in which a role is saved. During a request `m_role` is ahead of it, and `save` brings
// it up to date; only `lastSeen` is changed here directly.
struct SavedRole {
    static constexpr auto kName = "role";
    role_base_info record{};
    uint32_t propelProgress = 0;
    uint32_t lastSeen = 0;
    std::vector<dynamic_card_info> cards;
    std::vector<static_card_info> stacks;
    WIRE_FIELDS(record, propelProgress, lastSeen, cards, stacks)
};

/// What the role was told while it was away.
struct Letters {
    // Each message is kept already framed, so that delivery merely appends it.
    static constexpr auto kName = "letters";
    std::vector<std::string> messages;
    WIRE_FIELDS(messages)
};
/// The oldest go first; nothing that a role can miss for good is told this way.
constexpr size_t kMostLetters = 200;

// Kept by the world and not by a role, so that all roles draw from one sequence. The first id is
// 1, which leaves 0 to mean an item without attributes of its own.
struct CardIds {
    static constexpr auto kName = "card ids";
    uint32_t last = 0;
};

template <class Owned>
auto recordsOf(const std::vector<Owned*>& owned) {
    // `front()` inside `decltype` is never evaluated, so an empty list is fine.
    std::vector<std::decay_t<decltype(owned.front()->getInfo())>> records;
    for (const Owned* card : owned) records.push_back(card->getInfo());
    return records;
}

uint32_t rollReincarnationMax(Dice& dice, const CardRecord& card) {
    if (!QXCardType::isMainType(card.type)) return 0;
    // Given 0, the client would roll one of its own.
    const ReincarnateRecord* row = QXReincarnateTable::getInstance()->getData(card.id);
    // With limits of 0 and 3, a roll of 0 becomes 1; a card without a row gets 1 too.
    return std::max(row ? dice.between(row->minLimit, row->maxLimit) : 0, 1u);
}

}  // namespace

Player::Player(World& world, Store& store, uint32_t id) : m_world(world), m_kept(store, id) {
    SavedRole& saved = state<SavedRole>();
    saved.record.role_id = id;
    // A role never saved has a zeroed record and so starts at level 1. The level is remembered for
    // `save`, which tells the client if it has risen.
    saved.record.level = m_levelBefore = std::max<uint32_t>(saved.record.level, 1);
    m_role.Enter(saved.record, saved.propelProgress, saved.cards);
    inventory().loadPackageCard(saved.stacks);
}

RoleName Player::savedName(Store& store, uint32_t id) {
    // The name is copied out before the temporary state goes; nothing is written, as `save` is not
    // called.
    return KeptState(store, id).get<SavedRole>().record.name;
}

void Player::catchUp() {
    m_role.updateEnergy(now());
    m_role.updateStrength(now());
    // `exchange` hands over the old time and stores the new one. A new role's 0 lies on another
    // day, so its first touch announces the day as well.
    if (!isTheSameDay(std::exchange(state<SavedRole>().lastSeen, now()), now())) announce(NewDay{});
}

void Player::turnExperienceIntoLevels() {
    // Experience is used up by each level: at level 3 with 250, where level 4 takes 100 and level
    // 5 takes 200, the role ends at level 4 with 150. Past the last row it simply piles up.
    while (const UserUpLevelRecord* next = QXRoleUpLevelTable::getInstance()->getData(m_role.getLevel() + 1)) {
        if (m_role.getExpr() < next->experience) break;
        m_role.setExpr(m_role.getExpr() - next->experience);
        m_role.UpdateUserLevel(1);
    }
}

void Player::save() {
    // First, so that the push, the listing and the saved record all show the final level. Several
    // levels gained at once make one push.
    turnExperienceIntoLevels();
    record().household_sum = inventory().getRepGlm(EquipProxy::kWholeHousehold);
    if (m_role.getLevel() > m_levelBefore)
        pushAfterReply(Cmd::RoleLevelUp, role_level_up{record().level, record().experience, 0, record().household_sum});

    SavedRole& saved = state<SavedRole>();
    // Must come before the record is overwritten below, which holds the only copy of the old name.
    if (saved.record.name.view() != record().name.view())
        m_world.rename(id(), saved.record.name.view(), record().name.view());
    m_world.relist(id(), listing());
    saved.record = record();
    saved.propelProgress = m_role.data().propelProgress;
    saved.cards = recordsOf(inventory().getAllDCards());
    saved.stacks = recordsOf(inventory().getAllSCards());
    // Last, because it packs the values as they stand now, those of the features included.
    m_kept.save();
}

Listing Player::listing() {
    // The worth is the one that lists show (`worthOf`).
    return {std::string(record().name.view()), m_role.getLevel(), m_role.GetOpponentBriefInfo().shown_power};
}

Dice& Player::dice() {
    return m_world.dice();
}

Equipment& Player::card(uint32_t cardId) {
    return found(inventory().getDCard(cardId), ResultCode::NoSuchDynamicCard);
}

// ---- Spending ----

void Player::spend(CostTypeEnum type, uint32_t amount) {
    switch (type) {
        case CostTypeEnum::Coins: require(m_role.costCoin(amount), ResultCode::NotEnoughCoins); break;
        case CostTypeEnum::Diamonds: require(m_role.costDiamond(amount), ResultCode::NotEnoughDiamonds); break;
        case CostTypeEnum::Energy: require(m_role.costEnergy(amount), ResultCode::NotEnoughEnergy); break;
        case CostTypeEnum::Strength: require(m_role.costStrength(amount), ResultCode::NotEnoughStrength); break;
        default: refuse(ResultCode::NoSuchCostType);
    }
    // Reached only when the cost was paid, as a refusal throws before it.
    announce(Spent{type, amount});
}

void Player::spendItems(uint32_t templateId, uint32_t count) {
    // The whole count is checked before any is taken.
    require(m_role.getLeftSCardNum(templateId) >= count, ResultCode::NotEnoughItems);
    inventory().consumeItemCard(templateId, count);
}

void Player::spendFreeUse(FreeNumTypeEnum kind) {
    require(m_role.checkFreeNum(kind, 1), ResultCode::NoFreeTimesLeft);
    // The unlimited mark is itself a number; counting it down would turn it into an ordinary,
    // limited one.
    if (m_role.getFreeNum(kind) != Role::kUnlimitedFreeUses) m_role.costFreeNum(kind, 1);
}

// ---- Granting ----

one_prop_reward Player::roll(uint32_t templateId) {
    const CardRecord& card = found(QXCardTable::getInstance()->getData(templateId), ResultCode::NoSuchCard);
    // Id 0 tells `grantRolled` that this is not a card with its own attributes.
    if (!QXCardType::isEquippedType(card.type)) return {templateId, 0, {}};

    rep_glm_info attributes{};
    // The attributes are rolled by the shared generator, so it is seeded from these dice to make
    // them follow the server's seed.
    OurRandom::setSeed(dice().seed());
    requireSuccess(QXCardTable::getInstance()->createCardAttr(templateId, attributes));
    attributes.b_max = rollReincarnationMax(dice(), card);
    // A card that is shown but never handed over still uses up its id, if the request succeeds.
    return {templateId, ++m_world.state<CardIds>().last, attributes};
}

void Player::grantRolled(const one_prop_reward& card) {
    const auto* prop = QXCardTable::getInstance()->getAs<PropCardRecord>(card.template_id);
    // The chest itself is not noted, only what comes out of it. Its contents pass through `grant`
    // and back here, so a chest within a chest is opened too.
    if (prop && prop->isDropType()) return grantDrop(prop->value);

    require(inventory().getPackageSize() < kLargestPackage, ResultCode::CardSlotsFull);
    if (card.card_id != 0) {
        m_role.addCard(card.template_id, card.card_id, card.attributes);
    } else if (prop && prop->isPromptlyUsedType()) {
        uint32_t total = 0;
        requireSuccess(prop->beUsed(&m_role, &total));
        pushTotals();
    } else {
        // Pieces are added one at a time, so a stack of 65534 takes one more and then refuses.
        require(m_role.getLeftSCardNum(card.template_id) < kLargestStack, ResultCode::CardSlotsFull);
        inventory().acquireCardWithDynamicID(id(), card.template_id, 0);
    }
    m_rewards.push_back(card);
    announce(CardGained{card.template_id});
}

void Player::grant(uint32_t templateId, uint32_t count) {
    // Rolled one by one, so that each piece of equipment gets its own id and attributes. If one is
    // refused, the exception ends the grant and the request fails as a whole.
    for (uint32_t piece = 0; templateId != 0 && piece < count; ++piece) grantRolled(roll(templateId));
}

void Player::grant(std::span<const card_num_info> contents) {
    for (const card_num_info& entry : contents) grant(entry.template_id, entry.count);
}

void Player::grantDrop(uint32_t ruleId) {
    grant(dice().drop(ruleId));
}

void Player::grantPackage(uint32_t packageId) {
    grant(found(QXGiftPackageTable::getInstance()->getData(packageId), ResultCode::NoSuchGiftPackage).contents);
}

RewardList Player::takeRewards() {
    // Leaves the notes empty, so that a second reward in the same request does not list them
    // again.
    return std::exchange(m_rewards, {});
}

CommonReward Player::reward(uint8_t kind, uint32_t value) {
    return {{kind, value, vitals(), 0}, takeRewards()};
}

vital_attr Player::vitals() const {
    return {.experience = m_role.getExpr(),
            .coins = m_role.getCoin(),
            .strength = static_cast<uint8_t>(m_role.getStrength()),
            .energy = static_cast<uint16_t>(m_role.getEnergy()),
            .star = m_role.getStar()};
}

bool Player::isInGame() {
    return m_world.listener().connectionOf(id()) != nullptr;
}

void Player::tellFramed(std::string message) {
    if (isInGame()) {
        m_beforeReply += message;
        return;
    }
    auto& kept = state<Letters>().messages;
    kept.push_back(std::move(message));
    // One is added at a time, so dropping one is enough to stay within the limit.
    if (kept.size() > kMostLetters) kept.erase(kept.begin());
}

void deliverLetters(Player& player, const Entered&) {
    // Emptied in the same request that delivers them: if the entry fails, the emptying is not
    // saved and the letters wait for the next one.
    for (std::string& message : std::exchange(player.state<Letters>().messages, {})) player.m_afterReply += message;
}

// Sent anew for each prop that works at once, so granting three of them pushes three totals, the
// last being the current one.
void Player::pushTotals() {
    // A new level has a push of its own, which also opens its slots.
    push(Cmd::UpdateRoleData, role_totals{.level = m_levelBefore,
                                          .experience = m_role.getExpr(),
                                          .coins = m_role.getCoin(),
                                          .diamonds = m_role.getDiamond(),
                                          .energy = m_role.getEnergy(),
                                          .strength = m_role.getStrength(),
                                          .vip_level = m_role.getVipLevel()});
}

}  // namespace server
