// Purchases with real money: bills, the store's reports of payment, and the week and month cards.
#pragma once

#include <algorithm>
#include <string>

#include "Player.h"
#include "ShopRecords.h"
#include "TimeUnits.h"
#include "World.h"

namespace server {

inline constexpr uint32_t kWeekDays = 7, kMonthDays = 30;

struct PeriodCard {
    uint32_t boughtAt = 0;  ///< 0 for never.
    uint8_t claims = 0;
    WIRE_FIELDS(boughtAt, claims)

    /// The client takes an age of 0 for no card.
    period_card_info info() const { return {boughtAt == 0 ? 0 : std::max(now(), boughtAt + 1) - boughtAt, claims}; }
    bool isRunning(uint32_t days) const {
        return boughtAt != 0 && claims < days && info().age <= days * kSecondsPerDay;
    }
};

/// Announced when a payment is credited, with the yuan paid.
struct Recharged {
    uint32_t yuan;
};

/// The key with which the payment side signs its reports (HMAC-SHA256 of the body, in hex, as the query's "sign").
void setPaymentSecret(std::string secret);

period_card_info weekCardOf(Player& player);
PeriodCard& periodCardOf(Player& player, bool month);

}  // namespace server
