// One day of the festival week on the turn table, with the free draws that it gives.
#pragma once

#include "ListRows.h"
#include "Toolkit.h"

class QXLabelTTF;

class QXActivityDayCell : public ShadedRow {
public:
    static engine::Ref<QXActivityDayCell> CreateCell(int day);

    void SetDay(int day);
    void SetSelected(bool selected) override;
    void bind(engine::Binder& layout) override;

private:
    QXLabelTTF* m_pDay = nullptr;
    QXLabelTTF* m_pTimes = nullptr;
    engine::Sprite* m_pSelect = nullptr;
};
