/*
 * Implements a stack that stores just its template, type, owner and count, and looks up its star
 * and its effect in the card table.
 */
#include "Item.h"

#include "CardTables.h"
#include "Proportion.h"
#include "ResultCode.h"

Item::Item(uint32_t ownerId, const CardRecord& record, uint32_t count)
    : m_info{.template_id = record.getId(), .type = record.getType(), .owner_id = ownerId, .count = count} {}

uint16_t Item::getStar() const {
    return QXCardTable::getInstance()->getStar(getTemplateId());
}

// Taking 5 from a stack of 3 leaves 0. The empty stack is not removed here.
uint32_t Item::consume(uint32_t count) {
    m_info.count = subtractToZero(m_info.count, count);
    return m_info.count;
}

int Item::beUsed(Role* role, uint32_t& out, uint32_t extra) const {
    const CardRecord* record = QXCardTable::getInstance()->getData(getTemplateId());
    return record ? record->beUsed(role, &out, extra) : ResultCode::NoSuchStaticCard;
}
