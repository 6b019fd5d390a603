// What the player's role needs from the layers above it. The defaults suit a role that nobody watches.
#pragma once

#include <cstdint>
#include <string>

#include "SharedRecords.h"

enum class EFlyTextType { Coins = 1, Experience, Diamonds, Strength, Energy, Glamour, Vouchers, Refreshes };

class RoleDelegate {
public:
    enum class Sending { Sent, NotConnected, Failed };

    virtual ~RoleDelegate() = default;

    virtual void showValueFly(int /*value*/, EFlyTextType) {}
    virtual void showErrorPop(const std::string& /*text*/) {}
    virtual void showPop(const std::string& /*text*/) {}
    virtual bool isGlamourFlySilenced() const { return false; }

    virtual Sending requestConsumeProp(const use_prop_req&) { return Sending::NotConnected; }

    /// How many of this item are already promised elsewhere.
    virtual uint32_t committedItems(uint32_t /*templateId*/) const { return 0; }
    /// No half-price recharge is running, and the offer's own activity is not over.
    virtual bool isSecondRechargeOffered() const { return false; }

    virtual uint32_t flashGirlStamp() const { return 0; }
    virtual void saveFlashGirlStamp(uint32_t /*stamp*/) {}
};
