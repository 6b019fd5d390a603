// One area in the investment map's list: its lamp and its number.
#pragma once

#include "Toolkit.h"

/// The lamp of an area's heat, 3 for an area without a row.
std::string LampOfArea(int areaId);

class QXInvestAreaCell : public QXTableCellView {
public:
    static engine::Ref<QXInvestAreaCell> CreateCell(int areaId);

    void SetInfo(int areaId);
    void SetSelected(bool selected) override;
    void OnPressIn() override;
    void OnPressUp() override;
    void bind(engine::Binder& layout) override;

private:
    engine::Sprite* m_pIcon = nullptr;
    engine::Label* m_pNumber = nullptr;
};
