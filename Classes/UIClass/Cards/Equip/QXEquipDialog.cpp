// The slots, and what each of them yields.
#include "QXEquipDialog.h"

#include "ChatData.h"
#include "GameInfoCenter.h"
#include "QXDialogManager.h"
#include "QXEquipMainCardUI.h"
#include "QXGirlSkillTipDialog.h"
#include "QXGuidIndex.h"
#include "QXIconCardUI.h"
#include "QXLabelTTF.h"
#include "QXLineUpDialog.h"
#include "QXMicroCardUI.h"
#include "QXTitleCellView.h"
#include "QXTitleShowUI.h"
#include "QXUplevelCardUI.h"
#include "QXUserAccountCenter.h"
#include "Role.h"
#include "TitleTables.h"

REGISTER_CLASS(QXEquipDialog, "QXEquipNewDialog.ccbi");

namespace {

constexpr int kSlotPitch = 48;

/// How the household's slots and the girls' differ in looks.
struct Side {
    int firstSlot;
    ESlotType firstMark, laterMark, lockedMark;
    QXEquipMainCardUI::Shadow shadow;
    const char* valueCaption;
    const char* listCaption;
    int textValue, textCardValue, textAdvice;
};

// Each caller asks here for what differs between the two kinds, so slot numbers and pictures stay
// in one place.
const Side& SideOf(int slot) {
    static constexpr Side kHousehold{
        .firstSlot = kFirstHouseholdSlot,
        .firstMark = ESlotType::Housekeeper,
        .laterMark = ESlotType::Child,
        .lockedMark = ESlotType::LockedHousehold,
        .shadow = QXEquipMainCardUI::Shadow::Child,
        .valueCaption = "CardEquip.plist:ceZongShengJia.png",
        .listCaption = "CardEquip.plist:ceTouXian.png",
        .textValue = 65,
        .textCardValue = 67,
        .textAdvice = 431,
    };
    static constexpr Side kGirls{
        .firstSlot = kFirstGirlSlot,
        .firstMark = ESlotType::Wife,
        .laterMark = ESlotType::Goddess,
        .lockedMark = ESlotType::LockedGirl,
        .shadow = QXEquipMainCardUI::Shadow::Girl,
        .valueCaption = "CardEquip.plist:ceShangHai.png",
        .listCaption = "CardEquip.plist:ceJiNeng.png",
        .textValue = 64,
        .textCardValue = 66,
        .textAdvice = 432,
    };
    return QXCardType::isInGirlSlot(slot) ? kGirls : kHousehold;
}

// The first slot of a side has a mark of its own and the later ones share another. An empty slot
// is shown with template 0.
void ShowHostOf(int slot, QXIconCardUI& icon) {
    const Side& side = SideOf(slot);
    const Equipment* host = EquipPosition{slot}.host();
    icon.SetToSlot(slot == side.firstSlot ? side.firstMark : side.laterMark, host ? host->getTemplateId() : 0);
}

}  // namespace

// The flags and the delegate are set before SwitchSelectSlot, which already loads the candidates,
// and the dialog joins the scene last, with its slot chosen. Nothing happens for `show` false or a
// layout that fails to load.
void QXEquipDialog::ShowDialog(bool show, int location, QXEquipDialogDelegate* delegate, bool shortcut, int sub) {
    if (!show) return;
    QXGuidIndex::ShowGuid(false);
    const auto dialog = LoadLayout<QXEquipDialog>();
    if (!dialog) return;
    // While the tutorial runs, the offer to get more cards is left out whatever the caller wants.
    dialog->m_shortcut = shortcut && Guider().m_iEquipGuidMode == kEquipGuidNone;
    dialog->m_delegate = delegate;
    dialog->SwitchSelectSlot(location, sub);
    AddToScene(dialog, 0);
}

