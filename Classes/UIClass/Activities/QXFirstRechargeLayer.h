// The shop's panel for the first recharge: the products with their gifts, and after the purchase the gift to claim.
#pragma once

#include "CardInfoOnTap.h"
#include "QXFirstRechargeCell.h"
#include "QXFirstRechargeDelegate.h"

class QXFirstRechargeLayer : public engine::Layer, public QXRechargeCellDelegate, public CardInfoOnTap {
public:
    static engine::Ref<QXFirstRechargeLayer> CreateInstance(QXFirstRechargeDelegate* owner);

    void setDelegate(QXFirstRechargeDelegate* owner) { m_owner = owner; }
    /// Whichever of the two views is due.
    void showUI();
    /// Whether it shows more products than fit.

    void OnBuyClicked(engine::Node* cell, uint32_t productId) override;
    void bind(engine::Binder& layout) override;

private:
    void onEnter() override { showUI(); }

    void showRechargeUI();
    void showAdoptRewardUI();
    void onAdoptClick();

    QXTableView* m_pGiftTable = nullptr;
    engine::Node* m_pRechargeLayer = nullptr;
    engine::Node* m_pAdoptLayer = nullptr;
    std::array<QXMicroCardUI*, 4> m_pQXMicroCards{};
    engine::Sprite* m_girlPic = nullptr;

    engine::Weak<QXFirstRechargeDelegate> m_owner;
};
