// A row of a ranking: a medal for the first three places and the number for the others, a name and the board's value,
// over a ground that darkens under the finger.
#pragma once

#include <string_view>

#include "QXGroundCell.h"

class QXLabelTTF;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class QXPlaceCell : public QXGroundCell {
public:
    static constexpr int kMedals = 3;

    /// Binds the ground, "m_pRankFlag", "m_pRankNum", "m_pName" and "m_pAtrribute"; a row that binds more calls this
    /// first.
    void bind(engine::Binder& layout) override;

protected:
    /// Places count from 1; a row with no place shows neither medal nor number.
    void ShowPlace(int place, std::string_view name, std::string_view value);

private:
    engine::Sprite* m_pRankFlag = nullptr;
    engine::Label* m_pRankNum = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXLabelTTF* m_pAtrribute = nullptr;
};
