/*
 * Tells a girl who stays for good by a stay_seconds above the longest timed stay, and takes the
 * keeping price from the shop's current sale.
 */
#include "MetGirlStay.h"

#include "GameLogicInfo.h"
#include "QXShopData.h"
#include "Toolkit.h"

namespace {

constexpr uint32_t kKeepSale = 10004;
constexpr int kCodeStaysForGood = 10000;
constexpr float kToastSeconds = 0.5f;

}  // namespace

bool StaysForGood(const mgirl_info& girl) {
    if (girl.stay_seconds <= mgirl_info::kLongestTimedStay) return false;
    ShowError(kCodeStaysForGood, nullptr, kToastSeconds);
    return true;
}

uint32_t KeepLongerPrice() {
    return QXGame::Logic().shop().GetSalePrice(kKeepSale);
}
