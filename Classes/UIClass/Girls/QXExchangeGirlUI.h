// The girl-point exchange: up to six girls the server offers for the points that meeting girls earns. Players short of
// points are offered the shop's girl draw, which earns them too.
#pragma once

#include <vector>

#include "ModalDialog.h"
#include "OpenScreens.h"
#include "QXGirlShowExchange.h"
#include "QXUICloseDelegate.h"
#include "SharedRecords.h"

class QXTableView;

class QXExchangeGirlUI : public ModalDialog, public QXGame::ExchangeScreen, public QXSelectDelegate {
public:
    static void show(QXUICloseDelegate* delegate);

    void run(const card_goods_list& goods) override;
    void runExchange(const exchange_goods_res& answer) override;
    void OnSelectClicked(QXGirlShowExchange* cell) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    static constexpr size_t kMostGoods = 6;

    void onEnter() override;
    void onExit() override;
    void onQuit();
    void loadUIData();
    void updateActivity();
    void _updateTimer();
    void showGoods();

    engine::Label* m_refreshPoint = nullptr;
    engine::Node* m_pActivityLayer = nullptr;
    engine::Label* m_pTimer = nullptr;
    engine::Label* m_pTipLabel = nullptr;
    QXTableView* m_pGirlTable = nullptr;

    engine::Weak<QXUICloseDelegate> m_closeDelegate;
    std::vector<one_prop_reward> m_goods;
    /// Of the goods asked for last; only its answer is taken.
    uint32_t m_askedGoods = 0;
    uint32_t m_shownPoints = 0;
};
