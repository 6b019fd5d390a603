/*
 * Simulates a player who walks tasks, fights their monsters and lives on the rewards. A walk that
 * is won passes through collect, which hands out experience, coins and drops; the cards gained are
 * put to use when tendCards next equips or feeds them. Random draws come from m_luck or from
 * OurRandom reseeded by it, so the order of calls decides the outcome for a given seed. The tables
 * must be loaded before a player is made.
 */
#include "CampaignPlayer.h"

#include <gtest/gtest.h>

#include "BattleSystem.h"
#include "CampaignTables.h"
#include "CardTables.h"
#include "Equipment.h"
#include "FightTables.h"
#include "GirlTables.h"
#include "OurRandom.h"
#include "QXDropTable.h"
#include "RewardTables.h"
#include "RoleTables.h"

namespace {

constexpr uint32_t kStartingGirl = 5001;
constexpr uint32_t kStartingChild = 1101;
constexpr uint16_t kPackageAfterTask2 = 21;
constexpr uint16_t kPackageAfterTask3 = 22;
constexpr uint32_t kFirstTaskAfterTutorial = 4;
constexpr int kAllStars = 3;

// The index is the position within a slot, with the host first. equipTheBest relies on that order.
constexpr std::array kHouseholdTypes{kCardChild, kCardSharedSlave1, kCardSharedSlave2, kCardChildSlave1,
                                     kCardChildSlave2};
constexpr std::array kGirlTypes{kCardGirl, kCardSharedSlave1, kCardSharedSlave2, kCardGirlSlave1, kCardGirlSlave2};

// The id must exist, since the row is dereferenced unchecked.
const PropelTaskRecord& taskOf(uint32_t id) {
    return *QXPropelTaskTable::getInstance()->getData(id);
}

/// How good a card can become, whatever its level now.
int promiseOf(const Card* card) {
    if (!card) return 0;
    // A star weighs as much as ten steps of quality: 3 stars with quality 2 make 32 and beat 2
    // stars with quality 5, which make 25.
    return card->getStar() * 10 + QXCardTable::getInstance()->getCardQuality(card->getTemplateId());
}

}  // namespace

CampaignPlayer::CampaignPlayer(uint32_t seed, Habits habits) : m_habits(habits), m_luck(seed) {
    role_base_info record{};
    record.level = record.star = 1;
    m_role.Enter(record, 1, {});
    gainCard(kStartingGirl);
    gainCard(kStartingChild);
    equipTheBest();
}

// A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well.
void CampaignPlayer::playTutorial() {
    ASSERT_TRUE(walk(1));
    const auto& girl = *QXCardTable::getInstance()->getAs<GirlCardRecord>(taskOf(1).girlId);
    ASSERT_TRUE(m_role.costCoin(girl.meetPrice));
    ASSERT_EQ(m_role.inventory().getHouseHostSlotNum(), 2);
    gainCard(girl.id);
    equipTheBest();

    ASSERT_TRUE(walk(2));
    gainDrop(QXBirthChildTable::getInstance()->getData(girl.id)->dropRules.front());
    gainPackage(kPackageAfterTask2);
    // Task 3 is fought with the cards equipped before task 2, as the child and the package are
    // equipped only afterwards.
    ASSERT_TRUE(walk(3));
    equipTheBest();
    gainPackage(kPackageAfterTask3);
}

uint32_t CampaignPlayer::playCampaign(int defeatsBeforeGivingUp) {
    const uint32_t lastTask = QXPropelTaskTable::getInstance()->last()->id;
    for (uint32_t task = kFirstTaskAfterTutorial; task <= lastTask; ++task) {
        // The comma makes tendCards run before each attempt, so that rewards from the walks in
        // between are in use. With a limit of 12, the twelfth defeat ends the campaign. The limit
        // must be at least 1, or the count never meets it.
        for (int defeats = 0; tendCards(), !walk(task);) {
            if (++defeats == defeatsBeforeGivingUp) return task - 1;
            // The first task here is 4, so task - 2 is never below 2.
            if (!walk(task - 1)) walk(task - 2);
        }
    }
    return lastTask;
}

