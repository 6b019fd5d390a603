#include "DayTurn.h"

#include <utility>

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "QXWaitingDialog.h"
#include "engine/Node.h"

namespace {

QXGame::ActivityData& Activity() {
    return QXGame::Logic().activity();
}

}  // namespace

void DayTurnWatch::Start(engine::Node* node, std::function<void()> redraw) {
    if (!std::exchange(m_started, true)) m_seen = Activity().dayTurns();
    node->every("dayTurn", 0, [this, redraw = std::move(redraw)](float) {
        // One wait at a time: a second would take over the first one's spinner, and end with the first one's answer.
        if (Activity().dayTurns() == m_seen || QXWaitingDialog::IsWaiting()) return;
        m_seen = Activity().dayTurns();
        redraw();
    });
}

bool DayTurnWatch::Due() const {
    return Activity().DayCountersDue() || !(Activity().dayTurns() == m_seen);
}
