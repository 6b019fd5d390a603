// Having a child, with a girl who is owned or, once, with the lucky girl. A failure costs as much as a success.

#include "CardTables.h"
#include "Feature.h"
#include "GirlRecords.h"
#include "GirlTables.h"
#include "Proportion.h"

namespace server {
namespace {

// Settles one try at having a child: it checks the mother, takes the strength and the props,
// throws the dice and, on success, rolls the child's card. giveBirth runs these steps in order,
// and all costs fall before the dice, so both outcomes cost the same. The Births state carries two
// things from one try to the next: the bonus that failures add up and an outcome staged by the
// word "birth".
enum class Outcome : uint8_t { ByChance, Failure, Success };

struct Births {
    static constexpr auto kName = "births";
    /// Kept until a success. The screen forgets it on closing, so the true chance is never below the one shown.
    uint32_t failureBonus = 0;
    // Used up by the next try that gets as far as the dice, after which chance decides again.
    Outcome staged = Outcome::ByChance;
};

// An owned girl is only looked up and stays. The lucky girl is cleared here, before the dice, so
// she allows one try whatever its outcome.
void claimMother(Player& player, bool owned, uint32_t templateId) {
    if (owned) {
        const std::vector<Card*> girls = player.inventory().getAllGirls();
        require(std::ranges::count(girls, templateId, &Card::getTemplateId) > 0, ResultCode::NoGirlCard);
    } else {
        require(player.role().GetFortuneGirl() == templateId, ResultCode::NoSuchSeducedGirl);
        player.role().SetFortuneGirl(0);
    }
}

/// Returns what it adds to the chance; template 0 is no prop.
uint32_t spendProp(Player& player, uint32_t templateId, CardSubTypeEnum type) {
    if (templateId == 0) return 0;
    const auto* prop = QXCardTable::getInstance()->getAs<PropCardRecord>(templateId);
    // The type ties each prop to its own slot, so a eugenics prop cannot be spent as protection.
    require(prop && prop->type == type, ResultCode::NoSuchCard);
    player.spendItems(templateId);
    return prop->value;
}

bool succeeds(Player& player, const BirthChildRecord& mother, uint32_t protection) {
    Births& births = player.state<Births>();
    const Outcome staged = std::exchange(births.staged, Outcome::ByChance);
    const bool born = staged == Outcome::ByChance
                          ? player.dice().chance(mother.successRate + births.failureBonus + protection, kWhole)
                          : staged == Outcome::Success;
    // With a success rate of 3000 and a failure bonus of 500, the tries have 3000, then 3500, then
    // 4000. The bonus belongs to the player, so it also helps with another mother. Staged outcomes
    // change it like real ones, while protection counts for one try only.
    births.failureBonus = born ? 0 : births.failureBonus + mother.failureBonus;
    return born;
}

res_birth_child giveBirth(Player& player, const req_birth_child& request) {
    const uint32_t girl = request.girl_template_id;
    const auto& mother = found(QXBirthChildTable::getInstance()->getData(girl), ResultCode::NotGirlCard);
    claimMother(player, request.owns_girl != 0, girl);
    player.spend(CostTypeEnum::Strength, QXBirthChildTable::getInstance()->strengthCostOf(girl));
    const uint32_t protection = spendProp(player, request.protection_prop_id, kCardProtectionProp);
    const uint32_t eugenics = spendProp(player, request.eugenics_prop_id, kCardEugenicProp);

    if (!succeeds(player, mother, protection)) {
        player.world().failWith(ResultCode::BirthFailed);
        return {};
    }
    const auto [plainRule, eugenicRule] = mother.dropRules;
    // The eugenics prop does not help the birth itself; it only raises the chance that the child
    // comes from the second drop rule.
    const bool isEugenic = player.dice().chance(mother.eugenicRate + eugenics, kWhole);
    // Rolled first and granted as rolled, so that the answer shows the id and the attributes of
    // the very card granted.
    const one_prop_reward child = player.roll(player.dice().drop(isEugenic ? eugenicRule : plainRule));
    player.grantRolled(child);
    return {.strength = player.role().getStrength(),
            .child = {.child_id = child.card_id, .template_id = child.template_id, .attributes = child.attributes},
            .card_id = child.card_id};
}

void stageOutcome(Player& player, Words& words) {
    const bool fails = words.take("fails");
    if (!fails && !words.take("succeeds")) throw Words::Misuse{};
    player.state<Births>().staged = fails ? Outcome::Failure : Outcome::Success;
}

const Feature birth([](Routes& routes) {
    routes.request(Cmd::BirthChild, giveBirth);
    routes.word("birth", "fails|succeeds", stageOutcome);
});

}  // namespace
}  // namespace server
