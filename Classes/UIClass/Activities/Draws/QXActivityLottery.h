// The activity centre's lottery: a stake of coins or diamonds on a wheel of eight multipliers. The server picks the
// sector; the pointer turns five times round and on to it, and what was won rains down as pick-ups to be collected.
#pragma once

#include <array>
#include <deque>

#include "DayTurn.h"
#include "QXTouchSprite.h"
#include "Toolkit.h"

class QXCostLabel;
class QXLabelTTF;
struct RouletteRecord;

class QXActivityLottery : public engine::Layer, public QXTouchSpriteDelegate {
public:
    static engine::Ref<QXActivityLottery> CreateLayer() { return LoadLayout<QXActivityLottery>(); }

    static constexpr int kSectors = 8;
    static constexpr size_t kMostPickUps = 30;
    /// Each pick-up stands for this many coins, or diamonds.
    static constexpr uint32_t kCoinsPerPickUp = 50, kDiamondsPerPickUp = 30;

    /// The turn from the sector before to the next one, five whole turns included.
    static float TurnBetween(int before, int after);

    void onSpriteTouchBegan(QXTouchSprite* sprite) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onExit() override;

    void Init();
    void Transcation();
    void SetData();
    void UpDataTime();
    bool CheckEnough();
    void CloseEffect();
    void ChargeMoney();
    void Action();
    void SelectPrize();
    void SelectType();
    /// Redraws after a reply of the lottery, also one whose wait another screen took over.
    void _followState();
    const RouletteRecord* currentRow() const;
    uint32_t balance() const;
    bool coins() const;
    engine::Point iconPoint() const;
    void _showCountDown();
    /// Asks for the day's rounds and redraws them, unless a spin is under way: then once it has ended.
    void _askForRounds();

    void _createMoneys();
    void _resetMoneys();
    void _setShowedMoneys(size_t count, engine::Point target, bool animate);
    void _showMoneyOut(engine::Sprite* sprite);
    void QuickCollectMoney(engine::Sprite* sprite, engine::Point target);
    void _showMoneyIn(engine::Sprite* sprite, engine::Point target);

    engine::Node* m_pARootLayer = nullptr;
    engine::Node* m_pRootLayer = nullptr;
    QXLabelTTF* m_pCountDown = nullptr;
    QXLabelTTF* m_pZuanShiOrJInBiNum = nullptr;
    QXLabelTTF* m_pText = nullptr;
    engine::Node* m_pXianZhuangLayer = nullptr;
    engine::Node* m_pYuanDengLayer1 = nullptr;
    engine::Node* m_pYuanDengLayer2 = nullptr;
    engine::Sprite* m_pZhuanPan = nullptr;
    engine::Node* m_pPrizeLayer = nullptr;
    engine::Node* m_pPrizeLayer2 = nullptr;
    engine::Button* m_pActionButton = nullptr;
    QXLabelTTF* m_pZuanShi = nullptr;
    QXLabelTTF* m_pJinBi = nullptr;
    engine::Sprite* m_pZuanShiImage = nullptr;
    engine::Sprite* m_pJinBiImage = nullptr;
    engine::Sprite* m_pZhiZhen = nullptr;
    QXCostLabel* m_pQXCostLabel = nullptr;
    std::array<QXLabelTTF*, kSectors> m_pMultiples{};
    QXLabelTTF* m_pRemainNum = nullptr;

    std::vector<engine::Sprite*> m_pool;
    std::deque<engine::Sprite*> m_shown;

    int m_sector = 0;
    uint8_t m_costType = 0;
    uint8_t m_round = 0;
    uint8_t m_rounds = 0;
    int m_secondsLeft = 0;
    int64_t m_balanceBeforeWin = 0;  ///< The balance less the stake at the press; after the spin, what was won.
    uint32_t m_seenChanges = 0;
    bool m_pickUpsShown = false;
    bool m_short = false;
    bool m_spinning = false;
    bool m_spinAsked = false;
    bool m_roundsAsked = false;  ///< Until the answer comes, the rounds shown may be another day's.
    bool m_askAgain = false;
    DayTurnWatch m_dayTurn;
};
