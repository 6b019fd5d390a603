/*
 * Shows the player's cards by type and keeps three things in step: the chosen tab and radio entry,
 * the list, and the buttons that act on the selected card. A change of type goes through
 * SetSelectedType, which derives tab and entry from the type, redraws both selectors and ends in
 * UpdateData. That refills m_cards and the table and selects the first card, and select() in turn
 * sets the buttons. Entries are kept as ShownCard and looked up again through inInventory(), which
 * can give null, so a valid index does not promise a card.
 */
#include "QXPackageUI.h"

#include <algorithm>
#include <utility>

#include "CampaignRecords.h"
#include "OwnRole.h"
#include "QXChangeNameCard.h"
#include "QXDialogManager.h"
#include "QXDynamicCardUI.h"
#include "QXIndentifyDialog.h"
#include "QXLabelTTF.h"
#include "QXPropCardUI.h"
#include "QXUplevelCardUI.h"

REGISTER_CLASS(QXPackageUI, "QXPackageUI.ccbi");

namespace {

// A tab covers one unbroken range of type values, both ends included, so the order of the enum
// decides what it lists.
struct Tab {
    CardSubTypeEnum firstType, lastType;
    /// Whether each type has a radio entry and a list of its own.
    bool split;
    // Text ids run on from this one, one for each radio entry: entry 2 of the split tab reads 31 +
    // 2 = 33.
    int firstText;
    const char* chosenCaption;
    const char* caption;

    int entryCount() const { return split ? lastType - firstType + 1 : 1; }
};

// The order is that of the tab buttons, whose tags start at 1. Ranges must not overlap, as
// _getIDFromType takes the first that fits.
constexpr std::array<Tab, QXPackageUI::kTabCount> kTabs = {{
    {kCardGirl, kCardGirl, false, 29, "CardEquip.plist:ceShaoNvLiang.png", "CardEquip.plist:ceShaoNvAn.png"},
    {kCardChild, kCardChild, false, 30, "CardEquip.plist:ceHaiZiLiang.png", "CardEquip.plist:ceHaiZiAn.png"},
    {kCardSharedSlave1, kCardGirlSlave2, true, 31, "CardEquip.plist:ceZhuangBeiLiang.png",
     "CardEquip.plist:ceZhuangBeiAn.png"},
    {kCardTaskProp, kCardOtherProp, false, 37, "CardEquip.plist:ceDaoJuLiang.png", "CardEquip.plist:ceDaoJuAn.png"},
    {kCardFirstGift, kCardLastGift, false, 38, "CardEquip.plist:ceLiWuLiang.png", "CardEquip.plist:ceLiWuAn.png"},
}};

constexpr const char* kEnhancePicture = "CardEquip.plist:ceQiangHua2.png";
constexpr const char* kUsePicture = "CardEquip.plist:ceShiYong2.png";
constexpr const char* kEnhanceOff = "CardEquip.plist:ceQiangHua2Off.png";
constexpr const char* kUseOff = "CardEquip.plist:ceShiYong2Off.png";

// Only the tab is checked; the entry must lie below the tab's entryCount(). A bad tab gives 0,
// which SetSelectedType turns into the girls.
CardSubTypeEnum _getTypeFromID(int tab, int entry) {
    if (!ENGINE_CHECK(tab >= 0 && tab < std::ssize(kTabs))) return {};
    return CardSubTypeEnum(kTabs[tab].firstType + entry);
}

/// The tab and its radio entry; the tab is -1 for a type that none lists.
std::pair<int, int> _getIDFromType(CardSubTypeEnum type) {
    const auto tab =
        std::ranges::find_if(kTabs, [=](const Tab& t) { return type >= t.firstType && type <= t.lastType; });
    // The -1 equals kNone, so the radio gets no names and the list stays empty.
    if (!ENGINE_CHECK(tab != kTabs.end())) return {-1, 0};
    return {static_cast<int>(tab - kTabs.begin()), tab->split ? type - tab->firstType : 0};
}

/// Those in the package and those in slots, best first.
std::vector<Card*> CardsOf(const Tab& tab, int entry) {
    const int first = tab.firstType + entry;
    const int last = tab.split ? first : tab.lastType;
    std::vector<Card*> cards;
    for (int type = first; type <= last; ++type) {
        std::ranges::copy(Inventory().getAllCardInPackagebyType(type), std::back_inserter(cards));
        // Cards in slots come from a query of their own, and remove_copy drops its null entries,
        // so no empty slot reaches the list.
        if (QXCardType::isEquippedType(type))
            std::ranges::remove_copy(Inventory().getAllEquipCardByType(type), std::back_inserter(cards), nullptr);
    }
    // Sorted after both sources and all types are merged, so that cards in slots are ranked among
    // the others.
    Inventory().SortCard(cards, ECardSortType::BestFirst);
    return cards;
}

// Being of the usable type is not enough: the sweep item is refused here, which leaves its use
// button disabled.
bool IsUsable(const Card& stack) {
    return stack.getType() == kCardUsableProp && stack.getId() != kSweepItemId;
}

}  // namespace

