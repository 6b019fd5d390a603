/*
 * Builds the list of cards from the inventory and lays the server's entries over it by card id.
 * The list must therefore exist before entries are replaced. Booking a reincarnation also updates
 * the card, the diamonds and the gifts.
 */
#include "QXReincarnateData.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "Role.h"
#include "engine/Log.h"

namespace QXGame {

namespace {

void ConsumeWantedGifts(uint32_t templateId) {
    const GiftRecord* wishes = QXGirlGiftTable::getInstance()->getData(templateId);
    if (!wishes) return;
    for (const auto& [gift, count] : wishes->gifts)
        if (gift != 0 && count != 0) Role::getInstance()->inventory().consumeItemCard(gift, count);
}

}  // namespace

void QXReincarnateData::InitDataFromEquipment() {
    const EquipProxy& inventory = Role::getInstance()->inventory();
    const int type = kind == EReincarnateType::Child ? kCardChild : kCardGirl;

    std::vector<Card*> cards = inventory.getAllCardInPackagebyType(type);
    // Equipped cards are listed only when the gift table has a row for them.
    for (Equipment* equipped : inventory.getAllEquipCardByType(type))
        if (QXGirlGiftTable::getInstance()->getData(equipped->getTemplateId())) cards.push_back(equipped);
    // Sorted before the entries are made, because GetLeftTime takes a position in that order.
    inventory.SortCard(cards, ECardSortType::BestFirst);

    entries.clear();
    for (Card* card : cards)
        if (const Equipment* host = card->asEquipment()) entries.push_back({host->getId(), host->getOrderCur(), 0, 0});
}

// Cards that the server does not mention keep their current order count and zeros for the rest.
void QXReincarnateData::Update(std::span<const reincarnate_info> known) {
    InitDataFromEquipment();
    for (const reincarnate_info& info : known) replaceEntry(info);
}

void QXReincarnateData::Update(const card_reincarnate_res& reply) {
    Role& role = *Role::getInstance();
    role.setDiamond(reply.diamonds);
    // If the card is gone, the diamonds are still set, but no gifts are consumed.
    if (Equipment* card = role.inventory().getDCard(reply.card_id); ENGINE_CHECK(card)) {
        card->reincarnateSet(reply);
        role.updateRoleData(card);
        ConsumeWantedGifts(card->getTemplateId());
    }
    replaceEntry({reply.card_id, reply.reincarnation_count, reply.favour, reply.end_time});
}

int QXReincarnateData::GetLeftTime(int index) const {
    if (index < 0 || index >= std::ssize(entries)) return 0;
    // An end time of 1000 at server time 1060 gives -60. An index outside the list gives 0
    // instead.
    return static_cast<int>(entries[index].end_time - Logic().activity().GetServerTime());
}

// Never adds an entry: information on a card that is not listed is dropped.
void QXReincarnateData::replaceEntry(const reincarnate_info& info) {
    for (reincarnate_info& entry : entries)
        if (entry.card_id == info.card_id) entry = info;
}

}  // namespace QXGame
