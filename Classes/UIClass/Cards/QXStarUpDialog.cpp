/*
 * Fills the dialog with a card, its next star, and the price and rates of trying for it. SetCard
 * only stores the id; onEnter then runs _initUIs, which finds the next star and its terms and
 * passes them to showTerms. SetTipType works apart from this and may come at any time after
 * onLoaded, whose saved text it needs.
 */
#include "QXStarUpDialog.h"

#include "CardTables.h"
#include "GirlTables.h"
#include "QXCardType.h"
#include "QXLabelTTF.h"
#include "QXPropCardUI.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXStarUpDialog, "QXStarUpDialog.ccbi");

namespace {

constexpr int kTextNoNextStar = 46;
constexpr int kTextAfterStarUp = 47;
constexpr int kTextRate = 48;
constexpr int kTextPrice = 49;
constexpr int kTextPickUpTip = 59;

/// 0 if there is none.
uint32_t NextStarOf(const CardRecord& card) {
    uint32_t next = 0;
    // Task and usable props are not looked up at all, so they count as having no next star.
    if (card.type != kCardTaskProp && card.type != kCardUsableProp)
        QXCardTable::getInstance()->getCardIdByTypeStar(card.type, card.star + 1, next);
    return next;
}

}  // namespace

engine::Ref<QXStarUpDialog> QXStarUpDialog::CreateInstance() {
    return LoadLayout<QXStarUpDialog>();
}

void QXStarUpDialog::bind(engine::Binder& layout) {
    QXDialog::bind(layout);
    layout.member("m_pCurrentCard", m_pCurrentCard);
    layout.member("m_pUpCard", m_pUpCard);
    layout.member("m_pUpTipText", m_pUpTipText);
    layout.member("m_pNeedDiamond", m_pNeedDiamond);
    layout.member("m_pDiamondUpProp", m_pDiamondUpProp);
    layout.member("m_pNormalUpProp", m_pNormalUpProp);
    layout.member("m_pChooseText", m_pChooseText);
    layout.member("m_pChooseGround", m_pChooseGround);
}

void QXStarUpDialog::onLoaded() {
    // SetTipType overwrites this label, so the layout's text is saved here to be put back for
    // StarUp.
    m_starUpTip = m_pChooseText->text();
}

void QXStarUpDialog::onEnter() {
    _initUIs();
}

void QXStarUpDialog::SetTipType(EStarUpTipType type) {
    constexpr float kBlinkSeconds = 1;
    // Either button may still be blinking from an earlier tip, and a blink stopped midway can
    // leave it tinted; hence the white.
    for (engine::Button* button : {m_pLeftButton, m_pRightButton}) {
        button->stopActions();
        button->setColor(engine::kWhite);
    }
    SetVisible({m_pChooseText, m_pChooseGround}, type != EStarUpTipType::None);
    if (type == EStarUpTipType::None) return;

    const bool pickUp = type == EStarUpTipType::PickUp;
    m_pChooseText->setString(pickUp ? Text2(kTextPickUpTip) : m_starUpTip);
    Utility::blinkRed(pickUp ? m_pLeftButton : m_pRightButton, kBlinkSeconds);
}

void QXStarUpDialog::_initUIs() {
    if (m_templateId == 0) return;
    const CardRecord* record = QXCardTable::getInstance()->getData(m_templateId);
    if (!ENGINE_CHECK(record)) return;

    const uint32_t next = NextStarOf(*record);
    m_pCurrentCard->SetCard(m_templateId);
    m_pUpCard->SetCard(next);
    m_pUpTipText->setText(Text2(next != 0 ? kTextAfterStarUp : kTextNoNextStar));
    // This button needs only a next star; the middle one needs terms as well, which showTerms
    // checks.
    m_pRightButton->setEnabled(next != 0);
    // Terms are filed under the star aimed at: a card with 3 stars reads record 4.
    showTerms(next != 0 ? QXBuyGiftTable::getInstance()->getData(static_cast<uint8_t>(record->star + 1)) : nullptr);
}

void QXStarUpDialog::showTerms(const BuyGiftRecord* terms) {
    // Rates are stored in hundredths of a percent, so 2500 is shown as 25.
    constexpr int kPerPercent = 100;
    m_pMidButton->setEnabled(terms != nullptr);
    m_pNeedDiamond->setString(terms ? Text2(kTextPrice, terms->diamondPrice) : "");
    m_pDiamondUpProp->setString(terms ? Text2(kTextRate, terms->diamondRate / kPerPercent) : "");
    m_pNormalUpProp->setString(terms ? Text2(kTextRate, terms->plainRate / kPerPercent) : "");
}
