// The titles that cards can earn, as the screens list them.
#include <algorithm>

#include "GameInfoCenter.h"
#include "RoleData.h"
#include "TitleTables.h"

namespace QXGame {

namespace {

/// The key of the card-title map that lists every title.
constexpr uint32_t kAnyCard = 0;
/// Titles above these ids are earned by all children together, and by all girls together.
constexpr uint32_t kHouseholdTitleBase = 10000;
constexpr uint32_t kGirlTitleBase = 20000;

bool Contains(const std::vector<uint32_t>& ids, uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// `which` is a slot, or stands for the global titles or all titles of the side that `slot` is on.
std::vector<uint32_t> HeldTitles(int slot, int which) {
    const EquipProxy& inventory = GameInfoCenter::role().inventory();
    return QXCardType::isInGirlSlot(slot) ? inventory.getGirlTitles(which) : inventory.getTitles(which);
}

/// The templates that count towards a title.
std::vector<uint32_t> CountingCards(int slot, uint32_t titleId) {
    // May hold the same template twice, which does no harm: the ids are only searched for a match.
    const EquipProxy& inventory = GameInfoCenter::role().inventory();
    std::vector<uint32_t> templateIds;
    const auto add = [&](const std::vector<Equipment*>& cards) {
        for (const Equipment* card : cards)
            if (card) templateIds.push_back(card->getTemplateId());
    };
    // Both tests are strict: 10000 adds no household cards, 10001 and 20000 add all equipped
    // children, and 20001 adds all equipped girls. The cards of the slot itself are added in every
    // case, unless the slot is 0 or less.
    if (titleId > kHouseholdTitleBase)
        add(inventory.getAllEquipCardByType(titleId > kGirlTitleBase ? kCardGirl : kCardChild));
    if (slot > 0) add(inventory.getAllCardInSlot(slot));
    return templateIds;
}

void SortTitles(std::vector<SChenHaoDesc>& titles) {
    // Pairs compare by `active` first, so in this descending order the active titles lead and a
    // higher kind comes first within each part. The sort is stable, so titles equal in both keep
    // the order in which they were added.
    std::ranges::stable_sort(titles, std::greater(),
                             [](const SChenHaoDesc& title) { return std::pair(title.active, title.kind); });
}

}  // namespace

void GameInfoCenter::_BuildCardTitleMap() {
    // Replaces the whole map, so building it again doubles nothing. The list of all titles exists
    // even when the table has no rows.
    m_titlesByCard = {{kAnyCard, {}}};
    for (const TitleRecord& title : QXTitleTable::getInstance()->rows()) {
        // A 0 marks an unused place in the row. It is also the key of the full list, so without
        // this test a title could be added there twice.
        for (const uint32_t cardId : title.cardIds)
            if (cardId > 0) m_titlesByCard[cardId].push_back(title.id);
        m_titlesByCard[kAnyCard].push_back(title.id);
    }
}

// The reference points into the map and holds until the map is built again. An unknown card gets a
// shared empty list, and template id 0 gets every title.
const std::vector<uint32_t>& GameInfoCenter::titlesOfCard(uint32_t templateId) const {
    static const std::vector<uint32_t> none;
    const auto found = m_titlesByCard.find(templateId);
    return found == m_titlesByCard.end() ? none : found->second;
}

// True when at least one of the card's titles is held by the slot itself or by the whole
// household. The slot number is passed twice: once to choose between girls and children, once to
// name the slot.
bool GameInfoCenter::IsCardActiveTitile(int slot, uint32_t templateId) {
    const auto own = HeldTitles(slot, slot);
    const auto global = HeldTitles(slot, EquipProxy::kWholeHousehold);
    return std::ranges::any_of(titlesOfCard(templateId),
                               [&](uint32_t id) { return Contains(own, id) || Contains(global, id); });
}

std::string GameInfoCenter::GetChenHaoActiveDesc(int slot, uint32_t titleId, bool active) {
    const TitleRecord* title = QXTitleTable::getInstance()->getData(titleId);
    if (!title) return "TITLE NULL";

    const auto present = CountingCards(slot, titleId);
    std::string text;
    for (size_t i = 0; i < TitleRecord::kCards; ++i) {
        if (title->cardIds[i] == 0 || title->cardNames[i].empty()) continue;
        // In an active title each card counts as present; otherwise it must be among the counting
        // cards.
        appendNeededCard(text, title->cardNames[i], active || Contains(present, title->cardIds[i]));
    }
    return text;
}

SChenHaoDesc GameInfoCenter::describeTitle(int slot, uint32_t titleId, bool active, std::optional<int> level) {
    SChenHaoDesc line{.text = GetChenHaoActiveDesc(slot, titleId, active), .titleId = titleId, .active = active};
    if (const TitleRecord* title = QXTitleTable::getInstance()->getData(titleId)) {
        line.kind = title->kind;
        // With 3 reincarnations needed, level 2 sets levelNeeded to 3, while level 3 or no level
        // leaves it unset.
        if (level && *level < title->neededReincarnations) line.levelNeeded = title->neededReincarnations;
    }
    return line;
}

void GameInfoCenter::GetCardChenHao(uint32_t templateId, bool activeOnly, std::vector<SChenHaoDesc>& out, int slot,
                                    int level) {
    const auto held = HeldTitles(slot, EquipProxy::kAllTitles);
    out.clear();
    for (const uint32_t id : titlesOfCard(templateId)) {
        const bool active = Contains(held, id);
        // The level is passed for held titles too, unlike in GetSlotChenHao, where active ones get
        // none.
        if (active || !activeOnly) out.push_back(describeTitle(slot, id, active, level));
    }
    SortTitles(out);
}

void GameInfoCenter::GetSlotChenHao(int slot, std::vector<SChenHaoDesc>& out, int level) {
    out.clear();
    // The slot's own titles go in first and as active, so the check for duplicates below can skip
    // them.
    for (const uint32_t id : HeldTitles(slot, slot)) out.push_back(describeTitle(slot, id, true, std::nullopt));

    const auto cards = role().inventory().getAllCardInSlot(slot);
    // The first card stands for the slot: only its titles are added to those already held.
    if (!cards.empty() && cards.front()) {
        const auto global = HeldTitles(slot, EquipProxy::kWholeHousehold);
        for (const uint32_t id : titlesOfCard(cards.front()->getTemplateId())) {
            if (std::ranges::count(out, id, &SChenHaoDesc::titleId) > 0) continue;
            const bool active = Contains(global, id);
            out.push_back(describeTitle(slot, id, active, active ? std::nullopt : std::optional(level)));
        }
    }
    SortTitles(out);
}

}  // namespace QXGame
