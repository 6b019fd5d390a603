// Connects the player's own role, which lies in the rules, to the game state, the screens and the server.
#pragma once

#include "RoleDelegate.h"

class PlayerRoleDelegate final : public RoleDelegate {
public:
    static void Install();

    void showValueFly(int value, EFlyTextType type) override;
    void showErrorPop(const std::string& text) override;
    void showPop(const std::string& text) override;
    bool isGlamourFlySilenced() const override;
    Sending requestConsumeProp(const use_prop_req& request) override;
    uint32_t committedItems(uint32_t templateId) const override;
    bool isSecondRechargeOffered() const override;
    uint32_t flashGirlStamp() const override;
    void saveFlashGirlStamp(uint32_t stamp) override;
};
