// The client's state without screens, for the fuzzers of its replies and its saves.
#pragma once

#include <set>

#include "CardTables.h"
#include "GameInfoCenter.h"
#include "OurRandom.h"
#include "RecordingScreens.h"
#include "Role.h"
#include "SEnterInfo.h"

namespace fuzz {

class ClientState {
public:
    /// Those of the first player on a local server, so that recorded replies and saves are this role's.
    static constexpr uint32_t kRoleId = 100001;
    static constexpr uint64_t kAccountId = 10000001;

    ClientState() {
        QXGame::Center().LoadPlatformConfig();
        for (int step = 0; step < QXGame::GameInfoCenter::kInitializeSteps; ++step) QXGame::Center().Initialize(step);
    }

    /// Starts afresh, with a role that has two cards of each type.
    void enter() {
        screens.startWaiting();
        QXGame::Center().ClearAllData();
        OurRandom::setSeed(1);
        QXGame::SEnterInfo& login = QXGame::Logic().enter();
        login.accountId = kAccountId;
        login.activeRoleId = kRoleId;
        login.inGame = true;
        QXGame::Logic().Init();

        Role& role = *Role::getInstance();
        role.Enter({.role_id = kRoleId, .level = kLevel}, 1, {});
        std::multiset<uint16_t> types;
        for (const CardRecord& card : QXCardTable::getInstance()->rows()) {
            if (types.count(card.type) == 2) continue;
            types.insert(card.type);
            role.inventory().acquireCardWithDynamicID(kRoleId, card.id,
                                                      QXCardType::isEquippedType(card.type) ? types.size() : 0);
        }
    }

    test::RecordingScreens screens;

private:
    static constexpr uint16_t kLevel = 30;
};

}  // namespace fuzz
