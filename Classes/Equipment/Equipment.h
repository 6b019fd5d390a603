// A child, girl or slave card with its own id and growth. The server decides every change; the `Calc` operations
// only price and preview one, and return a ResultCode.
#pragma once

#include "Card.h"
#include "RepGlmInfo.h"
#include "SharedRecords.h"

struct CardRecord;

struct UplevelInfo {
    uint32_t coinCost = 0;
    uint32_t experienceGained = 0;
    uint32_t experienceLeft = 0;  ///< At the new level.
    uint16_t newLevel = 0;
    rep_glm_info attributeGain{};
};

struct UpgradeInfo {
    uint32_t coinCost = 0;
    uint16_t newGrade = 0;
};

class Equipment final : public Card {
public:
    // Each constructor may roll the reincarnation maximum, which reseeds OurRandom from the clock.
    explicit Equipment(const dynamic_card_info& info);
    /// A new card with freshly rolled attributes.
    Equipment(uint32_t cardId, uint32_t ownerId, const CardRecord& record);
    Equipment(uint32_t cardId, uint32_t ownerId, const CardRecord& record, const rep_glm_info& attributes);

    void reload(const dynamic_card_info& info) { m_info = info; }
    const dynamic_card_info& getInfo() const { return m_info; }
    /// After changing the attributes of a card in a slot, call `Role::updateRoleData`.
    dynamic_card_info& getInfo() { return m_info; }

    uint32_t getId() const override { return m_info.card_id; }
    uint32_t getTemplateId() const override { return m_info.template_id; }
    uint16_t getType() const override { return m_info.type; }
    uint16_t getStar() const override { return m_info.star; }
    uint8_t getLocation() const override { return m_info.location; }
    void setLocation(uint8_t location) override { m_info.location = location; }
    bool isDynamicCard() const override { return true; }
    Equipment* asEquipment() override { return this; }

    uint16_t getLevel() const { return m_info.level; }
    uint8_t getGrade() const { return m_info.grade; }
    uint32_t getPotential() const { return m_info.potential; }
    uint8_t getOrderCur() const { return m_info.reincarnation_count; }
    uint8_t getOrderMax() const { return m_info.reincarnation_max; }
    /// The template's star.
    uint16_t getStaticStar() const;
    RepGlmInfo getRepGlm() const { return m_info.attributes; }
    void setRepGlm(const RepGlmInfo& attributes) { m_info.attributes = attributes; }

    // The server's replies.
    void uplevelSet(const res_card_uplevel_info& reply);
    void upstarSet(const res_card_upstar_info& reply);
    void reincarnateSet(const card_reincarnate_res& reply);
    void identify() { m_info.identified = 1; }

    /// Whether a role of this star may equip the card.
    bool checkIdentify(uint32_t roleStar, uint32_t templateStar) const;

    /// What the card gives and costs when fed to another; false if the tables do not say.
    bool getSacrificeData(uint32_t& experience, uint32_t& coins) const;
    /// Completes `info` from its `experienceGained`.
    int uplevelCalc(UplevelInfo& info) const;
    int upgradeCalc(uint32_t coins, UpgradeInfo& info) const;
    /// The change of attributes on going to that level and star.
    rep_glm_info attributeDeltaCalc(uint16_t level, uint16_t star) const;

private:
    RepGlmInfo rollGrowth(uint16_t level, uint16_t star) const;

    dynamic_card_info m_info;
};
