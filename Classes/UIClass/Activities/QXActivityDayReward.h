// The activity centre's page of the day's meals: each gives strength once, within its hours.
#pragma once

#include "Toolkit.h"

class QXActivityDayReward : public engine::Layer {
public:
    static engine::Ref<QXActivityDayReward> CreateLayer() { return LoadLayout<QXActivityDayReward>(); }

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;

    QXTableView* m_rewardList = nullptr;
};
