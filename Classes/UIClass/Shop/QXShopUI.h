// The shop: two card draws, props, recharges and VIP packages, on five tabs over the running scene.
#pragma once

#include <array>

#include "DayTurn.h"
#include "QXFirstRechargeDelegate.h"
#include "ShopGoods.h"
#include "SubTags.h"
#include "Toolkit.h"

class QXFirstRechargeLayer;
class QXProgressBar;
class QXShopFlashCardUI;
class QXTowValuePannel;

class QXShopUI : public engine::Layer, public QXFirstRechargeDelegate {
public:
    /// The tab appears once the server has sent the goods.
    static QXShopUI* showShop(SalePropTypeEnum tab);

    void SetSelectedType(SalePropTypeEnum tab);
    /// Builds the present tab anew.
    void ResetGoods();
    void ShowValueChange();
    /// Whether a wait, a dialog or a reward view lies over it.
    bool IsCovered() const;
    /// The day has turned, and the rows may still show yesterday's prices and what is left to buy.
    bool DayTurnDue() const { return m_dayTurn.Due(); }

    void OnRechargeClicked(engine::Node* cell, uint32_t productId) override;
    void OnRechargeRewardAdopted() override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onExit() override;

    // Reading the goods from the server.
    void _onRequestUpdate();
    void awaitGoods();
    void onGoodsArrived();
    void noteSales();
    void _onTimeUpdate();
    void rereadIfDue();

    // Drawing a tab.
    void _resetSelectButton();
    void _resetLayers();
    void _SetVIPState();
    void showVipProgress();
    void showFirstRecharge();
    void showSaleCountdowns();
    void loadData();
    /// Draws the rows already made again from the goods' state, without making or dropping any.
    void redrawRows();
    /// Only a list longer than its view, the goods' or the first recharge's, is worth the hint to swipe it.
    void showBalances();

    void onTypeSelect(engine::Button* sender);
    void onSwitchTag(engine::Button* sender);
    void onVIPInfo();
    void onWeekRecharge();
    void onClose() { removeFromParent(); }

    static constexpr size_t kTabs = 5;
    std::array<engine::Button*, kTabs> m_pTypeButtons{};
    std::array<engine::Sprite*, kTabs> m_pTypeTexts{};
    QXTableView* m_pCardTable = nullptr;
    engine::Label* m_pNoCardText = nullptr;
    QXTowValuePannel* m_pMoneyPannel = nullptr;
    QXShopFlashCardUI* m_pFlashCardUI = nullptr;

    engine::Node* m_pPropLayer = nullptr;
    SubTags m_subTags;
    engine::Label* m_pPropText = nullptr;

    engine::Node* m_pVipLayer = nullptr;
    engine::Label* m_pCurrentVIP = nullptr;
    engine::Label* m_pNeedDiamond = nullptr;
    QXProgressBar* m_pProgress = nullptr;
    engine::Label* m_pProgressNum = nullptr;
    engine::Button* m_pMonthRecharge = nullptr;
    engine::Node* m_pFirstRechargeEmptyLayer = nullptr;
    engine::Weak<QXFirstRechargeLayer> m_firstRecharge;

    engine::Node* m_pTipLayer = nullptr;
    engine::Label* m_pTipText = nullptr;

    SalePropTypeEnum m_wantedTab = SalePropTypeEnum::None;  ///< The one to show when the goods have been read.
    SalePropTypeEnum m_tab = SalePropTypeEnum::None;
    std::vector<uint32_t> m_goods;  ///< The rows of the tab shown, in the order of the list.
    int m_subTag = 1;
    uint32_t m_notedRecharge = 0;
    bool m_halfSaleNoted = false;
    bool m_halfRechargeNoted = false;
    uint32_t m_tickerHeightBefore = 0;
    DayTurnWatch m_dayTurn;
};
