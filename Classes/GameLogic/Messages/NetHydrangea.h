// The hydrangea balls.
#pragma once

#include <cstdint>

#include "RequestResult.h"

class NetHydrangea {
public:
    static RequestResult RequestGrabHydrangea(uint32_t ballId);
    /// `paid` opens the ball before its time, for diamonds.
    static RequestResult RequestAdoptHydrangea(uint32_t ballId, bool paid);
    static RequestResult RequestHealHydrangea(uint32_t ballId, uint16_t amount);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _EnterHydrangeaCallBack, _MyHydrangeaCallBack, _UpdateHydrangeaCallBack, _GrabHydrangeaCallBack,
        _AdoptHydrangeaCallBack, _HealHydrangeaCallBack;
};
