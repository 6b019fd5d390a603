// Which timed activities are running. They are the same for every role.
#pragma once

#include <cstdint>
#include <vector>

#include "ActivityRecords.h"
#include "World.h"

namespace server {

/// Those that change what the shop charges or gives.
enum ShopActivity : uint32_t {
    kHalfRecharge = 18,
    kHalfSale = 19,
    kChildDrawEvent = 22,
    kGirlDrawEvent = 25,
    kSecondRecharge = 27,
    kSuperGoddess = 28,  ///< The limited super goddess: the shop's featured girls.
};

/// Those with a page of their own in the activity centre.
enum PagedActivity : uint32_t {
    kTyrantEvent = 1,
    kRebate = 17,
    kRechargeRanking = 29,
};

/// Those whose pages the server serves while they run.
enum DrawActivity : uint32_t {
    kCollections = 14,
    kLottery = 16,
    kChildLuck = 23,
};

/// The notice of each activity that runs now and has one, which the notice board lists and which is pushed to the
/// players in the game as it begins.
std::vector<inform_notify> activityNotices(World& world);

/// 0 for one that is not running.
uint32_t secondsLeft(World& world, uint32_t activityId);

inline bool isRunning(World& world, uint32_t activityId) {
    return secondsLeft(world, activityId) != 0;
}

}  // namespace server
