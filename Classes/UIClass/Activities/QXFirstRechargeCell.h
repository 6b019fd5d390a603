// One product of the first-recharge panel: its diamonds, the gift that comes with it, and its price.
#pragma once

#include <array>

#include "Toolkit.h"

class QXLabelTTF;
class QXMicroCardUI;

class QXRechargeCellDelegate {
public:
    virtual ~QXRechargeCellDelegate() = default;
    virtual void OnBuyClicked(engine::Node* cell, uint32_t productId) = 0;
};

class QXFirstRechargeCell : public QXTableCellView {
public:
    static engine::Ref<QXFirstRechargeCell> CreateCell(uint32_t productId, QXRechargeCellDelegate* delegate);

    /// Opens the product's card.
    void SetSelected(bool) override;
    void bind(engine::Binder& layout) override;

private:
    void SetInfo(uint32_t productId, QXRechargeCellDelegate* delegate);
    void onBuyClick();

    QXLabelTTF* m_pLabelPrice = nullptr;
    QXLabelTTF* m_pLabelDiamond = nullptr;
    engine::Sprite* m_pRMBFlag = nullptr;
    std::array<QXMicroCardUI*, 4> m_pQXMicroCards{};

    engine::Weak<QXRechargeCellDelegate> m_delegate;
    uint32_t m_productId = 0;
};
