// The girl slots, whose attributes make the role's damage and whose girls bring its skills.
#pragma once

#include <string>

#include "HostSlots.h"

struct GirlSkillState {
    uint32_t skillId = 0;
    uint32_t templateId = 0;  ///< The girl who brings it.
    uint32_t slot = 0;
    bool active = false;
    std::string reason;  ///< Mark-up: the cards that it needs, green where they are in the slot.
};

/// Adds a card to the mark-up that lists what a skill or a title needs: green if it is there, else grey.
void appendNeededCard(std::string& markup, const std::string& cardName, bool met);

class GirlSlots final : public HostSlots {
public:
    static constexpr int kMaxSlots = 4;

    explicit GirlSlots(int count) : HostSlots(SlotType::Girl, count) {}

    /// The sum of all slots, with the titles applied.
    const RepGlmInfo& getRepGlm() const { return m_total; }
    std::vector<uint32_t> getTitles() const { return m_titles.getTitles(TitleProxy::kGlobal); }
    std::vector<Equipment*> getAllGirlCard() const { return getAllEquipCardByType(kCardGirl); }
    /// The template ids of the slot's slave cards.
    std::vector<uint32_t> getSlaveCard(int slot) const;

    /// Whether the slot holds every card that the skill needs.
    bool isSkillActive(int slot, uint32_t skillId, std::string& reason) const;
    /// The skills that this girl would have in that slot, active ones first.
    std::vector<GirlSkillState> getSkill(int slot, uint32_t templateId, uint8_t reincarnationCount) const;
    /// The skills of all slotted girls, in slot order.
    const std::vector<GirlSkillState>& getSkills() const { return m_skills; }

    /// Fills damage, skills and the first girl, and appends her slave cards. Without a first girl it does nothing.
    void getFightInfo(uint16_t skillOrder, opponent_info& info, std::vector<uint32_t>& slaveIds) const;

private:
    bool isMeantFor(int32_t type) const override;
    void recalculate(int slot) override;
    void calcByTitle();
    void getFightInfoActiveSkill(uint16_t skillOrder, fight_info& fight) const;

    std::vector<GirlSkillState> m_skills;
    RepGlmInfo m_total;
};
