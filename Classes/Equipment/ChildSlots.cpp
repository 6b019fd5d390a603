#include "ChildSlots.h"

bool ChildSlots::isMeantFor(int32_t type) const {
    return type == kCardChild || (type >= kCardSharedSlave1 && type <= kCardChildSlave2);
}

void ChildSlots::recalculate(int slot) {
    if (SlotStruct* found = findSlot(slot)) found->calculate(m_titles.getFactor(slot));
}

RepGlmInfo ChildSlots::getRepGlm(int slot) const {
    if (slot != TitleProxy::kGlobal) {
        const SlotStruct* found = getSlotPtr(slot);
        return found ? found->getAccRepGlm() : RepGlmInfo{};
    }
    RepGlmInfo sum;
    for (const SlotStruct& each : m_slots) sum += each.getAccRepGlm();
    return withTitleBonus(sum, m_titles.getFactor(TitleProxy::kGlobal));
}

std::vector<uint32_t> ChildSlots::getTitles(int slot) const {
    return slot < 0 ? m_titles.getTitles() : m_titles.getTitles(slot);
}

void ChildSlots::getFightInfo(opponent_info& info) const {
    const Equipment* host = getMainCard(kFirstHouseholdSlot);
    if (!host) return;

    info.host_star = host->getStar();
    info.host_grade = host->getGrade();
    for (int position = 0; position < QXCardType::kSlavePositions; ++position) {
        const Equipment* slave = m_slots.front().slave(position);
        info.host_slaves[position] = slave ? slave->getTemplateId() : 0;
    }
}
