// Sets the sample game walking through a task, as the rescue map does.
#pragma once

#include "GameLogicInfo.h"
#include "KXMainGameStage.h"
#include "MissionState.h"
#include "SampleGame.h"

namespace test {

/// Returns once the walk waits for its go button.
inline void startWalk(uint32_t task, uint16_t step = 0) {
    QXGame::Logic().propel().SetCurrentJob(task);
    QXGame::Logic().propel().SetStateWithData({task, step});
    KXAppFrameWork::MainGameStage::GetSigleton().SetNextStage(KXAppFrameWork::StageId::Propel);
    SampleGame::wait(2);
}

}  // namespace test
