// The gift board's choice of what a throw is paid with: energy or coins, each with its price.
#pragma once

#include "Role.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXGiftCostType : public engine::Layer {
public:
    static engine::Ref<QXGiftCostType> CreatePannel(CostTypeEnum type, int energyPrice, int coinPrice);

    CostTypeEnum selected() const { return m_type; }
    /// Coins pick the coins; anything else the energy.
    void SetType(CostTypeEnum type);
    void SetValue(int energyPrice, int coinPrice);

    void bind(engine::Binder& layout) override;

private:
    engine::Button* m_pSelectEnergy = nullptr;
    engine::Button* m_pSelectMoney = nullptr;
    engine::Sprite* m_pEnergyIcon = nullptr;
    engine::Sprite* m_pMoneyIcon = nullptr;
    engine::Label* m_pEnergyValue = nullptr;
    engine::Label* m_pMoneyValue = nullptr;
    CostTypeEnum m_type{};
};
