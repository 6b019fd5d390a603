// The activity centre's page of the recharge tiers: the money paid while it runs reaches tiers of gifts. It asks again
// by itself after a payment.
#pragma once

#include "TierRewardPage.h"

class QXActivityRechargeRewardCell : public TierRewardRow {};

class QXActivityRechargeReward : public TierRewardPage {
public:
    static engine::Ref<QXActivityRechargeReward> CreateLayer() { return LoadLayout<QXActivityRechargeReward>(); }
    static const TierSource kSource;

    QXActivityRechargeReward() : TierRewardPage(kSource) {}

    void bind(engine::Binder& layout) override;

private:
    void onLoaded() override;
    void onTimer() override;
    void ask() override;
    void onChainEnd() override { m_pending = false; }
    engine::Ref<TierRewardRow> createRow(int) override { return LoadLayout<QXActivityRechargeRewardCell>(); }

    uint32_t m_seenRecharge = 0;
    bool m_pending = false;
};
