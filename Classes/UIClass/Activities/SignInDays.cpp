/*
 * Answers the sign-in screens' questions about days and gifts. The days and their packages come
 * from local tables, while what is signed comes from the activity data, so those answers are as
 * fresh as the last reply; Request asks for a new one.
 */
#include "SignInDays.h"

#include "ActivityData.h"
#include "ActivityTables.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXWaitingDialog.h"
#include "ResultCode.h"
#include "RewardTables.h"

using QXGame::Logic;

namespace SignInDays {

std::vector<uint32_t> Days() {
    std::vector<uint32_t> days;
    for (const SignInRecord& row : QXSignInTable::getInstance()->rows()) days.push_back(row.id);
    return days;
}

const GiftPackageRecord* PackageOf(uint32_t day) {
    // A day above 255 is turned away before the lookup, as cut to a byte it would name another
    // day: 257 would become 1.
    const SignInRecord* row = day <= UINT8_MAX ? QXSignInTable::getInstance()->getData(day) : nullptr;
    if (!row) return nullptr;
    // From one second past the midnight that began the day of creation.
    const uint32_t dayOne = QXGame::LocalMidnight(Player().record().created_at) + 1;
    // Age runs in seconds from the day of creation, not its hour. A role created at 15:00 is 86400
    // seconds old at 00:00:01 the next day.
    const uint32_t age = Logic().activity().GetServerTime() - dayOne;
    const uint32_t packageId = row->packageAfter(age);
    return packageId <= UINT16_MAX ? QXGiftPackageTable::getInstance()->getData(packageId) : nullptr;
}

bool IsSigned(uint32_t day) {
    return day <= Logic().activity().signIn.info.days_signed;
}

bool IsToSignNow(uint32_t day) {
    const sign_in_info& info = Logic().activity().signIn.info;
    // Days are signed in order: with 3 signed, day 4 is next, and it can be signed while the
    // server marks one available.
    return day == info.days_signed + 1u && info.available != 0;
}

bool Request(const engine::Mortal* owner, std::function<void()> onState) {
    // The reply closes the spinner only while this is set.
    Logic().activity().signIn.interactive = true;
    return AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::EnterSignIn), owner, [onState](int result) {
        if (result == ResultCode::Success) onState();
    });
}

}  // namespace SignInDays
