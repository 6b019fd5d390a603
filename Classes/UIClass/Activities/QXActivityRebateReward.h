// The activity centre's page of the spending rebate: the diamonds spent while it runs reach tiers of gifts.
#pragma once

#include "TierRewardPage.h"

class QXActivityRebateRewardCell : public TierRewardRow {};

class QXActivityRebateReward : public TierRewardPage {
public:
    static engine::Ref<QXActivityRebateReward> CreateLayer() { return LoadLayout<QXActivityRebateReward>(); }
    static const TierSource kSource;

    QXActivityRebateReward() : TierRewardPage(kSource) {}

private:
    engine::Ref<TierRewardRow> createRow(int) override { return LoadLayout<QXActivityRebateRewardCell>(); }
};
