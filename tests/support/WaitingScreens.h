// All the screens that replies call, open at once. As the real ones do, they end their own wait on a failure.
#pragma once

#include "ActivityData.h"
#include "GameInfoCenter.h"
#include "PlayerFightRequest.h"
#include "QXShopData.h"
#include "QXUIWrapper.h"
#include "SEnterInfo.h"

namespace test {

// One object plays six screens, so whatever a reply calls ends up in the same two members. A test
// calls awaitEverything(), has a reply handled, and then looks at `runs` for a success or at
// `error` for a failure.
struct WaitingScreens : QXGame::ConnectGirlScreen,
                        QXGame::ExchangeScreen,
                        QXGame::BirthChildScreen,
                        QXGame::GiftScreen,
                        QXGame::PacifyScreen,
                        QXGame::UplevelCardScreen {
    /// As if every request that the state remembers had just been sent.
    void awaitEverything() {
        // The UI gets plain pointers to this object, so it has to stay alive for as long as
        // replies may still come in.
        QXGame::QXUIWrapper& ui = QXGame::UI();
        ui.connectGirl = this;
        ui.exchange = this;
        ui.birthChild = this;
        ui.gift = this;
        ui.pacify = this;
        ui.uplevelCard = this;

        QXGame::GameLogicInfo& logic = QXGame::Logic();
        logic.enter().loginWord = QXGame::LoginWord::Pending;
        logic.enter().cardFetch = QXGame::CardFetchWord::Requested;
        logic.playerFight().word = QXGame::kWordPending;
        logic.guide.rewardAwaited = true;
        logic.shop().shopOpen = true;
        logic.activity().interactive = true;
        logic.activity().signIn.interactive = true;
        // Both start over here, so that a test can call this again before each reply and see the
        // effect of that reply alone.
        runs = error = 0;
    }

    // Leaves `runs` alone, so a failed reply can be told from one that reached a callback below.
    void printError(int code) override {
        QXGame::Screens().setWaitResult(code);
        QXGame::Screens().hideWaiting();
        error = code;
    }
    // The callbacks ignore their data and do not record which of them ran, only that one did.
    void run(const pgirl_list&) override { ++runs; }
    void run(const card_goods_list&) override { ++runs; }
    void run(const res_birth_child&) override { ++runs; }
    void runMeetGirlCB(const res_meet_pgirl&) override { ++runs; }
    void runOpenSlot(const opt_mgirl_res&) override { ++runs; }
    void runExchange(const exchange_goods_res&) override { ++runs; }
    void runMGirlOpt(const opt_mgirl_res&) override { ++runs; }
    void runGirlReback(uint32_t) override { ++runs; }
    void runEnterUI(size_t) override { ++runs; }
    void runPacify(const opt_mgirl_res&) override { ++runs; }
    void runUplevel(const res_card_uplevel_info&) override { ++runs; }
    void runUpgrade(const res_card_upgrade_info&) override { ++runs; }
    void runUpstar(const res_card_upstar_info&) override { ++runs; }
    void runTrain(const res_card_train_info&) override { ++runs; }

    int runs = 0;
    int error = 0;
};

}  // namespace test
