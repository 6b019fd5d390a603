/*
 * Shows two amounts through two ValueCounters that share one wording. Calls with a type are passed
 * to that type's counter, which keeps the number and runs the effects. The layout must be bound
 * before a value is set, so CreatePannel loads it first.
 */
#include "QXTowValuePannel.h"

#include "Role.h"
#include "Toolkit.h"

REGISTER_CLASS(QXTowValuePannel, "QXTowValuePannel.ccbi");

namespace {

constexpr const char* kFollowTimer = "follow the role";

int RoleDiamonds() {
    return static_cast<int>(Role::getInstance()->getDiamond());
}

}  // namespace

engine::Ref<QXTowValuePannel> QXTowValuePannel::CreatePannel(int diamonds, int coins) {
    auto panel = LoadLayout<QXTowValuePannel>();
    if (!panel) return nullptr;
    panel->SetValue(ETowValueType::Diamonds, diamonds);
    panel->SetValue(ETowValueType::Coins, coins);
    return panel;
}

void QXTowValuePannel::bind(engine::Binder& layout) {
    layout.member("m_pBackground", m_pBackground);
    layout.member("m_pValue1", m_diamonds.label);
    layout.member("m_pIcon11", m_diamonds.icon);
    layout.member("m_pIcon12", m_diamonds.copy);
    layout.member("m_pValue2", m_coins.label);
    layout.member("m_pIcon21", m_coins.icon);
    layout.member("m_pIcon22", m_coins.copy);
}

// Shortens only the text in the label; GetValue still returns the whole number.
std::string QXTowValuePannel::brief(int value) {
    return Utility::QXTextData::GetBigNumberBrief(value);
}

void QXTowValuePannel::ShowValueAdd(ETowValueType type, int newValue, engine::Point worldFrom, bool straight) {
    counter(type).gain(newValue, worldFrom, straight);
}

void QXTowValuePannel::ShowValueAdd(ETowValueType type, int newValue) {
    ShowValueAdd(type, newValue, engine::director().designSize().centre(), false);
}

void QXTowValuePannel::FollowRoleDiamonds() {
    // The panel owns both the timer and the counter that the timer's callback points to, so the
    // counter must not be moved elsewhere while it is followed.
    m_diamonds.keepFollowing(*this, kFollowTimer, RoleDiamonds);
}
