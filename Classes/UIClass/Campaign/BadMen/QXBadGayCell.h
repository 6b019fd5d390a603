// One bad man of the ladder: his head, name and price, or, still locked, who must be beaten first.
#pragma once

#include "QXTableCellView.h"
#include "engine/Button.h"

class QXLabelTTF;
class QXSorceStar;

class QXBadGayCell : public QXTableCellView {
public:
    static engine::Ref<QXBadGayCell> CreateCard(uint32_t badManId);

    // The id is kept even when no record is found and the card is hidden, so badManId still
    // returns it.
    void setInfo(uint32_t badManId);
    uint32_t badManId() const { return m_id; }
    bool isLocked() const;

    void SetSelected(bool selected) override;
    void OnPressIn() override;
    void OnPressUp() override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    engine::Button* m_pBackItem = nullptr;
    engine::Node* m_pCardLayer = nullptr;
    engine::Sprite* m_pSelectImage = nullptr;
    QXLabelTTF* m_pName = nullptr;
    engine::Sprite* m_pHeadIcon = nullptr;
    QXLabelTTF* m_pEnergy = nullptr;
    QXLabelTTF* m_pReward = nullptr;
    QXLabelTTF* m_pDrop = nullptr;
    engine::Node* m_pInfoLayer = nullptr;
    engine::Node* m_pLockLayer = nullptr;
    QXLabelTTF* m_pOpenTip = nullptr;
    QXLabelTTF* m_pFirstWinReward = nullptr;
    QXSorceStar* m_pScoreStar = nullptr;

    // 0 until setInfo is called. As 0 is never above the player's progress, an unfilled row does
    // not count as locked.
    uint32_t m_id = 0;
    // Holds the selection as it was asked for, also on a locked row, where no glow is drawn.
    bool m_selected = false;
};
