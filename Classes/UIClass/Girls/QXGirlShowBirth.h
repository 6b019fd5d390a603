// The mother-to-be on the birth screen, with the strength that an attempt costs.
#pragma once

#include "StandingGirl.h"

class Equipment;

class QXGirlShowBirth : public StandingGirl {
public:
    /// Null leaves a silhouette. The card must last until the next call.
    void setData(Equipment* girl);
    void saySomething(EGirlWordType occasion);

    void onLoaded() override;

private:
    void showCost(uint32_t strength);
    void onShowDetail();

    engine::Label* m_cost = nullptr;
    Equipment* m_card = nullptr;
};
