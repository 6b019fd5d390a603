// The games of chance: turn table, lottery and the lucky draw for children.
#pragma once

#include <cstdint>

#include "ActivityRecords.h"
#include "RequestResult.h"

class NetWheels {
public:
    static RequestResult RequestTurnTable(const serial_open_req& request);
    static RequestResult RequestChildLuck(const draw_lucky_child_req& request);
    static RequestResult RequestexChangeChild(const lucky_child_info& exchange);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _TurnTableCallBack, _EnterLotteryCallBack, _DoLotteryCallBack, _ChildLuckCallBack,
        _ChildexChangrCallBack;
};
