// The daily events on the investment map, the house speculation and the spectating: when each opens and closes, and
// in which area. Both run for their length from their opening time, in one area a day.

#include "ActivityRecords.h"
#include "Feature.h"
#include "InvestTables.h"
#include "QXCommonConfigTable.h"
#include "TimeUnits.h"

namespace server {
namespace {

/// The speculation has no setting of its length: it lasts as long as the spectating.
constexpr uint32_t kDefaultSeconds = 1800;

/// Runs staged to end at these times, whatever the clock says of the day's window.
struct StagedRuns {
    static constexpr auto kName = "house event runs";
    uint32_t speculationEnd = 0;
    uint32_t spectatingEnd = 0;
    WIRE_FIELDS(speculationEnd, spectatingEnd)
};

uint16_t areaOfDay(uint32_t midnight) {
    const auto& areas = QXInvestAreaTable::getInstance()->rows();
    if (areas.empty()) return 1;
    size_t index = midnight / kSecondsPerDay % areas.size();
    for (const auto& area : areas)
        if (index-- == 0) return area.id;
    return 1;
}

/// The area while it runs; before, area 0 and the seconds until it opens. Never 0 seconds.
house_event_state stateOf(Player& player, uint32_t hourSetting, uint32_t minuteSetting, uint32_t seconds,
                          uint32_t stagedEnd) {
    const QXCommonConfigTable& settings = *QXCommonConfigTable::getInstance();
    const uint32_t today = midnightOf(now());
    const uint16_t players = static_cast<uint16_t>(player.world().rolesInGame().size());
    if (stagedEnd > now()) return {areaOfDay(today), stagedEnd - now(), 1, players};
    const uint32_t opening = today + settings.getDValue(hourSetting) * kSecondsPerHour +
                             settings.getDValue(minuteSetting) * kSecondsPerMinute;
    if (now() >= opening && now() < opening + seconds) return {areaOfDay(today), opening + seconds - now(), 1, players};
    const uint32_t next = now() < opening ? opening : opening + kSecondsPerDay;
    return {0, std::max(next - now(), 1u), 1, 0};
}

const Feature houseEvents([](Routes& routes) {
    routes.request(Cmd::StartSpeculate, [](Player& player) {
        return stateOf(player, Setting::SpeculationHour, Setting::SpeculationMinute, kDefaultSeconds,
                       player.world().state<StagedRuns>().speculationEnd);
    });
    routes.request(Cmd::StartCircusee, [](Player& player) {
        const uint32_t seconds =
            QXCommonConfigTable::getInstance()->getDValue(Setting::CircuseeSeconds, kDefaultSeconds);
        return stateOf(player, Setting::CircuseeHour, Setting::CircuseeMinute, seconds,
                       player.world().state<StagedRuns>().spectatingEnd);
    });
    routes.word("house-event", "speculation|spectating SECONDS", [](Staging& staging, Words& words) {
        StagedRuns& runs = staging.world.state<StagedRuns>();
        uint32_t& end = words.take("speculation")  ? runs.speculationEnd
                        : words.take("spectating") ? runs.spectatingEnd
                                                   : throw Words::Misuse{};
        end = now() + words.number(INT32_MAX);
    });
});

}  // namespace
}  // namespace server
