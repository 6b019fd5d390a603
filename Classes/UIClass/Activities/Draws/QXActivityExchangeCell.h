// One line of the gift exchange: two offers, each a reward card and what it costs.
#pragma once

#include "CardInfoOnTap.h"
#include "ListRows.h"
#include "Toolkit.h"

class QXLabelTTF;
class QXMicroCardUI;

class QXActivityExchangeCell : public ShadedRow, public CardInfoOnTap {
public:
    static engine::Ref<QXActivityExchangeCell> CreateCell(uint32_t first, uint32_t second);

    /// Who hears of the two buttons.
    std::function<void(uint32_t id)> onExchange;

    void SetInfo(uint32_t first, uint32_t second);
    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onReward1();
    void onReward2();

    engine::Sprite* m_pHuangXian = nullptr;
    QXMicroCardUI* m_pReward1 = nullptr;
    QXLabelTTF* m_pCost1 = nullptr;
    QXMicroCardUI* m_pReward2 = nullptr;
    QXLabelTTF* m_pCost2 = nullptr;
    engine::Node* m_pBody = nullptr;
    uint32_t m_first = 0, m_second = 0;
};
