// The first week's sign-in, for a new role: six days of gifts, and on the seventh a girl.
#pragma once

#include <array>

#include "DayTurn.h"
#include "Toolkit.h"

class QXActivityFirstSevenDayRewardCell;

class QXActivityFirstSevenDayReward : public ModalDialog {
public:
    /// Over the running scene; null if its layout cannot be read.
    static QXActivityFirstSevenDayReward* ShowDialog();

    /// Once the state of the week is known.
    void showDays();

    void bind(engine::Binder& layout) override;

private:
    static constexpr size_t kGiftDays = 6;

    void onLoaded() override;
    void onEnter() override;
    void _LoadSevenDayDaya(uint32_t day);
    void onReceiveGirl();
    void onShowGirl();

    std::array<QXActivityFirstSevenDayRewardCell*, kGiftDays> m_pDays{};
    engine::Button* m_pReceiveGirl = nullptr;
    engine::Button* m_pReceiveGirlInfo = nullptr;
    engine::Node* m_pGirlDay = nullptr;
    engine::Sprite* m_pGirlPicture = nullptr;
    uint32_t m_seventhDay = 0;
    uint32_t m_girlId = 0;
    DayTurnWatch m_dayTurn;
};
