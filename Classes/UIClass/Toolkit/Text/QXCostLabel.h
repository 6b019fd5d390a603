// What an action costs: coins, diamonds, free uses or points.
#pragma once

#include "engine/Label.h"

enum class CostLabelTypeEnum { Coins = 1, Diamonds = 2, FreeUses = 3, Points = 4, OtherPoints = 5 };

class QXCostLabel : public engine::Layer {
public:
    void setData(CostLabelTypeEnum type, int value);

    void addChild(engine::Ref<engine::Node> child) override;

private:
    engine::Node* m_coinIcon = nullptr;
    engine::Node* m_diamondIcon = nullptr;
    engine::Label* m_number = nullptr;
    engine::Label* m_words = nullptr;  ///< a layout may have none
};
