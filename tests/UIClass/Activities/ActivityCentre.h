// A screen test that opens the activity centre on a page, as the main screen does.
#pragma once

#include "Bytes.h"
#include "QXActivityFrameUI.h"
#include "ScreenTest.h"

namespace test {

class ActivityCentre : public ScreenTest {
protected:
    /// Opens the centre on that activity's page once the server has told the activities' states, and returns what
    /// the page then sent.
    std::vector<SentMessage> openCentre(uint32_t activityId) {
        connect();
        QXActivityFrameUI::ShowDialog(activityId);
        wait(0.1);
        deliver(Cmd::ActivityState, 0, u8(0));
        frame();
        return sent();
    }
};

}  // namespace test
