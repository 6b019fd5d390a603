/*
 * Draws the small card of the lists and the marks laid over it: corner text, selection, lock,
 * silhouette and equip state. The shown card is kept in m_card, from which the equip state and the
 * info dialog are worked out later. A place without a card can still carry a silhouette or a lock,
 * and the silhouette then gives it its type.
 */
#include "QXMicroCardUI.h"

#include "CardLook.h"
#include "CardTables.h"
#include "LabelHelpers.h"
#include "QXDialogManager.h"
#include "QXLabelTTF.h"
#include "QXStarBar.h"
#include "Role.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXMicroCardUI, "QXMicroCard.ccbi");

namespace {

/// Empty for a type that has none.
const char* SilhouetteOf(int type) {
    switch (type) {
        case kCardChild: return "CardUI.plist:cardHaiZiKa.png";
        case kCardGirl: return "CardUI.plist:cardShaoNvKa.png";
        case kCardSharedSlave1: return "CardUI.plist:cardHuJiKa.png";
        case kCardSharedSlave2: return "CardUI.plist:cardXueLiKa.png";
        case kCardChildSlave1: return "CardUI.plist:cardGongSiKa.png";
        case kCardChildSlave2: return "CardUI.plist:cardFangChangKa.png";
        case kCardGirlSlave1: return "CardUI.plist:cardWaiMaoKa.png";
        case kCardGirlSlave2: return "CardUI.plist:cardCaiYiKa.png";
        case kCardProtectionProp: return "CardUI.plist:cardAnTaiKa.png";
        case kCardEugenicProp: return "CardUI.plist:cardYouShengKa.png";
        case kCardOtherProp: return "CardUI.plist:cardTaoHuaKa.png";
        default: return "";
    }
}

/// The six kinds of equipment come first, then child and girl.
engine::Frame OfferToGet(int type) {
    constexpr int kEquipmentKinds = 6;
    // Slave types count up from kCardSharedSlave1, which gets 1, so their values have to be
    // consecutive. Main types follow behind the six: type 1 gets 7. Any other type keeps 1.
    int number = 1;
    if (QXCardType::isSlaveType(type)) number += type - kCardSharedSlave1;
    if (QXCardType::isMainType(type)) number = kEquipmentKinds + type;
    return Utility::CreateSpriteFrameFromName(Utility::Format("CardEquip2.plist:ceHuoQu%d.png", number));
}

}  // namespace

void QXMicroCardUI::bind(engine::Binder& layout) {
    CardWidget::bind(layout);
    layout.member("m_pShadow", m_pShadow);
    layout.member("m_pPicture", m_pPicture);
    layout.member("m_pRim", m_pRim);
    layout.member("m_pCardName", m_pCardName);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pStarBar", m_pStarBar);
    layout.member("m_pLevelBack", m_pLevelBack);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pCornerBack", m_pCornerBack);
    layout.member("m_pCorner", m_pCorner);
    layout.member("m_pLockText", m_pLockText);
    layout.member("m_pEquipState", m_pEquipState);
    layout.member("m_pSingleSelect", m_pSingleSelect);
}

void QXMicroCardUI::show(const ShownCard& card) {
    m_card = card;
    const CardRecord* record = card.record();
    // An empty card passes and gets the bare frame. A card without a record is reported and keeps
    // the old face, though m_card has changed by then.
    if (!ENGINE_CHECK(record || card.empty())) return;
    m_pCardLayer->setVisible(record != nullptr);
    m_pBackItem->setFrame(QualityFrame(record));
    if (!record) return;

    m_type = CardSubTypeEnum(record->type);
    Utility::loadCardNameByQuality2(m_pCardName, record->getQuality(), record->name);
    ShowIfAny(m_pPicture, Portrait(*record));
    m_pRim->setFrame(QualityRim(*record));

    const Equipment* equipment = card.equipment();
    // An item has no equipment to ask, so its grade is worked out from the record and its star is
    // the record's. It has no level, and the level's label is hidden below.
    ShowIfAny(m_pGrade, GradeSeal(equipment ? equipment->getGrade() : GradeOfItem(*record)));
    m_pStarBar->setStar(equipment ? equipment->getStar() : record->star);
    SetVisible({m_pLevelBack, m_pLevel}, equipment != nullptr);
    if (equipment) m_pLevel->setText(std::to_string(equipment->getLevel()));
}

