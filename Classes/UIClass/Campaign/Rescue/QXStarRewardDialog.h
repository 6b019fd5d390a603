// The reward for three stars on a stage: as a promise, or with a fanfare once it is won.
#pragma once

#include <vector>

#include "engine/Button.h"
#include "engine/Label.h"

class QXNoTouchLayer;
class QXTableView;
enum VictoryTypeEnum : uint8_t;

class QXStarRewardDialog : public engine::Layer {
public:
    /// A won reward is taken out of its reward slot. False, with nothing shown, without a kind or a stage.
    static bool ShowDialog(VictoryTypeEnum kind, int stageId, bool won);

    void bind(engine::Binder& layout) override;

private:
    void setInfo(VictoryTypeEnum kind, int stageId, bool won);
    void onEnter() override;
    void onExit() override;
    void _showWin();
    void _showReward();
    void onAdapt() { removeFromParent(); }

    engine::Sprite* m_pWinTitle = nullptr;
    engine::Sprite* m_pWinLight = nullptr;
    engine::Sprite* m_pWinGround = nullptr;
    engine::Label* m_pWinWord = nullptr;
    engine::Node* m_pWinLayer = nullptr;
    QXTableView* m_pRewardTable = nullptr;
    engine::Label* m_pFirstStarTip = nullptr;
    engine::Label* m_pCardTip = nullptr;
    engine::Label* m_pTaskDesc = nullptr;
    engine::Button* m_pRewardButton = nullptr;
    QXNoTouchLayer* m_noTouchLayer = nullptr;
    engine::Node* m_rootLayer = nullptr;

    bool m_won = false;
    std::vector<uint32_t> m_rewards;
};