void QXEquipDialog::bind(engine::Binder& layout) {
    layout.member("m_pIndexGirlTable", m_pIndexGirlTable);
    layout.member("m_pIndexBoyTable", m_pIndexBoyTable);
    layout.member("m_pSkillTable", m_pSkillTable);
    layout.member("m_pEquipTable", m_pEquipTable);
    layout.member("m_pMainCardUI", m_pMainCardUI);
    layout.members("m_pSlaveCardUI", m_pSlaveCardUIs);
    layout.member("m_pEnhanceButton", m_pEnhanceButton);
    layout.member("m_pLineUpButton", m_pLineUpButton);
    layout.member("m_pEquipButton", m_pEquipButton);
    layout.member("m_pValueTip", m_pValueTip);
    layout.member("m_pValueName", m_pValueName);
    layout.member("m_pValue", m_pValue);
    layout.member("m_pJiaChengValue", m_pJiaChengValue);
    layout.member("m_pSkillTip", m_pSkillTip);
    layout.member("m_pTitleShow", m_pTitleShow);
    layout.member("m_pSkillTitleTip", m_pSkillTitleTip);
    layout.member("m_pSelectLayer", m_pSelectLayer);
    layout.member("m_pSelectValueType", m_pSelectValueType);
    layout.member("m_pSelectValueNum", m_pSelectValueNum);
    layout.member("m_pSelectIconUI", m_pSelectIconUI);
    layout.member("m_pTipValue", m_pTipValue);
    layout.member("m_pTipAddSprite", m_pTipAddSprite);
    layout.member("m_pTipSubSprite", m_pTipSubSprite);
    layout.member("m_pSelectTip", m_pSelectTip);
    layout.member("m_pTipAddSprite2", m_pTipAddSprite2);
    layout.member("m_pTipSubSprite2", m_pTipSubSprite2);
    layout.member("m_pAvtiveSkillIndex", m_pAvtiveSkillIndex);
    layout.handler("onClose", &QXEquipDialog::onClose);
    layout.handler("onLineUp", [](engine::Button*) { QXLineUpDialog::ShowDialog(); });
    layout.handler("onEnhance", &QXEquipDialog::onEnhance);
    layout.handler("onEquip", &QXEquipDialog::onEquip);
}

void QXEquipDialog::onLoaded() {
    m_pMainCardUI->SetDelegate(this);
    m_pSelectIconUI->SetDelegate(this);
    for (QXMicroCardUI* view : m_pSlaveCardUIs) {
        view->SetDelegate(this);
        view->SetToSingleSelect();
    }
}

// Also on the way back from a screen that has changed the cards, so everything is drawn anew.
void QXEquipDialog::onEnter() {
    // The rows must be filled before showSlot, which looks for the cell of the chosen slot in them
    // to mark it.
    _reloadMainCards();
    showSlot();
    _loadSelectCards();
    // The card screens may have raised a chosen card beyond what the role's certificate allows.
    const Equipment* chosen = selectedCard();
    // Only a card from the package is tested, since one that is already equipped may stay chosen.
    // A barred card leaves the details empty.
    const bool barred = isPackageCardSelected() && !Role::getInstance()->isCanEquipCard(chosen);
    _setSelectCardInfo(barred ? nullptr : chosen);

    refreshHints();
    m_marker.AddTo(this);
    _HideForGuid();
    // The tutorial is checked one frame later, after this function has finished building the rows
    // and lists.
    NextFrame(m_pIndexGirlTable, [this] { _checkGuid(); });

    QXUserAccountCenter::GetSigleton().ShowFloatButton(false);
    // The ticker is switched off here and on again in onExit, so the two must stay paired.
    QXGame::Center().chat().tickerOn = false;
}

void QXEquipDialog::onExit() {
    m_marker.Remove();
    QXGame::Center().chat().tickerOn = true;
}

void QXEquipDialog::onEnhance() {
    // The tutorial and an empty choice both block the way to the enhance screen, which needs a
    // card to work on.
    if (Guider().m_iEquipGuidMode != kEquipGuidNone || !selectedCard()) return;
    const EnhanceType type = QXCardType::isInGirlSlot(m_position.slot) ? EnhanceType::GirlSlot : EnhanceType::HouseSlot;
    PushScene(QXUplevelCardUI::scene(selectedCard(), type));
}

void QXEquipDialog::onClose() {
    // Closing is refused while the text of a lost skill or title is still moving. A single loss
    // without delay holds the screen for 1.5 seconds: one of flight and half a one of rest.
    if (m_flyingLosses > 0) return;
    QXGuidIndex::ShowGuid(false);
    // The equip state of the guide is shared beyond this screen, so it is reset before the
    // delegate hears of the end and the layer goes.
    Guider().m_iFocusEquipState = kEquipNothing;
    Guider().m_iEquipGuidMode = kEquipGuidNone;
    if (m_delegate) m_delegate->onEquipEnd();
    removeFromParent();
}

// The two rows of slots

void QXEquipDialog::_reloadMainCards() {
    const EquipProxy& inventory = Role::getInstance()->inventory();
    showSlotRow(m_pIndexGirlTable, kFirstGirlSlot, inventory.getGirlHostSlotNum());
    showSlotRow(m_pIndexBoyTable, kFirstHouseholdSlot, inventory.getHouseHostSlotNum());
    revealSlot(m_position.slot);
}

