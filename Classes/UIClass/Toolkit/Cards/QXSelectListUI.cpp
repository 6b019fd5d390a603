/*
 * Runs the picker from opening to answer. The static openers set the mode, load the cards and add
 * the picker to the scene; the table then asks it for cells and reports taps back to it. m_chosen
 * is the one record of the choice: cells, counter and confirm button are all set from it, and
 * finish hands it to the delegate before the picker removes itself.
 */
#include "QXSelectListUI.h"

#include "QXCardType.h"
#include "QXDynamicCardUI.h"
#include "QXPropCardUI.h"
#include "Toolkit.h"

REGISTER_CLASS(QXSelectListUI, "QXSelectListUI.ccbi");

namespace {

constexpr int kTextEnoughChosen = 412;
constexpr int kPitch = 119;
constexpr float kCardScale = 0.7f;

}  // namespace

engine::Ref<QXSelectListUI> QXSelectListUI::CreateInstance() {
    return LoadLayout<QXSelectListUI>();
}

void QXSelectListUI::popup(QXSelectUIDelegate* delegate, const Cards& cards, bool lockShow) {
    const auto picker = CreateInstance();
    if (!picker) return;
    // Set before loadData, since getCellView reads it when the table asks for cells.
    picker->m_lockShow = lockShow;
    picker->loadData(delegate, cards);
    AddToScene(picker, ZOrder::Dialog);
}

void QXSelectListUI::ShowMultiSelect(QXSelectUIDelegate* delegate, const Cards& cards, const Cards& preselected,
                                     unsigned maximum) {
    const auto picker = CreateInstance();
    if (!picker) return;
    // Mode, choice and limit must all be in place before loadData, because the cells take their
    // ticks from m_chosen and their look from m_multiSelect.
    picker->m_multiSelect = true;
    picker->m_chosen = preselected;
    picker->m_maximum = maximum;
    picker->loadData(delegate, cards);
    AddToScene(picker, ZOrder::Dialog);
}

void QXSelectListUI::bind(engine::Binder& layout) {
    layout.member("m_noTouchLayer", m_noTouchLayer);
    layout.member("m_cardTable", m_cardTable);
    layout.member("m_menuConfirm", m_menuConfirm);
    layout.member("m_pNoCardText", m_pNoCardText);
    layout.member("m_pNeedCardTip", m_pNeedCardTip);
    layout.handler("onConfirm", [this](engine::Button*) { finish(true); });
    layout.handler("onCancel", [this](engine::Button*) { finish(false); });
}

void QXSelectListUI::loadData(QXSelectUIDelegate* delegate, const Cards& cards) {
    m_delegate = delegate;
    m_cards = cards;
    m_cardTable->SetDataDelegate(this);
    m_cardTable->ReloadData();
    // The table is loaded even with no cards; the text then takes the place of the empty list.
    m_pNoCardText->setVisible(cards.empty());
}

void QXSelectListUI::onEnter() {
    constexpr float kPeriod = 0.5f, kDimSeconds = 0.3f;
    constexpr uint8_t kDeeplyDimmed = 200;
    SpringUp(this, m_noTouchLayer, kPeriod);
    m_noTouchLayer->setOpacity(0);
    m_noTouchLayer->run(act::fadeTo(kDimSeconds, kDeeplyDimmed));
    // The button stays off until a tap changes the choice, and OnCellClicked then enables it only
    // while something is chosen.
    m_menuConfirm->setEnabled(false);  // even with preselected cards
    showCounter();
}

// Compares pointers, not ids, so two copies of the same card are chosen separately, and
// preselected cards must be the same objects as those offered.
bool QXSelectListUI::IsCardSelected(const Card* card) const {
    return std::ranges::find(m_chosen, card) != m_chosen.end();
}

int QXSelectListUI::getCellCount(QXTableView*) {
    return int(m_cards.size());
}

int QXSelectListUI::getContentLength(QXTableView*) {
    return kPitch;
}

engine::Ref<QXTableCellView> QXSelectListUI::getCellView(QXTableView*, int index) {
    const Card* card = m_cards.at(index);
    engine::Ref<CardWidget> cell;
    // Types that can't be equipped get the prop face, built from the template id alone. The others
    // get the dynamic face, which needs the equipment itself for its lock and equip marks.
    if (!QXCardType::isEquippedType(card->getType())) {
        cell = QXPropCardUI::CreateCard(card->getId());
    } else if (const auto face = QXDynamicCardUI::CreateCard(card->asEquipment())) {
        face->CheckLockShow(m_lockShow);
        face->ShowEuipTip(true);
        if (m_multiSelect) face->SetToMultiSelect();
        cell = face;
    }
    if (!cell) return nullptr;
    // The card must not take the tap itself: choosing goes through the table, which reports it to
    // OnCellClicked.
    cell->SetClickable(false);
    cell->SetCellDelegate(this);
    cell->setScale(kCardScale);
    // Cells are built on request, so the mark is restored from m_chosen rather than remembered by
    // the cell.
    cell->SetSelected(IsCardSelected(card));
    return cell;
}

void QXSelectListUI::OnCellClicked(QXTableView*, int index) {
    QXTableCellView* cell = m_cardTable->GetCellByIndex(index);
    if (!cell) return;
    Card* card = m_cards[index];
    if (!m_multiSelect) {
        // The old cell is cleared before the new one is marked below. Tapping the same card again
        // therefore leaves it chosen; single choice has no way to unchoose. The reference is weak,
        // so a cell that is gone is skipped.
        if (m_selectedCell) m_selectedCell->SetSelected(false);
        m_selectedCell = cell;
        m_chosen = {card};
    } else if (IsCardSelected(card)) {
        m_chosen.erase(std::ranges::find(m_chosen, card));
    } else if (m_chosen.size() >= m_maximum) {
        return QXErrorPopUI::showErrorPop(Text2(kTextEnoughChosen));
    } else {
        m_chosen.push_back(card);
    }
    cell->SetSelected(IsCardSelected(card));
    m_menuConfirm->setEnabled(!m_chosen.empty());
    showCounter();
}

void QXSelectListUI::showCounter() {
    m_pNeedCardTip->setText(Utility::Format("%d/%d", m_chosen.size(), m_maximum));
}

void QXSelectListUI::finish(bool confirmed) {
    // A multiple choice is passed on even when cancelled, so the receiver must look at the flag
    // first. A single choice turns cancelling into null.
    if (m_delegate && m_multiSelect)
        m_delegate->onMultiSelect(confirmed, m_chosen);
    else if (m_delegate)
        m_delegate->onCardSelect(confirmed && !m_chosen.empty() ? m_chosen.front() : nullptr);
    // Kept last, as leaving the parent may release the picker, and m_chosen is lent to the
    // delegate by reference until then.
    removeFromParent();
}