void QXPackageUI::showPackge(CardSubTypeEnum type) {
    const auto package = LoadLayout<QXPackageUI>();
    if (!package) return;
    package->SetSelectedType(type);
    // The list is filled before the push, so the first onEnter finds m_refreshOnReturn false and
    // does not load it again.
    PushScene(engine::Scene::with(package));
}

void QXPackageUI::bind(engine::Binder& layout) {
    layout.member("m_pInfoButton", m_pInfoButton);
    layout.member("m_pEnhanceButton", m_pEnhanceButton);
    layout.member("m_pIdentifyButton", m_pIdentifyButton);
    layout.members("m_pTypeButton", m_pTypeButtons);
    layout.members("m_pTypeText", m_pTypeTexts);
    layout.member("m_pCardTable", m_pCardTable);
    layout.member("m_pSubTypeRadio", m_pSubTypeRadio);
    layout.member("m_pNoCardText", m_pNoCardText);
    layout.member("m_pCardNum", m_pCardNum);
    layout.handler("onInfo", &QXPackageUI::onInfo);
    layout.handler("onEnhanceOrUse", &QXPackageUI::onEnhanceOrUse);
    layout.handler("onTypeSelect", &QXPackageUI::onTypeSelect);
    layout.handler("onIdentify", &QXPackageUI::onIdentify);
    layout.handler("onClose", &QXPackageUI::onClose);
}

void QXPackageUI::onEnter() {
    // The exchange clears the flag as it reads it, so one enhancement causes one reload. Other
    // returns to this scene keep list and selection.
    if (std::exchange(m_refreshOnReturn, false)) UpdateData();
}

void QXPackageUI::onClose() {
    engine::director().popScene();
}

// Tabs

void QXPackageUI::SetSelectedType(CardSubTypeEnum type) {
    if (type == CardSubTypeEnum{}) type = kCardGirl;
    // m_type starts as 0, and 0 has just been replaced by the girls, so the first call always gets
    // past this test.
    if (type == m_type) return;
    m_type = type;
    std::tie(m_tab, m_entry) = _getIDFromType(type);
    _resetRadio();
    _resetSelectButton();
    UpdateData();
}

void QXPackageUI::onTypeSelect(engine::Button* tab) {
    // A tab opens at its first entry. Tapping the split tab while its entry 2 is shown therefore
    // goes back to entry 0.
    SetSelectedType(_getTypeFromID(tab->tag() - 1, 0));
}

void QXPackageUI::onRadioSelected(int entry) {
    // m_entry is set before _resetRadio selects it, so if the radio reports that selection back,
    // nothing is loaded twice.
    if (entry != m_entry) SetSelectedType(_getTypeFromID(m_tab, entry));
}

void QXPackageUI::_resetRadio() {
    constexpr int kFontSize = 14;
    std::vector<std::string> names;
    for (int i = 0; m_tab != kNone && i < kTabs[m_tab].entryCount(); ++i)
        names.push_back(Text2(kTabs[m_tab].firstText + i));
    m_pSubTypeRadio->SetDelegate(this);
    m_pSubTypeRadio->SetWithNames(names, kFontSize);
    m_pSubTypeRadio->SetSelected(m_entry);
}

void QXPackageUI::_resetSelectButton() {
    ShowTabs(m_pTypeButtons, m_tab);
    for (int i = 0; i < std::ssize(kTabs); ++i)
        m_pTypeTexts[i]->setPicture(i == m_tab ? kTabs[i].chosenCaption : kTabs[i].caption);
}

// The list

void QXPackageUI::UpdateData() {
    loadData();
    // With an empty list, index 0 is already out of range and select() falls back to kNone.
    select(0);
}

void QXPackageUI::loadData() {
    constexpr int kPitch = 119;
    // Cleared before the table is rebuilt: makeCell compares with m_selected, and an old index
    // would mark a card of the new list.
    m_selected = kNone;
    m_cards.clear();
    if (m_tab != kNone)
        for (const Card* card : CardsOf(kTabs[m_tab], m_entry)) m_cards.emplace_back(card);

    m_pCardTable->Show(
        m_cards.size(), {.pitch = kPitch}, [this](int index) { return makeCell(index); },
        [this](int index) { select(index); });
    m_pNoCardText->setVisible(m_cards.empty());
    m_pCardNum->setString(std::to_string(m_cards.size()));
}

