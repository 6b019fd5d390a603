// A meeting screen that only keeps the girls on offer, for tests that need one of them.
#pragma once

#include "OpenScreens.h"

namespace test {

struct OfferScreen : QXGame::ConnectGirlScreen {
    void run(const pgirl_list& list) override { offered = list; }
    void runMeetGirlCB(const res_meet_pgirl&) override {}
    void runOpenSlot(const opt_mgirl_res&) override {}
    void printError(int) override {}

    pgirl_list offered{};
};

}  // namespace test
