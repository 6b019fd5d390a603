// Shows the player's diamonds and coins side by side, and how they change.
#pragma once

#include "ValueCounter.h"

enum class ETowValueType { Diamonds = 0, Coins = 1 };

class QXTowValuePannel : public engine::Layer {
public:
    static engine::Ref<QXTowValuePannel> CreatePannel(int diamonds, int coins);

    void SetValue(ETowValueType type, int value) { counter(type).set(value); }
    int GetValue(ETowValueType type) { return counter(type).value(); }

    void ShowValueAdd(ETowValueType type, int newValue, engine::Point worldFrom, bool straight);
    /// In a curve from the middle of the screen.
    void ShowValueAdd(ETowValueType type, int newValue);
    void ShowValueSub(ETowValueType type, int newValue) { counter(type).spend(newValue); }

    /// Shows the role's diamonds now and whenever they change: a payment's report, a gift or a mail's reward taken
    /// elsewhere. A value shown in between stays until then. Coins are not followed: on the screens where they rain,
    /// the panel shows them as they land.
    void FollowRoleDiamonds();

    void HideBackground() { m_pBackground->setVisible(false); }
    /// Where that icon is in the world: the aim of flying rewards.
    engine::Point GetShowPosition(ETowValueType type) { return counter(type).icon->positionInWorld(); }

    void bind(engine::Binder& layout) override;

private:
    static std::string brief(int value);
    ValueCounter& counter(ETowValueType type) { return type == ETowValueType::Diamonds ? m_diamonds : m_coins; }

    engine::Sprite* m_pBackground = nullptr;
    ValueCounter m_diamonds{brief};
    ValueCounter m_coins{brief};
};
