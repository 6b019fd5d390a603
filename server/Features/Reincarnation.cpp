// Reincarnating girls and children: each try spends the gifts that she wants and then either raises her order, with
// its gains, or her favour, which makes the next try likelier. Either way she rests for a while.

#include "CardRecords.h"
#include "CardTables.h"
#include "Feature.h"
#include "GirlTables.h"
#include "GrowthTables.h"
#include "Proportion.h"

namespace server {
namespace {

constexpr uint32_t kRestSeconds = 3600;
/// A failure brings her this share of the favour that the next order asks.
constexpr uint32_t kFavourSharePerFailure = 4;

enum Outcome : uint8_t { kByChance, kFailure, kSuccess };

// Kept by the id of the single card, not its template, so two cards of one template have favour
// and rest of their own. A staged outcome is saved along with them.
struct Reincarnations {
    static constexpr auto kName = "reincarnations";
    // The favour grows with failures and goes back to 0 on success. The rest is a point in time,
    // not a duration; 0 is long past, so a new entry may be tried at once.
    struct Card {
        uint32_t favour = 0;
        uint32_t restsUntil = 0;
    };
    std::map<uint32_t, Card> cards;
    uint8_t staged = kByChance;
    WIRE_FIELDS(cards, staged)
};

// Gathers girls first, then children, each from the package and then from those equipped. The
// pointers lead to the inventory's own cards, so a change made through them changes the card
// itself.
std::vector<Equipment*> rebornCards(Player& player) {
    std::vector<Equipment*> cards;
    for (const int type : {kCardGirl, kCardChild}) {
        for (Card* card : player.inventory().getAllCardInPackagebyType(type))
            if (Equipment* own = card->asEquipment()) cards.push_back(own);
        std::ranges::copy(player.inventory().getAllEquipCardByType(type), std::back_inserter(cards));
    }
    return cards;
}

ReincarnateList listCards(Player& player) {
    const auto& kept = player.state<Reincarnations>().cards;
    ReincarnateList list;
    for (const Equipment* card : rebornCards(player)) {
        // Looked up without inserting: a card never tried is listed with no favour and no rest,
        // and gets an entry only when it is tried.
        const auto found = kept.find(card->getId());
        const Reincarnations::Card state = found == kept.end() ? Reincarnations::Card{} : found->second;
        list.push_back({card->getId(), card->getOrderCur(), state.favour, state.restsUntil});
    }
    return list;
}

/// What her first range gains with the next order: the lower bound's and the upper bound's.
std::array<uint32_t, 2> gainsOf(const Equipment& card, const SlaveCardRecord& record, uint8_t next) {
    // A girl's gains are found by her own record, a child's by star and quality, so children alike
    // in both gain the same. Without a row the gains are 0: the order still rises, but the range
    // stays.
    if (card.getType() == kCardGirl) {
        const ReinGirlRecord* row = QXReincarnateGirlTable::getInstance()->getRecord(record.id, next);
        return row ? row->gains : std::array<uint32_t, 2>{};
    }
    const ReinChildRecord* row = QXReincarnateChildTable::getInstance()->getRecord(record.star, record.quality, next);
    return row ? row->gains : std::array<uint32_t, 2>{};
}

// Paid on each try, whether it succeeds or not. A template without a row of wishes costs nothing,
// and blank slots in a row are passed over.
void spendWantedGifts(Player& player, uint32_t templateId) {
    const GiftRecord* wishes = QXGirlGiftTable::getInstance()->getData(templateId);
    if (!wishes) return;
    for (const card_num_info& gift : wishes->gifts)
        if (gift.template_id != 0 && gift.count != 0) player.spendItems(gift.template_id, gift.count);
}

// Everything that can refuse the card itself is checked before the gifts are spent, so a card at
// its highest order or still resting costs the player nothing.
card_reincarnate_res reincarnate(Player& player, uint32_t cardId) {
    Equipment& card = player.card(cardId);
    require(card.getType() == kCardGirl || card.getType() == kCardChild, ResultCode::CannotReincarnate);
    const auto* record = QXCardTable::getInstance()->getAs<SlaveCardRecord>(card.getTemplateId());
    require(record != nullptr, ResultCode::NoReincarnateTemplate);
    require(card.getOrderCur() < card.getOrderMax(), ResultCode::ReincarnateAtMaxOrder);
    // The tables are keyed by the order to be reached: a card at order 2 reads the rows for 3.
    const uint8_t next = card.getOrderCur() + 1;
    const auto& step = found(QXReincarnateProbTable::getInstance()->getRecord(record->star, record->quality, next),
                             ResultCode::NoReincarnateRecord);
    require(card.getLevel() >= step.neededLevel, ResultCode::ReincarnateLevelTooLow);
    Reincarnations& kept = player.state<Reincarnations>();
    Reincarnations::Card& state = kept.cards[cardId];
    require(state.restsUntil <= now(), ResultCode::ReincarnateCoolingDown);
    spendWantedGifts(player, card.getTemplateId());

    // The chance that the screen shows, which counts her favour one more than she has.
    const uint8_t staged = std::exchange(kept.staged, uint8_t{kByChance});
    // A staged outcome replaces the dice for this one try, as it was swapped back to chance above.
    // A try refused earlier does not use it up. With a favour of 0 the chance is taken at 1.
    const bool reborn =
        staged == kByChance ? player.dice().chance(step.chanceAt(state.favour + 1), kWhole) : staged == kSuccess;
    if (reborn) {
        // The gains are added to both ends of the range as it stands, so those of earlier orders
        // remain. The role's data is updated last, once the card has its new values.
        const auto [lowGain, highGain] = gainsOf(card, *record, next);
        dynamic_card_info& info = card.getInfo();
        info.reincarnation_count = next;
        info.attributes.a_min += lowGain;
        info.attributes.a_max += highGain;
        state.favour = 0;
        player.role().updateRoleData(&card);
    } else {
        // The division drops the remainder, so the floor of 1 keeps small values moving: if 3 is
        // the most, 3 / 4 is 0 but she still gains 1. If it is 10, each failure brings 2 and the
        // fifth fills it; from 9 she stops at 10, not 11.
        const uint32_t most = step.favor.high;
        state.favour = std::min(most, state.favour + std::max<uint32_t>(1, most / kFavourSharePerFailure));
    }
    state.restsUntil = now() + kRestSeconds;
    return {.card_id = cardId,
            .diamonds = player.role().getDiamond(),
            .end_time = state.restsUntil,
            .reincarnation_count = card.getOrderCur(),
            .favour = state.favour,
            .attributes = card.getInfo().attributes};
}

/// `fails` or `succeeds` decides the next try; `card TEMPLATE LEVEL ORDER MOST` grows the first card of that template.
void stageReincarnation(Player& player, Words& words) {
    if (words.take("card")) {
        const uint32_t templateId = words.number();
        const std::vector<Equipment*> cards = rebornCards(player);
        const auto card = std::ranges::find(cards, templateId, &Equipment::getTemplateId);
        if (card == cards.end()) throw Words::Misuse{};
        // Written straight into the card, past the checks and costs of a real try. Each read takes
        // the next word, so level, order and most must be read in this order.
        dynamic_card_info& info = (*card)->getInfo();
        info.level = static_cast<uint16_t>(words.number());
        info.reincarnation_count = static_cast<uint8_t>(words.number());
        info.reincarnation_max = static_cast<uint8_t>(words.number());
        return;
    }
    // Any other word is a misuse and leaves the staged outcome as it was. What is staged here
    // waits for the player's next try, whichever card that is.
    const bool fails = words.take("fails");
    if (!fails && !words.take("succeeds")) throw Words::Misuse{};
    player.state<Reincarnations>().staged = fails ? kFailure : kSuccess;
}

const Feature reincarnation([](Routes& routes) {
    routes.request(Cmd::ReincarnateList, listCards);
    routes.request(Cmd::ReincarnateCard, reincarnate);
    routes.word("reincarnate", "fails|succeeds|card TEMPLATE LEVEL ORDER MOST", stageReincarnation);
});

}  // namespace
}  // namespace server
