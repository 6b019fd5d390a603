// Choosing a card for a position, and comparing it with the one that is there.
#include <algorithm>
#include <utility>

#include "CardSources.h"
#include "CardTables.h"
#include "OwnRole.h"
#include "QXEquipDialog.h"
#include "QXIconCardUI.h"
#include "QXIndentifyDialog.h"
#include "QXMainUILayer.h"
#include "QXMicroCardUI.h"
#include "TitleTables.h"

namespace {

constexpr int kTextNeedsCertificate = 276;
constexpr int kTextRoomToGrow = 433;
constexpr int kTextActivatesSkill = 434;

// Dereferences the card, so it takes no null. _loadSelectCards keeps to this by finishing its
// search before the null entry goes into the list.
bool MayEquip(const Card* card) {
    return Player().isCanEquipCard(card->asEquipment());
}

// An empty position counts as 0. The halving drops a remainder: a range of 10~15 gives 12.
int MeanValue(const Equipment* card) {
    return card ? (card->getRepGlm().a_min + card->getRepGlm().a_max) / 2 : 0;
}

/// In half stars, which is what a step of quality is worth.
int GrowthScore(const Equipment* card) {
    const CardRecord* record = card ? QXCardTable::getInstance()->getData(card->getTemplateId()) : nullptr;
    // 3 stars with quality 2 score 3 * 2 + 2 - 1 = 7, and so do 2 stars with quality 4. The -1
    // cancels out between two cards and tells only against an empty position, which scores 0.
    return record ? card->getStar() * 2 + record->getQuality() - 1 : 0;
}

// A trend of 0 hides the label and both arrows, so the colour it would get is not seen.
void ShowTrend(int trend, std::string_view text, engine::Label* label, engine::Node* upArrow, engine::Node* downArrow) {
    constexpr engine::Color kBetter{0, 255, 0}, kWorse{255, 0, 0};
    label->setText(text);
    label->setColor(trend > 0 ? kBetter : kWorse);
    label->setVisible(trend != 0);
    upArrow->setVisible(trend > 0);
    downArrow->setVisible(trend < 0);
}

/// Where a girl or child that this title needs does least harm: the last empty slot, else the first whose host the
/// title can do without.
int SlotToSpare(int type, const TitleRecord& title) {
    const bool ofGirls = QXCardType::isGirlType(type);
    const int first = ofGirls ? kFirstGirlSlot : kFirstHouseholdSlot;
    const int end = first + (ofGirls ? Inventory().getGirlHostSlotNum() : Inventory().getHouseHostSlotNum());
    for (int slot = end - 1; slot >= first; --slot)
        if (!EquipPosition{slot}.host()) return slot;
    // Each slot in the range has a host by now, or the loop above would have returned, so host()
    // can be dereferenced. If the title needs all of them, the first slot is given up.
    for (int slot = first; slot < end; ++slot)
        if (std::ranges::count(title.cardIds, EquipPosition{slot}.host()->getTemplateId()) == 0) return slot;
    return first;
}

}  // namespace

void QXEquipDialog::choosePosition(int sub) {
    // The list depends on the position and is rebuilt only when that changes. The selection below
    // is set either way, so choosing the same position again goes back to the card in it. The list
    // comes first because the selection is drawn on its cells.
    if (std::exchange(m_position.sub, sub) != sub) _loadSelectCards();
    _setSelectCardInfo(m_position.card());
    markChosenView();
    _checkGuid();
}

void QXEquipDialog::_loadSelectCards(uint32_t wantedTemplate) {
    constexpr int kPitch = 58;
    std::vector<Card*> cards = Inventory().getAllCardInPackagebyType(m_position.type());
    Inventory().SortCard(cards, ECardSortType::BestToEquip);

    auto others = cards.begin();
    // Brings the wanted card to the front and keeps the order of the rest: with c wanted, a b c d
    // becomes c a b d. Moving others past it keeps the shortcut entry from landing in front of it,
    // even if it may not be equipped.
    if (const auto wanted = std::ranges::find(cards, wantedTemplate, &Card::getTemplateId); wanted != cards.end())
        std::rotate(others++, wanted, wanted + 1);
    // The null entry is the shortcut to where such cards are found. It stands before the first
    // card that may not be equipped, at the end if there is none, and alone if the package has no
    // card of this type.
    if (m_shortcut) cards.insert(std::find_if_not(others, cards.end(), MayEquip), nullptr);

    m_candidates.clear();
    for (const Card* card : cards) m_candidates.push_back(card ? card->getId() : kNoCard);

    const auto makeCell = [this](int entry) {
        const auto cell = QXMicroCardUI::CreateCard(Inventory().getDCard(m_candidates[entry]));
        if (!cell) return cell;
        // The table reports a tap with the entry's index, so the cell takes none itself.
        cell->SetClickable(false);
        cell->SetToSingleSelect();
        cell->SetSelected(isSelected(entry));
        cell->ShowEquipState(m_position.type());
        return cell;
    };
    m_pEquipTable->Show(m_candidates.size(), {.pitch = kPitch}, makeCell,
                        [this](int entry) { onCandidateClicked(entry); });
}

