// One of the day's tasks: how often it was done, and the points that it is worth.
#pragma once

#include "ListRows.h"
#include "Toolkit.h"

class QXLabelTTF;
class QXProgressBar;

class QXActivityMissionCell : public ShadedRow {
public:
    /// That entry of the tasks that the role's level shows.
    static engine::Ref<QXActivityMissionCell> CreateCell(int entry);

    void SetSelected(bool selected) override;
    void bind(engine::Binder& layout) override;

private:
    void SetMission(int entry);

    engine::Node* m_pBody = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXProgressBar* m_pProgress = nullptr;
    QXLabelTTF* m_pProgressNum = nullptr;
    QXLabelTTF* m_pReward = nullptr;
    engine::Node* m_pSelect = nullptr;
};
