// The go button of the draws that take a free turn or diamonds: its face, and whether a press may start a draw.
#pragma once

#include <string>

#include "ChangeCounter.h"

namespace engine {
class Binder;
class Button;
}  // namespace engine
class QXLabelTTF;

class DrawGate {
public:
    /// Binds the go button, "m_pGoButton", and the count and price tips under it: "m_pLeftCount",
    /// "m_pFreeCostTip" and "m_pDiamondCostTip".
    void bind(engine::Binder& layout);

    /// The face and tips of a free draw or of a paid one, with the free draws left or the price.
    void Show(bool free, const std::string& count);

    /// A free draw may start. The first press after the free ones have run out only says that draws now cost
    /// diamonds, and a paid draw that the role cannot afford offers a recharge instead.
    bool MayStart(bool free);
    /// Whether the day in which the last press started its draw still runs. A draw that the light took past midnight
    /// is not asked for: the server would count it against the new day, and the client against the old one.
    bool SameDayAsPress() const;

private:
    engine::Button* m_pGoButton = nullptr;
    QXLabelTTF* m_pLeftCount = nullptr;
    QXLabelTTF* m_pFreeCostTip = nullptr;
    QXLabelTTF* m_pDiamondCostTip = nullptr;
    bool m_lastPressFree = false;
    QXGame::ChangeCounter m_pressDay;
};