void QXEquipDialog::onCandidateClicked(int entry) {
    // offerCard asks for entry 0 without looking whether anything was listed.
    if (entry >= std::ssize(m_candidates)) return;
    Equipment* card = Inventory().getDCard(m_candidates[entry]);
    if (!card) return _fastSkip();

    if (MayEquip(card)) {
        _setSelectCardInfo(card);
        _checkGuid();
    } else if (Guider().GetCurrentGuidStep() != kGuidStepNone) {
        QXErrorPopUI::showErrorPop(Text2(kTextNeedsCertificate, card->getStaticStar()));
    } else {
        // Kept for onIndentifyReslut, which has to find the cell again when the answer comes.
        m_identifiedEntry = entry;
        QXIndentifyDialog::ShowDialog(this, card);
    }
}

void QXEquipDialog::onIndentifyReslut(bool ok) {
    // The entry may have no cell at the moment, and then there is nothing to redraw. Success does
    // not select the card; that takes another tap.
    auto* cell = m_pEquipTable->CellOfEntry<QXMicroCardUI>(m_identifiedEntry);
    if (ok && cell) cell->ShowEquipState(m_position.type());
}

void QXEquipDialog::_fastSkip() {
    if (!m_position.isHost()) return GoToBuildingOf(m_position.type());
    // For a child's position, the way depends on which screen opened this one.
    const bool overMainScreen = dynamic_cast<QXMainUILayer*>(m_delegate.get()) != nullptr;
    QXMainUILayer::GoMission(m_position.isGirlSlot() ? kSkipConnectGirl : overMainScreen ? kSkipBar : kSkipBirth);
}

void QXEquipDialog::onSuggusetClick(unsigned code, unsigned templateId, unsigned) {
    // Takes all codes from kShownTitleChanged up, so the numeric order of the codes matters here.
    if (code >= kShownTitleChanged) showTitleBadge();
    if (code == kWantedInPackage) offerCard(templateId);
}

// Goes to where the card belongs and selects it, so that only the equip button is left to tap.
void QXEquipDialog::offerCard(uint32_t templateId) {
    const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
    if (!record) return;
    if (QXCardType::isMainType(record->type)) {
        const TitleRecord* title = QXTitleTable::getInstance()->getData(m_openedTitleId);
        if (!title) return;
        SwitchSelectSlot(SlotToSpare(record->type, *title), EquipPosition::kHost);
    } else if (m_position.host()) {
        choosePosition(QXCardType::getTypeIndex(record->type));
    }
    // Stops if the steps above did not end at a position for this type, as with a slave card while
    // the slot has no host.
    if (m_position.type() != record->type) return;

    // Loads again even if choosePosition has just done so, because only this call puts the wanted
    // card at entry 0, which is tapped next. The marker comes last, since that tap runs
    // _checkGuid, which may move it.
    _loadSelectCards(templateId);
    onCandidateClicked(0);
    m_marker.PointAt(m_pEquipButton);
}

// The selected card

Equipment* QXEquipDialog::selectedCard() const {
    return Inventory().getDCard(m_selectedId);
}

bool QXEquipDialog::isSelected(int entry) const {
    // The shortcut entry is kNoCard too, and without the first test it would look selected
    // whenever nothing is.
    return m_selectedId != kNoCard && m_candidates[entry] == m_selectedId;
}

bool QXEquipDialog::isPackageCardSelected() const {
    return selectedCard() && QXCardType::isInPackage(selectedCard()->getLocation());
}

void QXEquipDialog::_setSelectCardInfo(const Equipment* card) {
    // Must come first: isSelected and isPackageCardSelected below both read it.
    m_selectedId = card ? card->getId() : kNoCard;
    for (int entry = 0; entry < std::ssize(m_candidates); ++entry)
        if (QXTableCellView* cell = m_pEquipTable->CellOfEntry(entry)) cell->SetSelected(isSelected(entry));
    m_pSelectLayer->setVisible(card);
    m_pEnhanceButton->setEnabled(card != nullptr);  // it enhances the selected card
    if (!card) return;

    const bool inPackage = isPackageCardSelected();
    m_pSelectValueNum->setText(Utility::Format("%d~%d", card->getRepGlm().a_min, card->getRepGlm().a_max));
    m_pSelectIconUI->SetCard(card);
    m_pEquipButton->setPicture(inPackage ? "CardEquip.plist:ceZhuangBei2.png" : "CardEquip.plist:ceXieXia.png");
    // During a guide step an equipped card has no button, so it cannot be taken off here.
    m_pEquipButton->setVisible(inPackage || Guider().GetCurrentGuidStep() == kGuidStepNone);
    compareWithEquipped(*card);
}

// An equipped card is compared with itself, and so shows nothing.
void QXEquipDialog::compareWithEquipped(const Equipment& card) {
    const Equipment* equipped = m_position.card();
    const int gain = MeanValue(&card) - MeanValue(equipped);
    // A negative number brings its own sign, so only a gain needs one added. Against an empty
    // position the whole mean is the gain.
    ShowTrend(gain, Utility::Format(gain > 0 ? "+%d" : "%d", gain), m_pTipValue, m_pTipAddSprite, m_pTipSubSprite);

    const bool forSkill = &card != equipped && m_position.isGirlSlot() &&
                          Guider().IsLocationNeedCardByLocation(m_position.slot, card.getTemplateId());
    // A card that a skill needs counts as better whatever its stars and quality: the 1 gives the
    // green text and the upward arrow.
    const int growth = forSkill ? 1 : GrowthScore(&card) - GrowthScore(equipped);
    ShowTrend(growth, Text2(forSkill ? kTextActivatesSkill : kTextRoomToGrow), m_pSelectTip, m_pTipAddSprite2,
              m_pTipSubSprite2);
}
