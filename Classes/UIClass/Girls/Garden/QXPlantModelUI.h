// One plot of the garden: the flower that grows there with the time it has left, the coins that pile up over it, its
// remover, or for the next plot that can be opened its lock and price.
#pragma once

#include "CoinPile.h"
#include "QXTouchSprite.h"
#include "SMakeMoneyData.h"
#include "Toolkit.h"

class QXCostLabel;

class QXPlantModelDelegate {
public:
    virtual ~QXPlantModelDelegate() = default;
    virtual void onRemovePlant(int plot) = 0;
    virtual void onUnLockPlant() = 0;
    /// `from` is where the touched coin was, in the world: the coin took the touch, so the screen never saw it.
    virtual void onMoneyClick(engine::Point from) = 0;
};

class QXPlantModelUI : public engine::Layer, public QXTouchSpriteDelegate {
public:
    static engine::Ref<QXPlantModelUI> CreateModel();

    /// Null draws the lock of the next plot. `target` is where picked coins fly, in the world.
    void setInfo(const QXGame::SPlantInfo* plot, engine::Point target, bool animate);
    /// Counts the growth down; true when a whole minute was reached, or the end.
    bool updateTime(int seconds);
    void SetRemoveLock(bool locked);
    void SetDelegate(QXPlantModelDelegate* delegate) { m_delegate = delegate; }

    void onSpriteTouchBegan(QXTouchSprite* sprite) override;
    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    static constexpr int kCoins = 10;
    enum Shown : uint8_t { kLockPlot = 0, kOpen = 1, kGrowing = 2 };

    void _createMoneys();
    /// True when coins were added.
    bool _setShowedMoneys(int count, engine::Point target, bool animate);
    void _showMoneyOut(QXTouchSprite* coin);
    void onUnlock();
    void onRemoveFlower();
    uint32_t nextPlotPrice() const;

    engine::Sprite* m_pIcon = nullptr;
    engine::Label* m_pTime = nullptr;
    engine::Button* m_pLock = nullptr;
    engine::Button* m_pRemover = nullptr;
    QXCostLabel* m_pUnlockCost = nullptr;

    engine::Weak<QXPlantModelDelegate> m_delegate;
    CoinPile m_coinPile;
    uint8_t m_flowerId = 0;
    uint8_t m_state = kLockPlot;
    int m_coins = 0;
    uint32_t m_secondsLeft = 0;
};
