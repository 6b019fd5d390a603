// One ball of the hydrangea list: its number, the card inside, its hit points and its holder.
#pragma once

#include <functional>

#include "ListRows.h"
#include "Toolkit.h"

class QXLabelTTF;

class QXActivityHydrangeaCell : public ShadedRow {
public:
    static engine::Ref<QXActivityHydrangeaCell> CreateCell(int row);

    /// Hears the grab button, with the ball's own id: a push that removes a ball moves the rows under it.
    std::function<void(uint32_t ballId)> onGrab;

    void SetInfo(int row);
    void bind(engine::Binder& layout) override;

private:
    void onReward();

    engine::Node* m_pBody = nullptr;
    engine::Button* m_pButton = nullptr;
    QXLabelTTF* m_pBallNo = nullptr;
    QXLabelTTF* m_pBallName = nullptr;
    QXLabelTTF* m_pBallBlood = nullptr;
    QXLabelTTF* m_pOwnner = nullptr;

    int m_row = -1;
    uint32_t m_ballId = 0;
    uint32_t m_shownHp = 0;
};
