/*
 * Keeps a template id and, for equipment, a copy, and looks the player's card up anew on each
 * call, so no pointer to a card is held that may go stale.
 */
#include "ShownCard.h"

#include "CardTables.h"
#include "Role.h"

ShownCard::ShownCard(uint32_t templateId) : m_templateId(templateId) {
    const CardRecord* card = record();
    if (card && QXCardType::isEquippedType(card->type)) m_copy.emplace(0, 0, *card);
}

ShownCard::ShownCard(const Card* card) : m_templateId(card ? card->getTemplateId() : 0), m_owned(card != nullptr) {
    if (card && card->asEquipment()) m_copy = *card->asEquipment();
}

const CardRecord* ShownCard::record() const {
    return QXCardTable::getInstance()->getData(m_templateId);
}

const Equipment* ShownCard::equipment() const {
    // The live card comes first, so changes since construction show; the copy serves once it is
    // gone.
    if (const Card* card = inInventory()) return card->asEquipment();
    return m_copy ? &*m_copy : nullptr;
}

Card* ShownCard::inInventory() const {
    if (!m_owned) return nullptr;
    const EquipProxy& inventory = Role::getInstance()->inventory();
    // Equipment is found by its own id, other cards by template.
    if (m_copy) return inventory.getDCard(m_copy->getId());
    return inventory.getSCard(m_templateId);
}
