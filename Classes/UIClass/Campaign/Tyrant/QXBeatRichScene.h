// The tyrant's scene: the tycoon who is being hit, his life, the two camps' shares and rankings, a fist for every
// hit that anybody lands, the coins that the player earns, and the dialogs when a tycoon falls.
#pragma once

#include <array>

#include "FightEventRecords.h"
#include "QXGuidTaskRewardDialog.h"
#include "QXTouchSprite.h"
#include "QXYesNoDialog.h"
#include "TyrantCoins.h"
#include "engine/Button.h"

class QXCostLabel;
class QXFightBoy;
class QXProgressBar;
class QXTableView;
class QXTowValuePannel;

namespace QXGame {
struct SFightRoleInfo;
}

class QXBeatRichScene : public engine::Layer,
                        public QXRewardOverDialogDelegate,
                        public QXYesNoDialogDelegate,
                        public QXTouchSpriteDelegate {
public:
    static constexpr int kSides = 2;
    static constexpr int kFloatingTexts = 5;

    static engine::Ref<engine::Scene> scene();
    /// The camps' rule, filled with the times of the day's two windows.
    static std::string RuleText();
    /// Whether a hit is a tenth of the whole life or more.
    static bool IsBigHit(uint32_t damage, uint32_t totalLife);
    /// As the camps' labels show it: 0 when the life is not known.
    static float ShareOfLife(float damage, uint32_t totalLife);

    void onRewardOver(int type) override;
    void onYesNoChoose(bool yes, int tag) override;
    void onSpriteTouchBegan(QXTouchSprite* coin) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onExit() override;
    void onClose();
    void onRule();
    void onBeat();
    void onDiamondBeat();
    void DelayRequest();
    void OnWaitingEnd(int waitId, int result);

    void _updateInfo();
    void _updateBossState();
    void _updateBeatButton();
    void _TimeUpdate();
    void _showResultDialogs();
    void _showAttack();
    void _endAttack(int side);
    void _showTextFly(const interchange_fight_notify& hit);
    void _updateMoney(bool animate);
    void FightSceneOutRoleModel(QXGame::SFightRoleInfo& side) const;
    void FightSceneInRoleModel();
    void showLists();

    QXFightBoy* m_pFightBoy = nullptr;
    engine::Button* m_pBeatButton = nullptr;
    engine::Button* m_pDiamondButton = nullptr;
    engine::Node* m_pBeatTimeLayer = nullptr;
    engine::Label* m_pBeatTimer = nullptr;
    QXCostLabel* m_pCostValue = nullptr;
    engine::Label* m_pBossCounter = nullptr;
    QXProgressBar* m_pProgress = nullptr;
    engine::Label* m_pBossName = nullptr;
    engine::Label* m_pBossLife = nullptr;
    QXTowValuePannel* m_pMoneyPannel = nullptr;
    engine::Label* m_pMyDamage = nullptr;
    engine::Label* m_pPlayerNum = nullptr;
    engine::Label* m_pOverTimer = nullptr;
    std::array<engine::Sprite*, kSides> m_pBoards{};
    std::array<engine::Label*, kSides> m_pDamages{};
    std::array<QXTableView*, kSides> m_pLists{};
    std::array<engine::Node*, kSides> m_pFists{};
    std::array<engine::Sprite*, kSides> m_pFistSprites{};

    std::array<engine::Point, kSides> m_fistHomes{};
    std::array<interchange_fight_notify, kSides> m_lastHits{};
    std::array<engine::Label*, kFloatingTexts> m_floatingTexts{};
    TyrantCoins m_coins;
    bool m_fightStarted = false;
    bool m_rewardShown = false;
    uint32_t m_roleChangesSeen = 0;
};
