/*
 * Shows one wanted card with its state, some advice and at times a button. SetWantedCard only
 * stores what is wanted; onEnter works out the state and fills the widgets, so the order has to be
 * given before the cell comes on stage. A tap hands the same result on to the delegate.
 */
#include "QXCardEquipTipCell.h"

#include "QXMicroCardUI.h"

REGISTER_CLASS(QXCardEquipTipCell, "QXCardEquipTipCell.ccbi");

namespace {

// A state with nothing to press leaves `button` null, which hides the button in onEnter.
struct Tip {
    const char* state = "";
    const char* advice = "";
    const char* button = nullptr;
};

Tip GetSkillCardTipString(ESkillTitleTip code) {
    switch (code) {
        case kWantedEquipped: return {"已装备"};
        case kWantedInPackage: return {"未装备", "有此卡", "CardEquip3.plist:ceQuZhuangBei.png"};
        case kWantedCanBeBorn: return {"未装备", "可生育", "CardEquip3.plist:ceQuShengHaiZi.png"};
        case kWantedSlaveMissing: return {"未装备", "无此卡", "CardEquip3.plist:ceHuoQuZhuangBei.png"};
        case kWantedHostMissing: return {"未装备", "无此卡", "CardEquip3.plist:ceChaKanXinXi.png"};
        default: return {};
    }
}

}  // namespace

void QXCardEquipTipCell::bind(engine::Binder& layout) {
    layout.member("m_pCardUI", m_pCardUI);
    layout.member("m_pEquipTip", m_pEquipTip);
    layout.member("m_pSugguestTip", m_pSugguestTip);
    layout.member("m_pTipButton", m_pTipButton);
    layout.handler("onButtonClick", &QXCardEquipTipCell::onButtonClick);
}

void QXCardEquipTipCell::SetWantedCard(uint32_t slot, uint32_t templateId, QXCardEquipTipDelegate* delegate) {
    m_slot = slot;
    m_templateId = templateId;
    m_delegate = delegate;
}

void QXCardEquipTipCell::onEnter() {
    constexpr engine::Color kMet{0, 255, 50}, kUnmet{255, 0, 50};
    // m_value is filled along with the code and kept, because onButtonClick passes both on later
    // without asking again.
    m_code = Guider().getSkillTitleTipBy(m_slot, m_templateId, m_value);
    setVisible(m_code != kWantedUnknown);
    // An unknown code, the default from GetSkillCardTipString, has no texts, so the widgets are
    // left untouched.
    if (!isVisible()) return;

    const Tip tip = GetSkillCardTipString(m_code);
    m_pCardUI->SetCard(m_templateId);
    m_pCardUI->SetClickable(false);
    m_pEquipTip->setText(tip.state);
    m_pEquipTip->setColor(m_code == kWantedEquipped ? kMet : kUnmet);
    m_pSugguestTip->setText(tip.advice);
    m_pTipButton->setVisible(tip.button != nullptr);
    if (tip.button) m_pTipButton->setPicture(tip.button);
}

void QXCardEquipTipCell::onButtonClick() {
    if (m_delegate) m_delegate->onSuggusetClick(m_code, m_templateId, m_value);
}
