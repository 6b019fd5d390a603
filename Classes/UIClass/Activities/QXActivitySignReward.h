// The activity centre's sign-in page: every day of the week, the signed ones marked, today's to sign.
#pragma once

#include "DayTurn.h"
#include "Toolkit.h"

class QXActivitySignReward : public engine::Layer {
public:
    static engine::Ref<QXActivitySignReward> CreateLayer() { return LoadLayout<QXActivitySignReward>(); }

    /// Once the state of the week is known.
    void showDays();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;

    QXTableView* m_rewardList = nullptr;
    DayTurnWatch m_dayTurn;
};