// The open slots are followed by a locked one.
void QXEquipDialog::showSlotRow(QXTableView* row, int firstSlot, int count) {
    const auto makeCell = [=, this](int entry) {
        const auto icon = QXIconCardUI::CreateCard(0u);
        if (!icon) return icon;
        // The table handles the tap through its own callback, so the icon must not take it.
        icon->SetClickable(false);
        icon->SetSelected(firstSlot + entry == m_position.slot);
        if (entry < count)
            ShowHostOf(firstSlot + entry, *icon);
        else
            icon->SetToSlot(SideOf(firstSlot).lockedMark, 0);
        return icon;
    };
    row->Show(count + 1, {.pitch = kSlotPitch}, makeCell, [=, this](int entry) {
        // A tap on the locked entry falls through without effect; a tap on an open slot starts at
        // its host.
        if (entry < count) SwitchSelectSlot(firstSlot + entry, EquipPosition::kHost);
    });
}

QXTableView* QXEquipDialog::rowOf(int slot) const {
    return QXCardType::isInGirlSlot(slot) ? m_pIndexGirlTable : m_pIndexBoyTable;
}

QXIconCardUI* QXEquipDialog::cellOfSlot(int slot) const {
    // An entry is the distance from the first slot of the side: slot 203 is entry 2 of the girls'
    // row. The result may be null, and callers check for that.
    return rowOf(slot)->CellOfEntry<QXIconCardUI>(slot - SideOf(slot).firstSlot);
}

void QXEquipDialog::revealSlot(int slot) {
    const QXIconCardUI* cell = cellOfSlot(slot);
    // The row scrolls only if the cell does not exist yet or its centre cannot be hit, so a slot
    // in plain view does not jump under the player's finger.
    if (!cell || !cell->isHit(cell->boxInWorld().centre()))
        rowOf(slot)->ScrollToEntry(slot - SideOf(slot).firstSlot, false);
}

// The single way to change slots, for taps and for ShowDialog alike. Within the same slot only the
// position changes, and choosing the current position again does nothing. A new slot redraws the
// slot and reloads the candidates before the position is chosen.
void QXEquipDialog::SwitchSelectSlot(int location, int sub) {
    if (location == m_position.slot) {
        if (sub != m_position.sub) choosePosition(sub);
        return;
    }
    // In this part of the tutorial the player is held to the first household slot.
    if (Guider().m_iEquipGuidMode == kEquipGuidSlaves && location != kFirstHouseholdSlot) return;

    // The old cell is unmarked while m_position still names it; showSlot then marks the new one.
    if (QXIconCardUI* left = cellOfSlot(m_position.slot)) left->SetSelected(false);
    m_position = {location, sub};
    revealSlot(location);
    showSlot();
    _loadSelectCards();
    choosePosition(sub);
}

// The chosen slot

void QXEquipDialog::showSlot() {
    if (QXIconCardUI* cell = cellOfSlot(m_position.slot)) {
        // The host may just have been exchanged, and applyMoves does not rebuild the rows, so the
        // icon is refreshed here.
        ShowHostOf(m_position.slot, *cell);
        cell->SetSelected(true);
    }
    _initUIs();
    _reloadEquipCards();
    _reloadSkillAndTitle();
    markChosenView();
}

void QXEquipDialog::_initUIs() {
    constexpr int kTextHandbookBonus = 62;
    constexpr uint32_t kLastLevelWithOneGirl = 50;
    const Role& role = *Role::getInstance();
    const Side& side = SideOf(m_position.slot);
    const bool ofGirls = m_position.isGirlSlot();

    // The total does not depend on which slot of a side is chosen: girls are always asked for
    // under their first slot, the household through the role.
    const RepGlmInfo total = ofGirls ? role.inventory().getRepGlm(kFirstGirlSlot) : role.GetRepGlmInfo();
    const auto withBonus = [&](uint32_t value) { return ofGirls ? role.FixAttack(value) : role.FixHP(value); };
    const int bonus = ofGirls ? role.getHandbookAttack() : role.getHandbookHP();
    m_pValueName->setText(Text2(side.textValue));
    m_pValue->setText(Utility::Format("%d~%d", withBonus(total.a_min), withBonus(total.a_max)));
    m_pJiaChengValue->setText(Utility::Format("%s%d%%", Text(kTextHandbookBonus), bonus));
    // A bonus of 0% is not worth a line and is hidden.
    m_pJiaChengValue->setVisible(bonus != 0);

    constexpr float kSwellSeconds = 0.5f, kSwollen = 1.5f;
    m_pValueTip->setPicture(side.valueCaption);
    // This runs at each redraw, so an earlier swelling is stopped first; otherwise two would pull
    // at the scale together. The sequence ends at scale 1 even if the last one was cut off
    // halfway.
    m_pValueTip->stopActions();
    m_pValueTip->run(act::sequence(
        {act::sineInOut(act::scaleTo(kSwellSeconds, kSwollen)), act::sineInOut(act::scaleTo(kSwellSeconds, 1))}));

    m_pSelectValueType->setText(Text2(side.textCardValue));
    m_pSkillTip->setPicture(side.listCaption);
    m_pSkillTitleTip->setString(Text2(side.textAdvice));
    m_pLineUpButton->setVisible(ofGirls && role.getLevel() > kLastLevelWithOneGirl);
    showTitleBadge();

    const Equipment* host = m_position.host();
    m_pMainCardUI->SetCard(host);
    // The silhouette stands in for a missing host and must go once there is one.
    m_pMainCardUI->SetShadow(host ? QXEquipMainCardUI::Shadow::None : side.shadow);
}

