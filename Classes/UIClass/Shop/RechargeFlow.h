// A purchase with real money: the server writes a bill, and the store's kit takes the payment. Nothing is credited
// here; that is left to the server's push.
#pragma once

#include <cstdint>

namespace engine {
class Mortal;
}

/// Checks the login, offers the doubled second recharge if it is due, and asks for the bill. Nothing more happens once
/// the owner has died.
void StartRecharge(uint32_t rechargeId, const engine::Mortal* owner);
/// The last steps alone: asks for the bill and hands it to the kit.
void RequestBill(uint32_t rechargeId, const engine::Mortal* owner);
