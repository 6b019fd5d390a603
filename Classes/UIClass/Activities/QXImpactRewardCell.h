// One star's reward, with the button that claims it once the star is reached.
#pragma once

#include "Toolkit.h"

class QXLabelTTF;

class QXImpactRewardCell : public QXTableCellView {
public:
    /// Stars count from 1.
    static engine::Ref<QXImpactRewardCell> CreateCard(unsigned star);

    void SetClickable(bool clickable);
    void OnPressIn() override;
    void OnPressUp() override;
    void bind(engine::Binder& layout) override;

private:
    void setInfo(unsigned star);
    void onReward();

    engine::Button* m_pBackItem = nullptr;
    engine::Node* m_pCardLayer = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXLabelTTF* m_pContent = nullptr;
    engine::Button* m_pRewardButton = nullptr;
    unsigned m_star = 0;
};
