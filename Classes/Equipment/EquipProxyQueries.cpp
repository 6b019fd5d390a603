// The inventory's look-ups and sort orders.

#include <algorithm>

#include "CardTables.h"
#include "EquipProxy.h"
#include "GirlTables.h"

namespace {

// Taking `front` by value lets a temporary be moved in and its storage reused. `back` may hold
// another element type, as long as it converts to `To`.
template <class To, class From>
std::vector<To> joined(std::vector<To> front, const From& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

/// What each property of a card adds to its score in a sort order.
struct SortWeights {
    int64_t grade;
    int64_t star;
    int64_t equipped = 0;
    int64_t quality = 0;
    int64_t barredTemplateStar = 0;  ///< For a card that the role may not equip yet.
};

// Any order but the two named gets the last set, where star outweighs grade, a slotted card loses
// 100000, and two steps of quality (10002) just outweigh one star (10000). WorstFirst leaves
// `equipped` at 0, so lying in a slot does not move a card there.
SortWeights weightsOf(ECardSortType order) {
    if (order == ECardSortType::BestFirst) return {.grade = 10000, .star = 1000, .equipped = 100000};
    if (order == ECardSortType::WorstFirst) return {.grade = 1000000, .star = 100000};
    return {.grade = 3000, .star = 10000, .equipped = -100000, .quality = 5001, .barredTemplateStar = -100000};
}

}  // namespace

std::vector<card_num_info> EquipProxy::getItemListInfo(std::span<const uint32_t> templateIds) const {
    return m_items.getCardList(templateIds);
}

std::vector<Card*> EquipProxy::getAllGirls() const {
    return joined(getAllCardInPackagebyType(kCardGirl), m_girls.getAllGirlCard());
}

// The result is a fresh vector, so callers can erase from it or sort it without touching the
// package's page.
std::vector<Card*> EquipProxy::getAllCardInPackagebyType(int32_t type) const {
    return joined<Card*>({}, m_package.getPage(type));
}

// Only the package page of the template's type is searched. A caller that also cares about slotted
// cards must ask the slots as well, as `OwnsCard` does.
std::vector<Card*> EquipProxy::getCardsByTemplateId(uint32_t templateId) const {
    std::vector<Card*> cards = getAllCardInPackagebyType(QXCardTable::getInstance()->getCardType(templateId));
    std::erase_if(cards, [&](const Card* card) { return card->getTemplateId() != templateId; });
    return cards;
}

std::vector<Card*> EquipProxy::getAllCardInPackageByUpgrade(const Card& card) const {
    // The template's star is compared, not the card's current one, so a card whose star has since
    // been raised still matches its equals.
    const auto templateStar = [](const Card& of) { return QXCardTable::getInstance()->getStar(of.getTemplateId()); };
    std::vector<Card*> cards = getAllCardInPackagebyType(card.getType());
    std::erase_if(cards,
                  [&](const Card* other) { return other == &card || templateStar(*other) != templateStar(card); });
    return cards;
}

std::vector<uint32_t> EquipProxy::getAllGiftExceptNeed(uint32_t girlTemplateId) const {
    std::vector<uint32_t> wanted;
    // Without a record for the girl, `wanted` stays empty and no gift is excluded on her account.
    if (const GiftRecord* wishes = QXGirlGiftTable::getInstance()->getData(girlTemplateId)) {
        for (const card_num_info& gift : wishes->gifts) wanted.push_back(uint32_t{gift.template_id});
    }
    std::vector<Card*> stacks = m_package.getAllGiftExceptNeed(wanted);
    SortCard(stacks, ECardSortType::BestFirst);

    std::vector<uint32_t> gifts;
    for (Card* stack : stacks) {
        // A template id is repeated once for each piece in the stack: a stack of 3 adds its id
        // three times. The order of the stacks, highest star first, carries over to the ids.
        if (const Item* item = stack->asItem())
            gifts.insert(gifts.end(), size_t{item->getNum()}, item->getTemplateId());
    }
    return gifts;
}

int64_t EquipProxy::sortScore(const Card& card, ECardSortType order) const {
    const Equipment* equipment = card.asEquipment();
    // Stacks have no grade or level, so their star alone is the score, whatever the order.
    if (!equipment) return card.getStar();

    const SortWeights weights = weightsOf(order);
    const uint16_t templateStar = equipment->getStaticStar();
    const uint16_t quality = QXCardTable::getInstance()->getCardQuality(card.getTemplateId());
    // Level counts one point each, so it decides between cards that are equal in the rest. With
    // BestFirst, grade 2, star 3 and level 10 give 20000 + 3000 + 10 = 23010, and 123010 if the
    // card is in a slot. Quality 1 adds nothing.
    int64_t score = equipment->getGrade() * weights.grade + card.getStar() * weights.star + equipment->getLevel() +
                    (quality - 1) * weights.quality;
    if (!QXCardType::isInPackage(card.getLocation())) score += weights.equipped;
    // With the last set of weights, a barred card of template star 4 loses 400000, which drops it
    // well below comparable cards that the role may equip. The other two sets weigh this at 0.
    if (templateStar > 1 && !equipment->checkIdentify(m_role.star, templateStar)) {
        score += templateStar * weights.barredTemplateStar;
    }
    return score;
}

void EquipProxy::SortCard(std::vector<Card*>& cards, ECardSortType order) const {
    if (order < ECardSortType::BestFirst || order > ECardSortType::BestToEquip) return;
    // The sort below is ascending, so multiplying by -1 puts the highest score first.
    const int direction = order == ECardSortType::WorstFirst ? 1 : -1;

    // Cards and stacks do not compare, so each kind is ordered within the places that it holds.
    for (const bool dynamic : {true, false}) {
        const auto isOfKind = [&](const Card* card) { return card->isDynamicCard() == dynamic; };
        std::vector<std::pair<int64_t, Card*>> scored;
        for (Card* card : cards) {
            if (isOfKind(card)) scored.emplace_back(direction * sortScore(*card, order), card);
        }
        // Being stable, the sort keeps cards with equal scores in the order in which they came.
        std::ranges::stable_sort(scored, {}, &std::pair<int64_t, Card*>::first);

        auto next = scored.begin();
        for (Card*& place : cards) {
            // A place receives a card of the kind it already held, so this pass meets exactly as
            // many places as were scored and `next` cannot run past the end. With stacks A, B and
            // cards x, y, the list A x B y becomes A y B x if y ranks before x and A before B.
            if (isOfKind(place)) place = (next++)->second;
        }
    }
}

std::vector<Equipment*> EquipProxy::getAllCardInSlot(int slot) const {
    return slotsAt(slot).getAllCardInSlot(slot);
}

std::vector<Equipment*> EquipProxy::getAllEquipCardByType(int32_t type) const {
    return joined(m_household.getAllEquipCardByType(type), m_girls.getAllEquipCardByType(type));
}

// The girl slots share one total, so every girl slot gives the same answer, while the household
// answers for each slot.
RepGlmInfo EquipProxy::getRepGlm(int slot) const {
    return QXCardType::isInGirlSlot(slot) ? m_girls.getRepGlm() : m_household.getRepGlm(slot);
}

std::vector<uint32_t> EquipProxy::getGirlTitles(int slot) const {
    return slot > 0 ? std::vector<uint32_t>{} : m_girls.getTitles();
}

std::vector<GirlSkillState> EquipProxy::getGirlSkills(int slot, uint32_t templateId, uint8_t reincarnationCount) const {
    return m_girls.getSkill(slot, templateId, reincarnationCount);
}

void EquipProxy::getFightInfo(uint16_t skillOrder, opponent_info& info, std::vector<uint32_t>& slaveIds) const {
    m_household.getFightInfo(info);
    m_girls.getFightInfo(skillOrder, info, slaveIds);
    // The count must come last, because the girl slots append to `slaveIds`. It covers the whole
    // vector, including ids that the caller had already put there.
    info.slave_count = static_cast<uint8_t>(slaveIds.size());
}