// The badge and the advice exclude each other. Girl slots have no badge, so they always show the
// advice, and so does a household without a title on show.
void QXEquipDialog::showTitleBadge() {
    const TitleRecord* title = m_position.isGirlSlot() ? nullptr : Role::getInstance()->getShowingTile();
    m_pTitleShow->setTitle(title ? title->id : 0);
    m_pSkillTitleTip->setVisible(!title);
}

void QXEquipDialog::_reloadEquipCards() {
    for (int sub = 0; sub < std::ssize(m_pSlaveCardUIs); ++sub) {
        const EquipPosition position{m_position.slot, sub};
        QXMicroCardUI* view = m_pSlaveCardUIs[sub];
        // Slaves belong to a host, so without one their places are hidden altogether.
        view->setVisible(position.host());
        view->SetCard(position.card());
        // An empty place shows the silhouette of the type that fits it; 0 stands for none.
        view->SetShadow(position.card() ? 0 : position.type());
    }
}

// The skills come first, then the titles.
void QXEquipDialog::_reloadSkillAndTitle() {
    constexpr int kPitch = 30;
    const int slot = m_position.slot;
    const Equipment* host = m_position.host();
    std::vector<GirlSkillState> skills;
    std::vector<QXGame::SChenHaoDesc> titles;
    // Skills need a girl in the slot, so an empty girl slot lists neither skills nor titles. An
    // empty household slot still lists its titles, with order 0.
    if (host && m_position.isGirlSlot())
        skills = Role::getInstance()->inventory().getGirlSkills(slot, host->getTemplateId(), host->getOrderCur());
    if (host || !m_position.isGirlSlot()) QXGame::Center().GetSlotChenHao(slot, titles, host ? host->getOrderCur() : 0);

    // Both callbacks hold their own copies of the lists, since the table uses them after this
    // function ends. With two skills and three titles, entry 3 is titles[1].
    const auto makeCell = [=, this](size_t entry) {
        const auto cell = QXTitleCellView::CreateCell(false);
        if (!cell) return cell;
        cell->Fit({m_pSkillTable->size().width, kPitch});
        if (entry < skills.size())
            cell->SetSkill(skills[entry], true);
        else
            cell->SetTitle(titles[entry - skills.size()], false, true);
        return cell;
    };
    m_pSkillTable->Show(skills.size() + titles.size(), {.pitch = kPitch}, makeCell, [=, this](size_t entry) {
        if (Guider().GetCurrentGuidStep() != kGuidStepNone) return;
        if (entry < skills.size()) {
            // Zero marks that the opened dialog is about a skill; for a title its id is remembered
            // instead.
            m_openedTitleId = 0;
            QXGirlSkillTipDialog::ShowDialog(skills[entry], slot, this);
        } else {
            m_openedTitleId = titles[entry - skills.size()].titleId;
            QXGirlSkillTipDialog::ShowDialog(titles[entry - skills.size()], slot, this);
        }
    });
}

// Takes kHost or 0 to 3; any other number makes at() throw.
CardWidget* QXEquipDialog::viewOf(int sub) const {
    if (sub == EquipPosition::kHost) return m_pMainCardUI;
    return m_pSlaveCardUIs.at(sub);
}

void QXEquipDialog::markChosenView() {
    // Starting at kHost, which is -1, the loop covers the host and then the slaves, so exactly the
    // chosen view ends up selected.
    for (int sub = EquipPosition::kHost; sub < QXCardType::kSlavePositions; ++sub)
        viewOf(sub)->SetSelected(sub == m_position.sub);
}

void QXEquipDialog::OnCardClicked(engine::Node* widget, ECardUIType) {
    for (int sub = EquipPosition::kHost; sub < QXCardType::kSlavePositions; ++sub)
        if (widget == viewOf(sub)) choosePosition(sub);
    // The details of the chosen card open only outside the tutorial, which would otherwise be left
    // behind.
    if (widget == m_pSelectIconUI && Guider().GetCurrentGuidStep() == kGuidStepNone)
        QXDialogManager::GetSingletion().ShowCardDialog(selectedCard());
}