engine::Ref<QXTableCellView> QXPackageUI::makeCell(int index) const {
    constexpr float kScale = 0.7f;
    const Card* card = m_cards.at(index).inInventory();
    if (!card) return nullptr;

    engine::Ref<CardWidget> cell;
    if (const Item* stack = card->asItem()) {
        const auto face = QXPropCardUI::CreateCard(stack->getTemplateId());
        if (face) face->ShowCardNum(true, stack->getNum());
        cell = face;
    } else if (const auto face = QXDynamicCardUI::CreateCard(card->asEquipment())) {
        face->ShowEuipTip(true);
        face->CheckLockShow(true);
        cell = face;
    }
    if (!cell) return nullptr;
    // The card takes no clicks of its own; selection goes through the callback given to the table.
    cell->SetClickable(false);
    cell->setScale(kScale);
    // A cell may be made after select() has run, so it takes its mark from m_selected and does not
    // wait to be told.
    cell->SetSelected(index == m_selected);
    return cell;
}

void QXPackageUI::select(int index) {
    if (QXTableCellView* cell = m_pCardTable->GetCellByIndex(m_selected)) cell->SetSelected(false);
    // Callers may pass -1 or an index past the end. With three cards, both -1 and 3 end as kNone,
    // and the buttons are then reset for no card.
    m_selected = index >= 0 && index < std::ssize(m_cards) ? index : kNone;
    if (QXTableCellView* cell = m_pCardTable->GetCellByIndex(m_selected)) cell->SetSelected(true);
    _resetEnhanceButton();
}

Card* QXPackageUI::selectedCard() const {
    return m_selected != kNone ? m_cards[m_selected].inInventory() : nullptr;
}

// The selected card

void QXPackageUI::_resetEnhanceButton() {
    const Card* card = selectedCard();
    const Equipment* equipment = card ? card->asEquipment() : nullptr;
    // Locked equipment trades the enhance button for the identify button, so one of the two is
    // visible at any time. Props are never locked.
    const bool locked = equipment && !Player().isCanEquipCard(equipment);

    m_pInfoButton->setEnabled(card != nullptr);
    // Without a card the last pictures stay, and the button is merely disabled below.
    if (card) {
        m_pEnhanceButton->setPicture(equipment ? kEnhancePicture : kUsePicture);
        m_pEnhanceButton->setStateFrame(engine::Button::State::Disabled,
                                        engine::pictures().frame(equipment ? kEnhanceOff : kUseOff));
    }
    m_pEnhanceButton->setEnabled(equipment || (card && IsUsable(*card)));
    m_pEnhanceButton->setVisible(!locked);
    m_pIdentifyButton->setVisible(locked);
}

void QXPackageUI::onInfo() {
    QXDialogManager::GetSingletion().ShowCardDialog(selectedCard());
}

void QXPackageUI::onEnhanceOrUse() {
    Card* card = selectedCard();
    if (!card) return;
    m_propInUse = 0;
    if (!card->isDynamicCard()) return use(*card);
    PushScene(QXUplevelCardUI::scene(card->asEquipment(), EnhanceType::Package));
    // Read by onEnter once the enhancement scene is popped; the list is then built and sorted
    // anew.
    m_refreshOnReturn = true;
}

void QXPackageUI::use(const Card& prop) {
    const PropUse outcome = Player().RequestConsumePropCard(&prop);
    if (outcome == PropUse::Refused) return;
    // The id is kept, not the card, because the stack may be gone when the reply arrives.
    // onPropUsed looks it up again.
    m_propInUse = prop.getId();
    if (outcome == PropUse::OpenRenameDialog) return QXChangeNameCard::ShowTipDialog(m_propInUse, this);
    AwaitReply(kRequestSent, this, [this](int) { onPropUsed(); });
}

// While some of the stack is left, only the number on its cell changes, so the list keeps its
// place. An emptied stack forces a reload.
void QXPackageUI::onPropUsed() {
    auto* cell = m_pCardTable->CellOfEntry<QXPropCardUI>(m_selected);
    if (!cell) return;
    if (const Item* stack = Inventory().getSCard(m_propInUse)) return cell->ShowCardNum(true, stack->getNum());

    // Saved first, since loadData resets m_selected.
    const int emptied = m_selected;
    loadData();
    // Selects the card that moved up into the gap. If the last of five (index 4) is emptied, four
    // remain and min(4, 3) selects index 3; if the only card is emptied, min(0, -1) selects
    // nothing.
    select(std::min<int>(emptied, std::ssize(m_cards) - 1));
    m_pCardTable->ScrollTo(m_selected, false);
}

void QXPackageUI::onIdentify() {
    const Card* card = selectedCard();
    if (card && card->isDynamicCard()) QXIndentifyDialog::ShowDialog(this, card->asEquipment());
}

void QXPackageUI::onIndentifyReslut(bool identified) {
    auto* cell = m_pCardTable->CellOfEntry<QXDynamicCardUI>(m_selected);
    if (!identified || !cell) return;
    // The list is not reloaded, so selection and scroll position stay. Whether the enhance button
    // returns is decided by asking isCanEquipCard again.
    cell->CheckLockShow(false);
    _resetEnhanceButton();
}
