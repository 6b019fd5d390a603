// The inventory's commands. Its look-ups are in EquipProxyQueries.cpp.

#include "EquipProxy.h"

#include "CardTables.h"

EquipProxy::EquipProxy(const role_base_info& role, int householdSlots, int girlSlots)
    : m_role(role), m_household(householdSlots), m_girls(girlSlots) {}

HostSlots& EquipProxy::slotsAt(int location) {
    if (QXCardType::isInGirlSlot(location)) return m_girls;
    return m_household;
}

const HostSlots& EquipProxy::slotsAt(int location) const {
    return const_cast<EquipProxy*>(this)->slotsAt(location);
}

void EquipProxy::takeOut(Equipment& card) {
    if (QXCardType::isInPackage(card.getLocation())) return m_package.removeCard(card);
    slotsAt(card.getLocation()).release(card);
}

void EquipProxy::initCardSlots(std::span<const dynamic_card_info> records) {
    for (const dynamic_card_info& record : records) {
        Equipment* card = getDCard(record.card_id);
        if (card) {
            takeOut(*card);
            *card = Equipment(record);
        } else {
            card = &m_cards.addCard(std::make_unique<Equipment>(record));
        }

        Equipment* loose = QXCardType::isInPackage(record.location) ? card : slotsAt(record.location).init(*card);
        if (loose) m_package.acquireCard(*loose);
    }
    m_household.initCalcRepGlm();
    m_girls.initCalcRepGlm();
}

void EquipProxy::overwrite(Equipment& card, const dynamic_card_info& record) {
    // As another kind of card it would be filed in the wrong place.
    const bool sameKind = record.template_id == card.getTemplateId() && record.type == card.getType();
    if (!sameKind) takeOut(card);

    const uint8_t location = card.getLocation();
    card.reload(record);
    if (!sameKind) return m_package.acquireCard(card);
    card.setLocation(location);
    updateCardSlotsRepGlm(card);
}

void EquipProxy::loadPackageCard(std::span<const dynamic_card_info> records) {
    for (const dynamic_card_info& record : records) {
        if (Equipment* known = getDCard(record.card_id)) {
            overwrite(*known, record);
        } else {
            m_package.acquireCard(m_cards.addCard(std::make_unique<Equipment>(record)));
        }
    }
}

void EquipProxy::loadPackageCard(std::span<const static_card_info> records) {
    for (const static_card_info& record : records) {
        Item& stack = m_items.addCard(std::make_unique<Item>(record));
        if (stack.getType() != record.type) m_package.removeCard(stack);
        stack.reload(record);
        m_package.acquireCard(stack);
    }
}

void EquipProxy::acquireEquipment(uint32_t ownerId, const CardRecord& record, uint32_t cardId) {
    Equipment& card = m_cards.createCardWithDynamicID(cardId, ownerId, record);
    if (QXCardType::isInPackage(card.getLocation())) m_package.acquireCard(card);
}

bool EquipProxy::acquireCardWithDynamicID(uint32_t ownerId, uint32_t templateId, uint32_t cardId) {
    const auto* prop = QXCardTable::getInstance()->getAs<PropCardRecord>(templateId);
    if (prop && prop->isPromptlyUsedType()) return true;
    return acquireCardWithDynamicID(ownerId, card_num_info{templateId, 1}, std::span(&cardId, 1));
}

bool EquipProxy::acquireCardWithDynamicID(uint32_t ownerId, const card_num_info& cards,
                                          std::span<const uint32_t> cardIds) {
    const CardRecord* record = QXCardTable::getInstance()->getData(cards.template_id);
    if (!record) return false;

    if (QXCardType::isEquippedType(record->getType())) {
        for (uint32_t cardId : cardIds.first(std::min(cardIds.size(), size_t{cards.count}))) {
            acquireEquipment(ownerId, *record, cardId);
        }
    } else if (cards.count != 0) {
        m_package.acquireCard(m_items.createCard(ownerId, *record, cards.count));
    }
    return true;
}