void QXMicroCardUI::SetShowCorner(bool show, int need, int have) {
    constexpr engine::Color kLacking{255, 50, 50}, kEnough{50, 255, 50};
    // Having just enough counts as enough: 2 of 3 reads 2/3 in red, 3 of 3 is green.
    showCorner(show, Utility::Format("%d/%d", have, need), have < need ? kLacking : kEnough);
}

void QXMicroCardUI::SetShowCountCorner(bool show, int count) {
    showCorner(show, Utility::Format("x%d", count), engine::kWhite);
}

void QXMicroCardUI::showCorner(bool show, const std::string& text, engine::Color color) {
    constexpr float kPadding = 6;
    SetVisible({m_pCornerBack, m_pCorner}, show);
    m_pCorner->setText(text);
    m_pCorner->setColor(color);
    // Measured after the text is set, since the label's width follows from it. The padding is
    // added to the label's width and not to the old back, so repeated calls do not widen it.
    m_pCornerBack->setSize({m_pCorner->size().width + kPadding, m_pCornerBack->size().height});
}

void QXMicroCardUI::SetToSingleSelect() {
    SetVisible({m_pSelectImage, m_pSingleSelect}, false);
    // From now on SetSelected switches m_pSingleSelect in place of the usual mark; both start
    // hidden.
    m_singleSelect = true;
}

void QXMicroCardUI::SetSelected(bool selected) {
    // The base handles its own mark. In single selection it is not called, so m_selected has to be
    // kept up to date here.
    if (!m_singleSelect) return CardWidget::SetSelected(selected);
    m_selected = selected;
    m_pSingleSelect->setVisible(selected);
}

void QXMicroCardUI::ShowEquipState(int type) {
    // A card that is not owned counts as none, and then the frame offers a way to get the given
    // type.
    const Equipment* card = m_card.isOwned() ? m_card.equipment() : nullptr;
    m_pEquipState->setVisible(card && !Role::getInstance()->isCanEquipCard(card));
    if (!card) m_pBackItem->setFrame(OfferToGet(type));
}

void QXMicroCardUI::SetShadow(int type) {
    m_pShadow->setVisible(type != 0);
    // Type 0 has just hidden the silhouette and ends here without a report. A type that belongs to
    // no page is reported and keeps the earlier picture.
    if (type < 1 || !ENGINE_CHECK(QXCardType::getTypePackageIndex(type) != QXCardType::kNoPage)) return;
    m_pShadow->setFrame(Utility::CreateSpriteFrameFromName(SilhouetteOf(type)));
    // With no card to take the type from, the silhouette's type stands in for it.
    m_type = CardSubTypeEnum(type);
}

void QXMicroCardUI::SetToLock(int openingLevel) {
    SetShadow(0);
    m_pCardLayer->setVisible(false);
    m_pLockText->setText(Text2(kTextOpensAtLevel, openingLevel));
    // The lock borrows the sprite of the selection mark, whose own picture is gone until a frame
    // is set again.
    m_pSelectImage->setFrame(Utility::CreateSpriteFrameFromName(kLockPicture));
    SetVisible({m_pLockText, m_pSelectImage}, true);
}

void QXMicroCardUI::ShowFadeOutFadeIn(float outSeconds, float waitSeconds, float inSeconds) {
    // Only the picture fades; rim, name and marks stay. The three times add up: 0.5, 1 and 0.5
    // take two seconds.
    m_pPicture->run(act::sequence({act::fadeOut(outSeconds), act::delay(waitSeconds), act::fadeIn(inSeconds)}));
}

void QXMicroCardUI::ShowInfoDialog() {
    // An owned card is passed itself, so that the dialog can show its own state; otherwise the
    // template has to do. An empty place opens nothing.
    if (Card* card = m_card.inInventory())
        QXDialogManager::GetSingletion().ShowCardDialog(card);
    else if (!m_card.empty())
        QXDialogManager::GetSingletion().ShowCardDialog(m_card.templateId());
}
