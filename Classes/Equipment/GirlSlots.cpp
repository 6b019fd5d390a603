/*
 * Sums the girl slots' attributes, works out which skills their girls bring and hands both over as
 * fight data. `recalculate` rebuilds `m_total` and `m_skills` together, and the fight methods read
 * these stored results, so after loading it must run before them. A skill is active when the slave
 * cards in its slot include every card that it names.
 */
#include "GirlSlots.h"

#include <algorithm>

#include "CardTables.h"
#include "FightTables.h"
#include "Markup.h"

namespace {

constexpr const char* kMetLabel = "<label color=\"#FF55FF11\">";
constexpr const char* kMissingLabel = "<label color=\"#FF7F7F7F\">";
constexpr const char* kPlusLabel = "<label color=\"#FFFF5511\"> + </label>";

constexpr int kBitsPerRank = 4;
// Serves both as the mask for one field and as a rank above the real ones, 0 to 3, so slots that
// the order word does not name sort last.
constexpr int kUnranked = (1 << kBitsPerRank) - 1;

/// Each field of the order word names the girl slot, from 1, whose skills come at that rank.
int rankOf(uint32_t slot, uint16_t skillOrder) {
    // For the order word 0x0012, rank 0 names girl slot 2 and rank 1 names girl slot 1; slots 3
    // and 4 stay unranked. If a slot is named twice, the later rank counts, as the loop runs to
    // its end.
    int found = kUnranked;
    for (int rank = 0; rank < GirlSlots::kMaxSlots; ++rank) {
        const uint32_t named = skillOrder >> (rank * kBitsPerRank) & kUnranked;
        if (kGirlSlotBase + named == slot) found = rank;
    }
    return found;
}

}  // namespace

void appendNeededCard(std::string& markup, const std::string& cardName, bool met) {
    if (!markup.empty()) markup += kPlusLabel;
    // The name is escaped so that characters in it cannot be taken for mark-up and break the
    // label.
    markup += (met ? kMetLabel : kMissingLabel) + Utility::EscapeMarkup(cardName) + "</label>";
}

bool GirlSlots::isMeantFor(int32_t type) const {
    return type == kCardGirl || (QXCardType::isSlaveType(type) && type != kCardChildSlave1 && type != kCardChildSlave2);
}

void GirlSlots::recalculate(int /*slot*/) {
    // The slot argument is ignored because the total and the skill list span all slots. Clearing
    // both first makes repeated calls, such as those from `initCalcRepGlm`, give the same result.
    m_skills.clear();
    m_total = {};
    int location = kFirstGirlSlot;
    for (SlotStruct& slot : m_slots) {
        // No titles are passed here, since `calcByTitle` applies them once to the total. Passing
        // them here too would count the bonus twice.
        slot.calculate({});
        m_total += slot.getAccRepGlm();
        if (const Equipment* girl = slot.mainCard()) {
            std::ranges::move(getSkill(location, girl->getTemplateId(), girl->getOrderCur()),
                              std::back_inserter(m_skills));
        }
        ++location;
    }
    calcByTitle();
}

// Raises `m_total` in place, so it may run just once after each fresh sum. Of the global factor,
// `aAll` alone is used.
void GirlSlots::calcByTitle() {
    m_total = withTitleBonus(m_total, {.aAll = m_titles.getFactor(TitleProxy::kGlobal).aAll});
}

std::vector<uint32_t> GirlSlots::getSlaveCard(int slot) const {
    std::vector<uint32_t> templateIds;
    const SlotStruct* found = getSlotPtr(slot);
    for (int position = 0; found && position < QXCardType::kSlavePositions; ++position) {
        if (const Equipment* slave = found->slave(position)) templateIds.push_back(slave->getTemplateId());
    }
    return templateIds;
}

bool GirlSlots::isSkillActive(int slot, uint32_t skillId, std::string& reason) const {
    reason.clear();
    const SkillRecord* skill = QXFightMagicTable::getInstance()->getData(skillId);
    // A girl in the package still shows what her skills need.
    if (!skill || (slot != kInPackage && !getSlotPtr(slot))) return false;

    const std::vector<uint32_t> held = getSlaveCard(slot);
    bool active = true;
    for (size_t i = 0; i < skill->cardIds.size(); ++i) {
        if (skill->cardIds[i] == 0) continue;
        // The loop goes on after a missing card so that `reason` lists all that are needed, not
        // just the first gap.
        const bool met = std::ranges::count(held, skill->cardIds[i]) != 0;
        appendNeededCard(reason, skill->cardNames[i], met);
        active = active && met;
    }
    return active;
}

// The girl need not sit in that slot: `slot` merely decides whose slave cards count. An id that
// has no girl record gives an empty list.
std::vector<GirlSkillState> GirlSlots::getSkill(int slot, uint32_t templateId, uint8_t reincarnationCount) const {
    std::vector<GirlSkillState> skills;
    const auto* girl = QXCardTable::getInstance()->getAs<GirlCardRecord>(templateId);
    if (!girl) return skills;

    for (uint32_t skillId : girl->getSkills(reincarnationCount)) {
        if (skillId == 0) continue;
        GirlSkillState& skill = skills.emplace_back();
        skill.skillId = skillId;
        skill.templateId = templateId;
        skill.slot = slot;
        skill.active = isSkillActive(slot, skillId, skill.reason);
    }
    // Within the active and the inactive group, the skills keep the order of the girl's record.
    std::ranges::stable_partition(skills, &GirlSkillState::active);
    return skills;
}

void GirlSlots::getFightInfo(uint16_t skillOrder, opponent_info& info, std::vector<uint32_t>& slaveIds) const {
    const Equipment* girl = getMainCard(kFirstGirlSlot);
    if (!girl) return;

    // Damage comes from all girl slots, whereas star, template and slave cards come from the first
    // one alone.
    info.fight.damage = m_total;
    getFightInfoActiveSkill(skillOrder, info.fight);
    info.girl_star = girl->getStar();
    info.girl_template_id = girl->getTemplateId();
    std::ranges::copy(getSlaveCard(kFirstGirlSlot), std::back_inserter(slaveIds));
}

void GirlSlots::getFightInfoActiveSkill(uint16_t skillOrder, fight_info& fight) const {
    std::vector<GirlSkillState> ranked = m_skills;
    // Sorting a copy leaves `m_skills` in slot order. The stable sort also keeps each girl's own
    // skills in sequence.
    std::ranges::stable_sort(ranked, {}, [&](const GirlSkillState& skill) { return rankOf(skill.slot, skillOrder); });

    int used = 0;
    for (const GirlSkillState& skill : ranked) {
        // Inactive skills use up no place. Places that remain after the last active skill keep
        // what `fight` already held.
        if (skill.active && used < fight_info::kSkillCount) fight.skills[used++] = {skill.templateId, skill.skillId};
    }
}
