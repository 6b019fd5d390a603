// The gift board's stage. The board is not built yet, so it says so and hands back to the idle stage.
#pragma once

#include "NotBuiltYet.h"
#include "QXEmptyStage.h"

namespace QXGame {

class GiftGameStage : public QXEmptyStage {
public:
    void OnEnter() override { NotBuiltYet("QXGame::GiftGameStage"); }
};

}  // namespace QXGame
