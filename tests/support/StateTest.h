// A fixture for the client's state: no account, empty tables, a stopped clock, and screens and a log that only record.
#pragma once

#include <gtest/gtest.h>

#include "Bytes.h"
#include "GameInfoCenter.h"
#include "LogCapture.h"
#include "RecordingScreens.h"
#include "Role.h"
#include "SEnterInfo.h"
#include "TableLoader.h"
#include "engine/Clock.h"

namespace test {

class StateTest : public testing::Test {
protected:
    static constexpr uint32_t kNow = 1'700'000'000;
    static constexpr uint32_t kRoleId = 1001;

    StateTest() {
        engine::Clock::drive(kNow);
        TableLoader::clearAll();
        QXGame::Center().ClearAllData();
    }

    /// As if that role had entered the game.
    void enterAs(uint32_t roleId, uint64_t accountId = 77) {
        role.record().role_id = roleId;
        role.record().level = 1;
        logic.enter().activeRoleId = roleId;
        logic.enter().accountId = accountId;
        logic.enter().inGame = true;
    }

    LogCapture log;
    RecordingScreens screens;
    RecordingScreens::Notes& seen = screens.seen;
    QXGame::GameInfoCenter& center = QXGame::Center();
    QXGame::GameLogicInfo& logic = QXGame::Logic();
    Role& role = *Role::getInstance();
};

}  // namespace test
