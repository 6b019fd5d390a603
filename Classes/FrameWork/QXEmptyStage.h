// The stage that is current while no other has work to do.
#pragma once

#include "GameStage.h"

namespace QXGame {

class QXEmptyStage : public KXAppFrameWork::GameStage {
public:
    void Initialize() override {}
    void UnInitialize() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    void Update(float /*total*/, float /*delta*/) override {}
    KXAppFrameWork::StageId GetSwitchState() override { return KXAppFrameWork::StageId::Empty; }
};

}  // namespace QXGame
