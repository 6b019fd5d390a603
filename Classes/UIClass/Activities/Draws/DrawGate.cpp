/*
 * Switches a draw button between its free and its paid face, and decides whether a press may start
 * the draw. MayStart leaves two traces for later calls: the day of the press, which SameDayAsPress
 * compares once the light has stopped, and a flag for a free press, which the next paid press uses
 * up. The layout must be bound first, since Show uses the widgets without a null test.
 */
#include "DrawGate.h"

#include <utility>

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "QXCommonConfigTable.h"
#include "QXLabelTTF.h"
#include "Role.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

namespace {

constexpr int kTextDiamondsAfterFreeDraws = 309;

}  // namespace

void DrawGate::bind(engine::Binder& layout) {
    layout.member("m_pGoButton", m_pGoButton);
    layout.member("m_pLeftCount", m_pLeftCount);
    layout.member("m_pFreeCostTip", m_pFreeCostTip);
    layout.member("m_pDiamondCostTip", m_pDiamondCostTip);
}

void DrawGate::Show(bool free, const std::string& count) {
    m_pFreeCostTip->setVisible(free);
    m_pDiamondCostTip->setVisible(!free);
    m_pLeftCount->setString(count);
    engine::Button* go = m_pGoButton;
    go->setStateFrame(engine::Button::State::Normal,
                      Utility::CreateSpriteFrameFromName(free ? "Activity.plist:acLiJiChouJiang.png"
                                                              : "Activity.plist:acZuanShiChouJiang.png"));
    go->setStateFrame(engine::Button::State::Pressed, Utility::CreateSpriteFrameFromName("blackimage.png"));
    go->setStateFrame(engine::Button::State::Disabled, Utility::CreateSpriteFrameFromName("grayimage.png"));
}

bool DrawGate::MayStart(bool free) {
    // Noted ahead of the refusals below, so that free and paid presses alike give SameDayAsPress a
    // day to compare with.
    m_pressDay = QXGame::Logic().activity().dayTurns();
    if (free) {
        m_lastPressFree = true;
        return true;
    }
    // Reading the flag also clears it, so the notice comes once: after a free draw the first paid
    // press stops here, and the second goes on to the price.
    if (std::exchange(m_lastPressFree, false)) {
        QXYesNoDialog::ShowDialog(nullptr, 0, Text2(kTextDiamondsAfterFreeDraws));
        return false;
    }
    if (QXCommonConfigTable::getInstance()->getData(Setting::LotteryPrice) &&
        Role::getInstance()->getDiamond() < QXCommonConfigTable::getInstance()->getDValue(Setting::LotteryPrice)) {
        OfferRecharge();
        return false;
    }
    return true;
}

bool DrawGate::SameDayAsPress() const {
    const QXGame::ActivityData& activity = QXGame::Logic().activity();
    return !activity.DayCountersDue() && activity.dayTurns() == m_pressDay;
}
