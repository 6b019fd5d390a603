// The buy-count dialog: so many pieces of one of the shop's goods, for diamonds.
#pragma once

#include "DayTurn.h"
#include "QXSaleDialogDelegate.h"
#include "QXShopUI.h"
#include "Toolkit.h"

struct PropCardRecord;

class QXSaleDialog : public ModalDialog, public QXYesNoDialogDelegate {
public:
    /// With `lackTip` it says that something ran short; without, it asks whether more is wanted.
    static void ShowDialog(QXSaleDialogDelegate* delegate, uint32_t goodsId, QXShopUI* shop = nullptr,
                           bool lackTip = true);

    void bind(engine::Binder& layout) override;
    void onYesNoChoose(bool yes, int tag) override;

private:
    void onEnter() override;
    void SetInfo(uint32_t goodsId, bool fromShop, bool lackTip);
    /// The unit price and the most pieces, which the day's purchases so far decide.
    void showPrice(const QXGame::SShopPropState& goods);
    void showCount(uint32_t count);
    uint32_t cost() const { return m_count * m_unitPrice; }
    /// Whether the pieces chosen so far leave the player's energy or strength short of full.
    bool hasRoomForMore() const;

    void onAdd();
    void onSub();
    void onBuy();
    void onCancel() { end(kSaleCancelled); }
    void onBought(int result);
    void offerRecharge();
    void end(ESaleResult result);

    engine::Label* m_pBuyTip = nullptr;
    engine::Label* m_pBuyCount = nullptr;
    engine::Label* m_pBuyCost = nullptr;

    engine::Weak<QXSaleDialogDelegate> m_delegate;
    engine::Weak<QXShopUI> m_shop;
    const PropCardRecord* m_instantProp = nullptr;  ///< Null unless the goods works as soon as it is bought.
    uint32_t m_goodsId = 0;
    uint32_t m_unitPrice = 0;
    uint32_t m_mostCount = 0;
    uint32_t m_count = 0;
    DayTurnWatch m_dayTurn;
};
