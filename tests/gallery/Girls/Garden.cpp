// The flower garden: the own one with flowers, coins and a plot to open, and a neighbour's.

#include "Gallery.h"
#include "GameLogicInfo.h"
#include "QXGuidDialog.h"
#include "QXMakeMoneyUI.h"
#include "SMakeMoneyData.h"
#include "SociatyData.h"

namespace {

using QXGame::Logic;

// One plot with a flower under way. The time left and the time grown are given apart: growing(0,
// 1, 1800, 1800) has run for as long as it still has to go.
flower_info growing(uint8_t plot, uint8_t flower, uint32_t left, uint32_t grown) {
    return {.flower_id = flower,
            .plot = plot,
            .state = flower_info::kGrowing,
            .seconds_left = left,
            .seconds_grown = grown};
}

}  // namespace

GALLERY(Girls, GardenHome) {
    // The list below covers plots 0 to 3, so the record must say four plots.
    role.record().garden_plots = 4;
    const std::array flowers{growing(0, 1, 1800, 1800), growing(1, 4, 20000, 600), growing(2, 3, 9000, 4000),
                             flower_info{.plot = 3, .state = flower_info::kIdle}};
    Logic().garden().UpdateWithData(flowers, true);
    QXMakeMoneyUI::ShowScene();
    wait(0.1);
    find<QXMakeMoneyUI>()->_SwitchHome(true);
    wait(3);
    shoot("guide");

    // The guide may need several taps, so the loop runs until its dialog is gone, and ten taps at
    // most keep a dialog that stays from hanging the entry.
    for (int taps = 0; taps < 10 && find<QXGuidDialog>(); ++taps) tap({240, 160}), wait(0.3);
    wait(1);
    shoot();
}

GALLERY(Girls, GardenVisit) {
    const opponent_brief_info neighbour = player(3);
    Logic().sociaty().UpdateRole(std::array{neighbour});
    // Set before the flowers arrive, and to the same id as the brief stored above.
    Logic().garden().visitedRoleId = neighbour.role_id;
    const std::array flowers{growing(0, 2, 3600, 3600), growing(1, 2, 3600, 3600), growing(2, 4, 14400, 7200),
                             growing(3, 1, 600, 3000), growing(4, 3, 7200, 7200)};
    Logic().garden().UpdateWithData(flowers, false);
    QXMakeMoneyUI::ShowScene();
    wait(0.1);
    find<QXMakeMoneyUI>()->_SwitchHome(false);
    wait(3);
    shoot();
}