int EquipProxy::equipCard(uint32_t cardId, int slot) {
    if (QXCardType::isInPackage(slot)) return unequipCard(cardId);

    Equipment* card = getDCard(cardId);
    if (!card) return ResultCode::NoSuchDynamicCard;
    const CardRecord* record = QXCardTable::getInstance()->getData(card->getTemplateId());
    if (!record) return ResultCode::NoSuchCard;
    if (!card->checkIdentify(m_role.star, record->getStar())) return ResultCode::RoleStarTooLow;
    HostSlots& slots = slotsAt(slot);
    if (const int error = slots.checkEquip(slot, *card)) return error;

    takeOut(*card);
    if (Equipment* displaced = slots.equipCard(slot, *card)) m_package.acquireCard(*displaced);
    return ResultCode::Success;
}

int EquipProxy::unequipCard(uint32_t cardId) {
    Equipment* card = getDCard(cardId);
    if (!card) return ResultCode::NoSuchDynamicCard;
    if (QXCardType::isInPackage(card->getLocation())) return ResultCode::Success;

    if (const int error = slotsAt(card->getLocation()).unequipCard(*card)) return error;
    m_package.acquireCard(*card);
    return ResultCode::Success;
}

void EquipProxy::updateCardSlotsRepGlm(const Equipment& card) {
    slotsAt(card.getLocation()).updateRepGlm(card);
}

int EquipProxy::enlargeHouseHostSlot(int count) {
    if (count <= kMaxHouseholdSlots) m_household.enlarge(count);
    return getHouseHostSlotNum();
}

int EquipProxy::enlargeGirlHostSlotNum(int count) {
    if (count <= GirlSlots::kMaxSlots) m_girls.enlarge(count);
    return getGirlHostSlotNum();
}

void EquipProxy::consumeCard(std::span<const uint32_t> cardIds) {
    for (uint32_t cardId : cardIds) {
        Equipment* card = getDCard(cardId);
        if (!card) continue;
        takeOut(*card);
        m_cards.removeCard(*card);
    }
}

uint32_t EquipProxy::consumeItemCard(uint32_t templateId, uint32_t count) {
    Item* stack = getSCard(templateId);
    if (!stack) return 0;
    if (const uint32_t left = stack->consume(count)) return left;

    m_package.removeCard(*stack);
    m_items.removeCard(*stack);
    return 0;
}

int EquipProxy::checkItems(std::span<const card_num_info> wanted, bool consume) {
    const int result = m_items.checkItems(wanted);
    if (result == ResultCode::Success && consume) {
        for (const card_num_info& items : wanted) consumeItemCard(items.template_id, items.count);
    }
    return result;
}

int EquipProxy::uplevelCalc(uint32_t cardId, std::span<const uint32_t> materialIds, uint32_t coins,
                            UplevelInfo& info) const {
    const Equipment* card = getDCard(cardId);
    if (!card) return ResultCode::NoSuchDynamicCard;

    uint32_t experience = 0;
    uint32_t cost = 0;
    if (!materialIds.empty()) {
        if (const int error = m_cards.getSacrificeData(card->getTemplateId(), materialIds, experience, cost)) {
            return error;
        }
    }
    info.coinCost = cost;
    info.experienceGained = experience;
    return coins < cost ? ResultCode::NotEnoughCoins : card->uplevelCalc(info);
}

int EquipProxy::checkUpgradeValue(uint32_t cardId, std::span<const uint32_t> materialIds, int& value,
                                  int& needed) const {
    const Equipment* card = getDCard(cardId);
    if (!card) return ResultCode::NoSuchDynamicCard;
    int need = 0;
    if (const int error = QXCardType::getUpgradeNeedCardNum(card->getGrade(), card->getGrade() + 1, need)) return error;
    std::vector<const Equipment*> materials;
    if (const int error = m_cards.getCardList(materialIds, materials)) return error;

    needed = need;
    value = 0;
    for (const Equipment* material : materials) {
        if (material->getType() == card->getType() && material->getStaticStar() >= card->getStaticStar()) {
            value += QXCardType::getUpgradeValueCardNum(material->getGrade());
        }
    }
    if (value == needed) return ResultCode::Success;
    return value < needed ? ResultCode::NotEnoughUpgradeCards : ResultCode::TooManyUpgradeCards;
}

int EquipProxy::upgradeCalc(uint32_t cardId, std::span<const uint32_t> materialIds, uint32_t coins,
                            UpgradeInfo& info) const {
    int value = 0;
    int needed = 0;
    if (const int error = checkUpgradeValue(cardId, materialIds, value, needed)) return error;
    return getDCard(cardId)->upgradeCalc(coins, info);
}
