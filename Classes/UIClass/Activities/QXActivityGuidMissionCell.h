// One beginner's goal, with the button that claims its reward or leads to where it is met.
#pragma once

#include "GuidMissionData.h"
#include "ListRows.h"
#include "Toolkit.h"

class QXLabelTTF;

class QXActivityGuidMissionCell : public ShadedRow {
public:
    /// For that entry of `GuidMissionData::missions`.
    static engine::Ref<QXActivityGuidMissionCell> CreateCell(size_t index);

    void bind(engine::Binder& layout) override;

private:
    void SetInfo(size_t index);
    void colorTexts();
    void onReward();
    void onGuid();

    engine::Node* m_pBody = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXLabelTTF* m_pDesc = nullptr;
    QXLabelTTF* m_pReward = nullptr;
    engine::Button* m_pGuidButton = nullptr;
    engine::Button* m_pRewardButton = nullptr;
    engine::Sprite* m_pIconFlag = nullptr;

    QXGame::SGuidMissionDesc m_mission;
};
