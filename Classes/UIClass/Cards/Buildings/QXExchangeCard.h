// One goods of the card-point exchange: the card, its star, its price in rebate coupons and the button to take it.
#pragma once

#include "CardShopRecords.h"
#include "QXTableCellView.h"
#include "QXWaitingDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXStarBar;

class QXExchangeCardDelegate {
public:
    virtual ~QXExchangeCardDelegate() = default;
    virtual void onExchangeCardOver() = 0;
};

class QXExchangeCard : public QXTableCellView, public QXWaitingDialogDelegate {
public:
    static engine::Ref<QXExchangeCard> CreateCard(const one_prop_reward* goods, QXExchangeCardDelegate* delegate);

    /// A goods that is no equipment card, or has no ids, hides the row.
    void setData(const one_prop_reward* goods, QXExchangeCardDelegate* delegate);
    bool hasGoods() const { return m_valid; }
    uint32_t price() const;

    void onInfoClick();
    void onExchange();
    void OnWaitingEnd(int waitId) override;
    void OnPressIn() override;
    void OnPressUp() override;

    void bind(engine::Binder& layout) override;

private:
    engine::Button* m_pBackImage = nullptr;
    engine::Sprite* m_pCardIcon = nullptr;
    engine::Label* m_pCardName = nullptr;
    QXStarBar* m_pCardStar = nullptr;
    engine::Label* m_pCostPoint = nullptr;
    engine::Button* m_pChangeButton = nullptr;

    one_prop_reward m_goods{};
    bool m_valid = false;
    engine::Weak<QXExchangeCardDelegate> m_delegate;
};
