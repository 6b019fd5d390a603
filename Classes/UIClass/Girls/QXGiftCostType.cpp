/*
 * Shows an energy price and a coin price and lets a tap choose between them. CreatePannel and both
 * tap handlers go through SetType, which stores the choice and swaps the two marks together, while
 * SetValue changes the prices without touching the choice.
 */
#include "QXGiftCostType.h"

#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGiftCostType, "QXGiftCostType.ccbi");

namespace {

constexpr auto kChosen = "Common.plist:cmDanXuanYes.png";
constexpr auto kNotChosen = "Common.plist:cmDanXuanNo.png";

}  // namespace

// Null if the layout does not load. The type and the prices come after loading because both
// setters write to the bound widgets.
engine::Ref<QXGiftCostType> QXGiftCostType::CreatePannel(CostTypeEnum type, int energyPrice, int coinPrice) {
    const auto panel = LoadLayout<QXGiftCostType>();
    if (!panel) return nullptr;
    panel->SetType(type);
    panel->SetValue(energyPrice, coinPrice);
    return panel;
}

void QXGiftCostType::bind(engine::Binder& layout) {
    layout.member("m_pSelectEnergy", m_pSelectEnergy);
    layout.member("m_pSelectMoney", m_pSelectMoney);
    layout.member("m_pEnergyIcon", m_pEnergyIcon);
    layout.member("m_pMoneyIcon", m_pMoneyIcon);
    layout.member("m_pEnergyValue", m_pEnergyValue);
    layout.member("m_pMoneyValue", m_pMoneyValue);
    layout.handler("onSelectClickEnergy", [this](engine::Button*) { SetType(CostTypeEnum::Energy); });
    layout.handler("onSelectClickMoney", [this](engine::Button*) { SetType(CostTypeEnum::Coins); });
}

// Asking for the current choice again changes nothing. A new value other than Coins is stored as
// Energy, so the marks need to tell just two cases apart.
void QXGiftCostType::SetType(CostTypeEnum type) {
    if (type == m_type) return;
    m_type = type == CostTypeEnum::Coins ? CostTypeEnum::Coins : CostTypeEnum::Energy;
    const bool money = m_type == CostTypeEnum::Coins;
    m_pSelectMoney->setStateFrame(engine::Button::State::Normal,
                                  Utility::CreateSpriteFrameFromName(money ? kChosen : kNotChosen));
    m_pSelectEnergy->setStateFrame(engine::Button::State::Normal,
                                   Utility::CreateSpriteFrameFromName(money ? kNotChosen : kChosen));
}

void QXGiftCostType::SetValue(int energyPrice, int coinPrice) {
    m_pEnergyValue->setText(std::to_string(energyPrice));
    m_pMoneyValue->setText(std::to_string(coinPrice));
}
