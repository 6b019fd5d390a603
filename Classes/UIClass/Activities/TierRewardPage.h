// What the spending rebate's page and the recharge tiers' page share: the activity's time, what is missing to the next
// tier, and the tiers with their cards and a mark for those reached. Neither claims: the server sends each tier.
#pragma once

#include <optional>
#include <vector>

#include "CardInfoOnTap.h"
#include "Commands.h"
#include "RewardTiers.h"
#include "Toolkit.h"

class QXLabelTTF;
class QXMicroCardUI;
class QXProgressBar;

struct TierSource {
    uint32_t activityId;
    Cmd stateRequest;
    Cmd tierRequest;
    int missingText;
    int rowText;
    const std::vector<RewardTier>& (*tiers)();
    uint32_t (*amount)();
    uint32_t (*loads)();
};

class TierRewardRow : public QXTableCellView, public CardInfoOnTap {
public:
    void SetInfo(const TierSource& source, int index);
    void bind(engine::Binder& layout) override;

private:
    engine::Node* m_pBody = nullptr;
    engine::Node* m_pGround = nullptr;
    QXLabelTTF* m_pDesc = nullptr;
    QXMicroCardUI* m_pRewardCard1 = nullptr;
    QXMicroCardUI* m_pRewardCard2 = nullptr;
    engine::Node* m_pFinishFlag = nullptr;
};

class TierRewardPage : public engine::Layer {
public:
    /// Shows the tiers as they are known now.
    void _LoadData();

    void bind(engine::Binder& layout) override;

protected:
    explicit TierRewardPage(const TierSource& source) : m_source(source) {}

    void onEnter() override;
    void onExit() override;
    virtual void onTimer();
    /// Asks for the amount and then the tiers, and shows them. Tells whether it was sent.
    bool requestTiers();
    /// On entering.
    virtual void ask() { requestTiers(); }
    virtual void onChainEnd() {}
    virtual engine::Ref<TierRewardRow> createRow(int index) = 0;

    const TierSource& m_source;

private:
    QXLabelTTF* m_pTimer = nullptr;
    QXLabelTTF* m_pNeedDiamond = nullptr;
    QXLabelTTF* m_pProgressNum = nullptr;
    QXProgressBar* m_pProgressBar = nullptr;
    QXTableView* m_rewardList = nullptr;
    /// A wait that another reply ended: the tiers are drawn once their own list has come.
    std::optional<uint32_t> m_loadsBefore;
};
