#include "MetGirlStay.h"

#include "GameLogicInfo.h"
#include "MeetGirlData.h"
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

void TakeKeptLonger(const opt_mgirl_res& answer, uint32_t girlId) {
    QXGame::Logic().shop().SetBuyCount(kKeepSale, answer.buy_count);
    if (mgirl_info* girl = QXGame::Logic().metGirls().getMGirlInfoPtr(girlId)) girl->stay_seconds = answer.value;
}
