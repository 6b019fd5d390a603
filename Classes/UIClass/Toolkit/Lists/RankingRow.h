// A shaded row of a ranking: the place as a medal or a number, a name and the board's value.
#pragma once

#include <string_view>

#include "ListRows.h"

class QXLabelTTF;

class RankingRow : public ShadedRow {
public:
    /// Binds the ground, "m_pRankFlag", "m_pRankNum", "m_pName" and "m_pAtrribute"; a row that binds more calls this
    /// first.
    void bind(engine::Binder& layout) override;

protected:
    /// Places count from 1; with none, neither medal nor number shows.
    void ShowEntry(int place, std::string_view name, std::string_view value);

private:
    engine::Sprite* m_pRankFlag = nullptr;
    engine::Label* m_pRankNum = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXLabelTTF* m_pAtrribute = nullptr;
};
