// Raising a card's level, grade and star, and training it. Prices and growth come from the client's own rules.
#include <map>
#include <set>
#include <utility>

#include "CardRecords.h"
#include "Feature.h"
#include "GrowthTables.h"
#include "OurRandom.h"
#include "Proportion.h"

namespace server {
namespace {

/// Each failed star-up makes the card's next one likelier, until one succeeds.
struct StarUpFailures {
    static constexpr auto kName = "star-up failures";
    // Keyed by card id, the value being the failures since the last success. A card without an
    // entry counts as zero, because the lookup in attemptStarUp inserts one.
    std::map<uint32_t, uint32_t> byCard;
    WIRE_FIELDS(byCard)
};

/// The roll that was paid for and is neither saved nor cancelled yet.
struct OpenTraining {
    static constexpr auto kName = "training";
    // 0 means that no roll is open, which is the state that saving and cancelling leave behind.
    uint32_t cardId = 0;
    // The rolled differences, not final values: they touch the card only when saveTraining adds
    // them.
    rep_glm_info changes{};
};

/// For the rules that roll growth and training.
void seedRules(Player& player) {
    // Each call draws a fresh seed from the player's dice, so call it right before the rule that
    // rolls.
    OurRandom::setSeed(player.dice().seed());
}

// Works on a copy, so the card keeps its old attributes until the caller stores the result.
rep_glm_info changed(const Equipment& card, const rep_glm_info& changes) {
    rep_glm_info attributes = card.getRepGlm();
    addDeltaOptRelGlm(attributes, changes);
    return attributes;
}

// ---- Feeding ----

/// The rules would price a material that is named twice, equipped, or the card itself.
void requireMaterials(Player& player, const Equipment& card, const std::vector<uint32_t>& ids) {
    require(!ids.empty(), ResultCode::NoSacrificeRecord);
    // Starting with the card's own id lets the one insert below refuse both cases: for card 7, the
    // list {9, 9} fails at the second 9 and {7} fails at once.
    std::set<uint32_t> named{card.getId()};
    for (uint32_t id : ids) {
        const Equipment& material = player.card(id);
        require(named.insert(id).second, ResultCode::CardRequestFailed);
        require(QXCardType::isInPackage(material.getLocation()), ResultCode::CardRequestFailed);
        require(material.getType() == card.getType(), ResultCode::UpgradeCardTypeMismatch);
    }
}

// The checks and the calculation come before the payment and the loss of the materials, so a
// feeding that they refuse costs nothing.
res_card_uplevel_info raiseLevel(Player& player, const CardFeeding& feeding) {
    Equipment& card = player.card(feeding.card_id);
    require(card.getLevel() < QXCardType::getMaxCardLevel(), ResultCode::CardAtMaxLevel);
    requireMaterials(player, card, feeding.entries);

    UplevelInfo fed;
    seedRules(player);
    // Is given the coins in hand and fills in the price, which the next line spends.
    requireSuccess(player.inventory().uplevelCalc(card.getId(), feeding.entries, player.role().getCoin(), fed));
    player.spend(CostTypeEnum::Coins, fed.coinCost);
    player.inventory().consumeCard(feeding.entries);

    // Built after the spending, so that the coins are what is left, and before uplevelSet, so that
    // the gain is added to the old attributes.
    const res_card_uplevel_info answer{.card_id = card.getId(),
                                       .level = fed.newLevel,
                                       .coins = player.role().getCoin(),
                                       .experience = fed.experienceLeft,
                                       .attributes = changed(card, fed.attributeGain)};
    card.uplevelSet(answer);
    player.role().updateRoleData(&card);
    return answer;
}

// Goes the way of raiseLevel, but seeds nothing and leaves the attributes alone: of the card
// itself only the grade is written.
res_card_upgrade_info raiseGrade(Player& player, const CardFeeding& feeding) {
    Equipment& card = player.card(feeding.card_id);
    requireMaterials(player, card, feeding.entries);
    // A lesser card counts for nothing, and would be lost for nothing.
    for (uint32_t id : feeding.entries)
        require(player.card(id).getStaticStar() >= card.getStaticStar(), ResultCode::UpgradeCardTypeMismatch);

    UpgradeInfo fed;
    requireSuccess(player.inventory().upgradeCalc(card.getId(), feeding.entries, player.role().getCoin(), fed));
    player.spend(CostTypeEnum::Coins, fed.coinCost);
    player.inventory().consumeCard(feeding.entries);
    card.getInfo().grade = static_cast<uint8_t>(fed.newGrade);
    return {card.getId(), player.role().getCoin(), fed.newGrade};
}

// ---- Stars ----

/// Returns the potential that the prop gives.
uint32_t spendStarUpProp(Player& player, const Equipment& card, uint32_t propId) {
    const Item& prop = found(player.inventory().getSCard(propId), ResultCode::NoStarUpCard);
    // The prop must have at least the card's star: a card of three stars takes a prop of three or
    // more.
    require(prop.getType() == kCardStarUpProp && prop.getStar() >= card.getStar(), ResultCode::NoStarUpCard);
    uint32_t points = 0;
    // The points are read while the stack is surely still there, since spendItems may use up the
    // last of it.
    requireSuccess(prop.beUsed(nullptr, points));
    player.spendItems(propId);
    return points;
}

bool attemptStarUp(Player& player, uint32_t cardId, const UpstarProbRecord& terms, bool boosted) {
    auto& failures = player.state<StarUpFailures>().byCard;
    // The increment comes after the value is used, so this attempt counts only earlier failures.
    // Say the base is 3000, the boost 1000 and the bonus 200: a boosted try after two failures has
    // 3000 + 1000 + 2 * 200 = 4400 out of kWhole, and the count is already 3 should it fail.
    const uint32_t rate = terms.successRate + (boosted ? terms.boostRate : 0) + terms.failureBonus * failures[cardId]++;
    const bool succeeded = player.dice().chance(rate, kWhole);
    if (succeeded) failures.erase(cardId);
    return succeeded;
}

/// Buys as many stars as the potential pays for.
void turnPotentialIntoStars(res_card_upstar_info& state, int cardType) {
    // Ends at the latest where the table has no record for the next star. With star 2, potential
    // 250 and needs of 100 and then 120, it reaches star 4 and keeps 30, provided the fifth star
    // needs more than that.
    while (const UpstarProbRecord* next = QXUpstarProbTable::getInstance()->getData(state.star + 1)) {
        if (state.potential < next->neededPotential(cardType)) break;
        state.potential -= next->neededPotential(cardType);
        ++state.star;
    }
}

// Works on the answer as a draft of the card's new state, and stores it with upstarSet only at the
// end, because the steps between still compare with the old star and potential.
res_card_upstar_info raiseStar(Player& player, const card_upstar_info& request) {
    Equipment& card = player.card(request.card_id);
    require(card.getStar() < QXCardType::getMaxCardStar(), ResultCode::CardAtMaxStar);
    // The terms belong to the star aimed at: a card of three stars uses the record for four.
    const auto& terms = found(QXUpstarProbTable::getInstance()->getData(card.getStar() + 1), ResultCode::NoStarUpProp);
    // The options are separate bits, so a request may set both and then pays both prices.
    const bool boosted = request.options & card_upstar_info::kRaiseChance;
    const bool insured = request.options & card_upstar_info::kKeepPotential;

    // The prop and the chosen extras are paid before the dice are thrown, and a failure gives none
    // of them back.
    const uint32_t points = spendStarUpProp(player, card, request.prop_id);
    if (boosted) player.spend(CostTypeEnum::Diamonds, terms.boostPrice);
    if (insured) player.spend(CostTypeEnum::Diamonds, terms.keepPotentialPrice);

    // Starts as the unchanged card, which is just what an insured failure answers.
    res_card_upstar_info answer{card.getId(), card.getStar(), player.role().getDiamond(), card.getPotential(),
                                card.getRepGlm()};
    if (attemptStarUp(player, card.getId(), terms, boosted)) {
        answer.potential += points;
        turnPotentialIntoStars(answer, card.getType());
    } else if (!insured) {
        // Only an uninsured failure costs potential: 80 with a loss of 50 leaves 30.
        answer.potential = subtractToZero(card.getPotential(), terms.failureLoss);
    }
    // A success may add potential without reaching a star; then the attributes stay and no seed is
    // drawn.
    if (answer.star > card.getStar()) {
        seedRules(player);
        // The level is kept and the final star is passed, so several stars gained at once are
        // covered by one calculation.
        answer.attributes = changed(card, card.attributeDeltaCalc(card.getLevel(), answer.star));
    }
    card.upstarSet(answer);
    player.role().updateRoleData(&card);
    return answer;
}

// ---- Training ----

rep_glm_info rollTraining(Player& player, const Equipment& card, CostTypeEnum currency) {
    // Both are filled in by the training rule below: the price to charge and the differences
    // rolled.
    uint32_t price = 0;
    rep_glm_info changes{};
    seedRules(player);
    const int trained = static_cast<int>(card.getInfo().trained_points);
    requireSuccess(
        QXTrainCostTable::getInstance()->train(card.getType(), card.getStar(), currency, trained, price, changes));
    player.spend(currency, price);
    // There is one open roll for the player, not one for each card, so a new roll replaces an
    // unsaved one even if that was for another card.
    player.state<OpenTraining>() = {card.getId(), changes};
    return changes;
}

rep_glm_info saveTraining(Player& player, Equipment& card) {
    // Taking the roll out leaves an empty one, so the same roll cannot be saved twice.
    const OpenTraining open = std::exchange(player.state<OpenTraining>(), {});
    // Refuses a save without a roll, whose card id is 0, and one that names another card than was
    // rolled.
    require(open.cardId == card.getId(), ResultCode::NoTrainRecord);

    const RepGlmInfo changes = open.changes;
    // Changes of 5, 2, 3 and 1 count as 11 trained points.
    const uint32_t total = changes.a_min + changes.a_max + changes.b_min + changes.b_max;
    card.getInfo().trained_points = MathUtility::unsignAddSign(card.getInfo().trained_points, total);
    // The differences are added to the attributes as they are now, which may have grown since the
    // roll.
    card.setRepGlm(changed(card, changes));
    player.role().updateRoleData(&card);
    return card.getRepGlm();
}

res_card_train_info train(Player& player, const card_train_info& request) {
    Equipment& card = player.card(request.card_id);
    const bool coins = request.cost_type == card_train_info::kCoins;
    // Checked for saving and cancelling too, since the reply shows the balance of the currency
    // named.
    require(coins || request.cost_type == card_train_info::kDiamonds, ResultCode::NoSuchCostType);

    // Means something different for each action: the differences after a roll, the card's full
    // attributes after a save, and empty after a cancel.
    rep_glm_info block{};
    switch (request.action) {
        // The number is turned into the enum directly, which relies on the check above having let
        // only the two known currencies through.
        case card_train_info::kRoll: block = rollTraining(player, card, CostTypeEnum{request.cost_type}); break;
        case card_train_info::kSave: block = saveTraining(player, card); break;
        // Drops the open roll whichever card it was for, and pays nothing back.
        case card_train_info::kCancel: player.state<OpenTraining>() = {}; break;
        default: refuse(ResultCode::CardRequestFailed);
    }
    const Role& role = player.role();
    return {card.getId(), card.getInfo().trained_points, coins ? role.getCoin() : role.getDiamond(), block};
}

// The handlers are local to this file and are reached only through these routes, so a new one must
// be added here.
const Feature enhancing([](Routes& routes) {
    routes.request(Cmd::CardEnhance, raiseLevel);
    routes.request(Cmd::CardUpgrade, raiseGrade);
    routes.request(Cmd::CardUpstar, raiseStar);
    routes.request(Cmd::CardTrain, train);
});

}  // namespace
}  // namespace server
