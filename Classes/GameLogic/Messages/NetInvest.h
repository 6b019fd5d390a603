// The investment map: looking round, taking a house, collecting rent, and the news of its events.
#pragma once

#include <cstdint>

#include "RequestResult.h"

class NetInvest {
public:
    static RequestResult RequestEnterArea(uint16_t areaId);
    static RequestResult RequestEnterHouse(uint16_t areaId, uint8_t index);
    static RequestResult RequestSwitchToHouse(uint16_t areaId, uint8_t index);
    static RequestResult RequestHealHouse(uint16_t areaId, uint8_t index);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _EnterMapCallBack, _EnterAeraCallBack, _EnterHouseCallBack, _SwitchToHouseCallBack,
        _HouseRentCallBack, _HouseFullCallBack, _HouseEmptyCallBack, _NotifyCoordCallBack;
    static ReplyHandler _ActivityEnterCallBack, _GetHouseHpCallBack, _HouseChangeHpCallBack, _HealHouseCallBack;
};