bool CampaignPlayer::insistOn(uint32_t taskId, int defeatsBeforeGivingUp) {
    // Once is enough, because a defeat brings no rewards and so nothing new to equip. Only the
    // luck differs between tries.
    tendCards();
    for (int defeats = 0; defeats < defeatsBeforeGivingUp; ++defeats)
        if (walk(taskId)) return true;
    return false;
}

bool CampaignPlayer::walk(uint32_t taskId) {
    const PropelTaskRecord& task = taskOf(taskId);
    // A task refused for the level returns false like a defeat, but does not count as a walk.
    if (!task.checkLevel(m_role.getLevel())) return false;
    ++m_walks;
    int stars = 0;
    for (const uint32_t monster : task.scene->fightMonsters) {
        // Overwritten by each fight, so the last one decides whether the walk earned all stars.
        stars = fight(monster, task.scene->fightType);
        if (stars == 0) return false;
    }
    collect(task, stars == kAllStars);
    return true;
}

int CampaignPlayer::fight(uint32_t monsterId, uint32_t fightType) {
    Battler player(m_role.getFightInfo());
    Battler monster(*QXMonsterTable::getInstance()->getData(monsterId), 0);
    FightResult result;
    // The seed drawn from m_luck makes a fight repeatable for the same player and the same
    // history.
    BattleSystem::startFight({player, monster, fightType, static_cast<uint32_t>(m_luck())}, result);
    return result.result == FightOutcome::AttackerWon ? result.stars : 0;
}

void CampaignPlayer::collect(const PropelTaskRecord& task, bool withAllStars) {
    std::vector<const MonsterRecord*> monsters;
    std::vector<uint32_t> boxes;
    task.getEventList(monsters, boxes);
    for (const MonsterRecord* monster : monsters) {
        gainExperience(monster->win.experience);
        m_role.addCoin(monster->win.coins);
    }
    for (const uint32_t box : boxes) gainDrop(box);

    gainExperience(task.passExperience);
    m_role.addCoin(task.passCoins);
    gainDrop(task.passDropRule);
    // The test for stars comes first, so a weaker win does not use up the one-time reward. insert
    // reports true only the first time.
    if (withAllStars && m_tasksWithAllStars.insert(task.id).second)
        gainCard(QXVictoryRewardTable::getInstance()->cardOf(VictoryRewardRecord::kRescueStage, task.id));
    // The maximum keeps a repeated walk of an early task from lowering the star.
    if (task.id % TaskGroupSceneData::kTasks == 0) m_role.setStar(std::max(m_role.getStar(), task.star));
}

void CampaignPlayer::gainExperience(uint32_t experience) {
    m_role.addExpr(experience);
    // The row of the next level holds the price of reaching it, and what is left carries over. If
    // levels 2 and 3 cost 100 and 200, then 350 points at level 1 lead to level 3 with 50 left.
    // Without a next row the level stays and the points pile up.
    while (const auto* next = QXRoleUpLevelTable::getInstance()->getData(m_role.getLevel() + 1)) {
        if (m_role.getExpr() < next->experience) break;
        m_role.setExpr(m_role.getExpr() - next->experience);
        m_role.UpdateUserLevel(1);
    }
}

void CampaignPlayer::gainDrop(uint32_t ruleId) {
    uint16_t type = 0;
    uint32_t card = 0;
    // Reseeding makes the draw independent of what else has used the shared generator.
    OurRandom::setSeed(m_luck());
    if (QXDropTable::getInstance()->getDropId(ruleId, type, card)) gainCard(card);
}

void CampaignPlayer::gainPackage(uint16_t packageId) {
    for (const card_num_info& item : QXGiftPackageTable::getInstance()->getData(packageId)->contents)
        gainCard(item.template_id);
}

void CampaignPlayer::gainCard(uint32_t templateId) {
    rep_glm_info attributes{};
    OurRandom::setSeed(m_luck());
    const bool isEquipment = QXCardTable::getInstance()->createCardAttr(templateId, attributes) == 0;
    // Items for which createCardAttr gives no attributes are dropped, and they use up no card id.
    if (isEquipment) m_role.addCard(templateId, ++m_lastCardId, attributes);
}

