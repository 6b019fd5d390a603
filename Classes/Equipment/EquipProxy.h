// One player's cards. Each is in one place, the package or a slot, and its location says which.
// Slots are named by location (household from 1, girls from 201). Commands return a ResultCode and change nothing
// when they refuse. A pointer to a card is good until the card is consumed or the inventory is reset.
#pragma once

#include <span>
#include <vector>

#include "Backpack.h"
#include "CardIndex.h"
#include "ChildSlots.h"
#include "GirlSlots.h"
#include "ResultCode.h"

enum class ECardSortType {
    BestFirst = 0,    ///< Equipped cards, then by grade, star and level.
    WorstFirst = 1,   ///< For choosing materials.
    BestToEquip = 2,  ///< Cards already equipped, or barred by their star, come last.
};

class EquipProxy {
public:
    static constexpr int kMaxHouseholdSlots = TitleProxy::kSlotCount;
    static constexpr int kWholeHousehold = 0;
    static constexpr int kAllTitles = -1;

    /// `role` is read for its star, and must outlive the inventory.
    EquipProxy(const role_base_info& role, int householdSlots, int girlSlots);

    // ---- The server's lists ----
    /// Puts each card where its location says.
    void initCardSlots(std::span<const dynamic_card_info> records);
    /// New cards go to the package; known ones are overwritten where they are.
    void loadPackageCard(std::span<const dynamic_card_info> records);
    void loadPackageCard(std::span<const static_card_info> records);

    // ---- Gaining; false for an unknown template ----
    /// One card or item. A prop that is used as soon as it is gained is not kept.
    bool acquireCardWithDynamicID(uint32_t ownerId, uint32_t templateId, uint32_t cardId);
    /// Several items, or one card for each id.
    bool acquireCardWithDynamicID(uint32_t ownerId, const card_num_info& cards, std::span<const uint32_t> cardIds);

    // ---- Moving. The role record's household sum is the caller's to follow up. ----
    /// Slot 0 unequips. A displaced card returns to the package.
    int equipCard(uint32_t cardId, int slot);
    int unequipCard(uint32_t cardId);
    /// After a card's attributes changed.
    void updateCardSlotsRepGlm(const Equipment& card);

    // ---- Using up ----
    void consumeCard(std::span<const uint32_t> cardIds);
    /// Returns what is left; a stack that runs out is destroyed.
    uint32_t consumeItemCard(uint32_t templateId, uint32_t count);
    int checkItems(std::span<const card_num_info> wanted, bool consume);

    // ---- Pricing an enhancement ----
    int uplevelCalc(uint32_t cardId, std::span<const uint32_t> materialIds, uint32_t coins, UplevelInfo& info) const;
    /// The materials must add up to exactly what the next grade needs.
    int checkUpgradeValue(uint32_t cardId, std::span<const uint32_t> materialIds, int& value, int& needed) const;
    int upgradeCalc(uint32_t cardId, std::span<const uint32_t> materialIds, uint32_t coins, UpgradeInfo& info) const;

    // ---- Finding cards ----
    Equipment* getDCard(uint32_t cardId) const { return m_cards.getCard(cardId); }
    Item* getSCard(uint32_t templateId) const { return m_items.getCardPtr(templateId); }
    std::vector<Equipment*> getAllDCards() const { return m_cards.getAll(); }
    std::vector<Item*> getAllSCards() const { return m_items.getAll(); }
    /// One entry a template, with count 0 where none is owned.
    std::vector<card_num_info> getItemListInfo(std::span<const uint32_t> templateIds) const;
    /// Those in the package, then those in girl slots.
    std::vector<Card*> getAllGirls() const;

    // ---- The package ----
    size_t getPackageSize() const { return m_package.getSize(); }
    std::vector<Card*> getAllCardInPackagebyType(int32_t type) const;
    std::vector<Card*> getCardsByTemplateId(uint32_t templateId) const;
    /// The other cards of this one's type and template star.
    std::vector<Card*> getAllCardInPackageByUpgrade(const Card& card) const;
    /// The template id of every single gift that this girl does not want, best first.
    std::vector<uint32_t> getAllGiftExceptNeed(uint32_t girlTemplateId) const;
    /// Cards are ordered among themselves, and so are stacks.
    void SortCard(std::vector<Card*>& cards, ECardSortType order) const;

    // ---- The slots ----
    int getHouseHostSlotNum() const { return m_household.getSlotNum(); }
    int getGirlHostSlotNum() const { return m_girls.getSlotNum(); }
    /// A count beyond the limit is ignored. Both return the number of slots.
    int enlargeHouseHostSlot(int count);
    int enlargeGirlHostSlotNum(int count);

    Equipment* getShowCard(int slot) const { return m_household.getMainCard(slot); }
    Equipment* getGirlCard(int slot) const { return m_girls.getMainCard(slot); }
    /// The main card and the four slave positions, null where empty; no entries for a slot that does not exist.
    std::vector<Equipment*> getAllCardInSlot(int slot) const;
    std::vector<Equipment*> getAllEquipCardByType(int32_t type) const;
    /// The sum of one household slot, of kWholeHousehold, or (for any girl slot) of all girls.
    RepGlmInfo getRepGlm(int slot) const;

    /// A household slot's titles; for kWholeHousehold the global ones; or kAllTitles.
    std::vector<uint32_t> getTitles(int slot) const { return m_household.getTitles(slot); }
    /// Girls earn only global titles, so a single slot has none.
    std::vector<uint32_t> getGirlTitles(int slot) const;
    /// The skills that this girl would have in that slot, active ones first.
    std::vector<GirlSkillState> getGirlSkills(int slot, uint32_t templateId, uint8_t reincarnationCount) const;
    /// The skills of all slotted girls, in slot order.
    const std::vector<GirlSkillState>& getSlottedSkills() const { return m_girls.getSkills(); }

    /// The cards' share of the own side of a fight.
    void getFightInfo(uint16_t skillOrder, opponent_info& info, std::vector<uint32_t>& slaveIds) const;

private:
    HostSlots& slotsAt(int location);
    const HostSlots& slotsAt(int location) const;
    void takeOut(Equipment& card);
    void overwrite(Equipment& card, const dynamic_card_info& record);
    void acquireEquipment(uint32_t ownerId, const CardRecord& record, uint32_t cardId);
    int64_t sortScore(const Card& card, ECardSortType order) const;

    const role_base_info& m_role;
    EquipmentSlots m_cards;
    ItemSlots m_items;
    ChildSlots m_household;
    GirlSlots m_girls;
    Backpack m_package;
};
