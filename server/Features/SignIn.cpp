// Signing in: once a day, for the package of the next day of the week. Weeks are counted from the role's day of
// creation, so that its first week is the one of the first-week packages.

#include "ActivityRecords.h"
#include "ActivityTables.h"
#include "Feature.h"
#include "TimeUnits.h"

namespace server {
namespace {

constexpr uint8_t kRewardSignIn = 11;
constexpr uint32_t kDaysPerWeek = 7;

struct SignIns {
    static constexpr auto kName = "sign-ins";
    uint32_t week = 0;           ///< Of the role's life, from 0.
    uint32_t lastSignedDay = 0;  ///< Local midnight; 0 for never.
    uint8_t signedThisWeek = 0;
    WIRE_FIELDS(week, lastSignedDay, signedThisWeek)
};

/// Whole days rounded, so that a change of summer time does not move a day.
uint32_t daysBetween(uint32_t fromMidnight, uint32_t toMidnight) {
    return toMidnight > fromMidnight ? (toMidnight - fromMidnight + kSecondsPerDay / 2) / kSecondsPerDay : 0;
}

SignIns& signInsOf(Player& player) {
    SignIns& signIns = player.state<SignIns>();
    const uint32_t week = daysBetween(midnightOf(player.record().created_at), midnightOf(now())) / kDaysPerWeek;
    if (week != signIns.week) signIns = {week, signIns.lastSignedDay, 0};
    return signIns;
}

bool hasSignedToday(const SignIns& signIns) {
    return signIns.lastSignedDay == midnightOf(now());
}

sign_in_info showSignIns(Player& player) {
    const SignIns& signIns = signInsOf(player);
    const bool open = !hasSignedToday(signIns) && QXSignInTable::getInstance()->getData(signIns.signedThisWeek + 1);
    return {0, open ? 1u : 0u, signIns.signedThisWeek};
}

CommonReward signIn(Player& player) {
    SignIns& signIns = signInsOf(player);
    require(!hasSignedToday(signIns), ResultCode::SignRewardTaken);
    const uint8_t day = signIns.signedThisWeek + 1;
    const SignInRecord& row = found(QXSignInTable::getInstance()->getData(day), ResultCode::SignRewardTaken);

    const uint32_t dayOne = midnightOf(player.record().created_at) + 1;
    player.grantPackage(row.packageAfter(now() - dayOne));
    signIns.lastSignedDay = midnightOf(now());
    signIns.signedThisWeek = day;
    return player.reward(kRewardSignIn, day);
}

void stageSignIns(Player& player, Words& words) {
    SignIns& signIns = signInsOf(player);
    signIns.signedThisWeek = static_cast<uint8_t>(words.number(kDaysPerWeek));
    // Signed so far, and not yet today.
    signIns.lastSignedDay = 0;
}

/// The role's age in days: 0 makes it new today. The client hears of it at its next entry.
void stageAge(Player& player, Words& words) {
    player.record().created_at = now() - words.number(UINT16_MAX) * kSecondsPerDay;
}

const Feature signIns([](Routes& routes) {
    routes.request(Cmd::EnterSignIn, showSignIns);
    routes.request(Cmd::DoSignIn, signIn);
    routes.word("signed", "DAYS", stageSignIns);
    routes.word("age", "DAYS", stageAge);
});

}  // namespace
}  // namespace server