void CampaignPlayer::tendCards() {
    if (m_habits != Habits::Neglects) equipTheBest();
    if (m_habits == Habits::EquipsAndFeeds) feedSpareCards();
}

void CampaignPlayer::equipTheBest() {
    for (const int slot : slots()) {
        const auto& types = QXCardType::isInGirlSlot(slot) ? kGirlTypes : kHouseholdTypes;
        for (size_t position = 0; position < types.size(); ++position) equipTheBest(slot, types[position], position);
    }
    // The role's record holds its own household sum, which has to follow the cards just equipped.
    m_role.record().household_sum = m_role.inventory().getRepGlm(EquipProxy::kWholeHousehold);
}

void CampaignPlayer::equipTheBest(int slot, int32_t type, size_t position) {
    EquipProxy& cards = m_role.inventory();
    // Without a host at the front, the other positions of the slot stay empty.
    if (position > 0 && !cards.getAllCardInSlot(slot).front()) return;
    // The slot is read again for each spare card, so a later one must beat the card just equipped.
    // Equal cards are not swapped.
    for (const Card* spare : cards.getAllCardInPackagebyType(type))
        if (promiseOf(spare) > promiseOf(cards.getAllCardInSlot(slot)[position])) cards.equipCard(spare->getId(), slot);
}

/// Each spare card goes to the equipped one that gains most for its level. Cards that a higher star will unlock are
/// kept, and so is the best spare girl and child, for the next slot.
void CampaignPlayer::feedSpareCards() {
    EquipProxy& cards = m_role.inventory();
    std::vector<Equipment*> equipped, spare;
    for (Equipment* card : cards.getAllDCards())
        if (m_role.isCanEquipCard(card)) (card->getLocation() == kInPackage ? spare : equipped).push_back(card);
    // Best first, so the find below hits the best child and the best girl, which are then kept
    // from being eaten.
    std::ranges::stable_sort(spare, std::greater(), promiseOf);
    for (const auto host : {kCardChild, kCardGirl})
        if (const auto best = std::ranges::find(spare, host, &Equipment::getType); best != spare.end())
            spare.erase(best);

    for (const Equipment* food : spare) {
        const std::array materials{food->getId()};
        // Sorted anew for each meal, since the last one changed a level. With an a_max of 100, a
        // girl slot's card at level 1 scores about 1.0, a household card at level 1 about 0.25 and
        // a girl slot's card at level 20 about 0.08.
        std::ranges::stable_sort(equipped, std::greater(), [](const Equipment* card) {
            const int weight = QXCardType::isInGirlSlot(card->getLocation()) ? 4 : 1;
            return weight * card->getRepGlm().a_max / std::pow(card->getLevel() + 10, 2.5);
        });
        for (Equipment* eater : equipped) {
            UplevelInfo gain;
            // A card that cannot take this food or pay for it passes it on to the next; if none
            // can, the food is kept.
            if (cards.uplevelCalc(eater->getId(), materials, m_role.getCoin(), gain) != 0) continue;
            // Must come before uplevelSet, which is given the coins left after paying.
            m_role.costCoin(gain.coinCost);
            eater->uplevelSet({.card_id = eater->getId(),
                               .level = gain.newLevel,
                               .coins = m_role.getCoin(),
                               .experience = gain.experienceLeft,
                               .attributes = eater->getRepGlm() + gain.attributeGain});
            m_role.updateRoleData(eater);
            cards.consumeCard(materials);
            break;
        }
    }
}

// Worked out on each call, because the number of open slots can grow during play.
std::vector<int> CampaignPlayer::slots() const {
    std::vector<int> slots;
    for (int n = 0; n < m_role.inventory().getGirlHostSlotNum(); ++n) slots.push_back(kFirstGirlSlot + n);
    for (int n = 0; n < m_role.inventory().getHouseHostSlotNum(); ++n) slots.push_back(kFirstHouseholdSlot + n);
    return slots;
}
