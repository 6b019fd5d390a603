// A reward for a number of invited friends.
#pragma once

#include "CardInfoOnTap.h"
#include "Toolkit.h"

// A list cell built by CreateCell for one row id; m_key keeps that id so that a claim can name the
// row and redraw it after the server's reply.
class QXLabelTTF;
class QXMicroCardUI;

class QXActivityInviteRewardCell : public QXTableCellView, public CardInfoOnTap {
public:
    static engine::Ref<QXActivityInviteRewardCell> CreateCell(uint32_t key);

    void bind(engine::Binder& layout) override;

private:
    void SetInfo(uint32_t key);
    void onReward();

    engine::Node* m_pGround = nullptr;
    QXLabelTTF* m_pDesc = nullptr;
    QXMicroCardUI* m_pRewardCard1 = nullptr;
    QXMicroCardUI* m_pRewardCard2 = nullptr;
    engine::Button* m_pButton = nullptr;
    uint32_t m_key = 0;
};
