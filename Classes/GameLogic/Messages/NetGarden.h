// Tending the own garden and visiting those of others.
#pragma once

#include <cstdint>

#include "RequestResult.h"

class NetGarden {
public:
    /// The server chooses the plot.
    static RequestResult RequestFlowerPlant(uint8_t flowerId);
    static RequestResult RequestRemoveFlower(uint8_t plot);
    static RequestResult RequestVisitGadern(uint32_t roleId);
    /// `operation` is an opt_flower_req::Operation.
    static RequestResult RequestOptFlower(uint8_t operation, uint32_t roleId);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _FlowerListCallBack, _FlowerOpenSlotCallBack, _FlowerPlantCallBack, _FlowerRemoveCallBack,
        _FlowerPickCallBack, _FlowerSwingCallBack, _FlowerVisitCallBack, _FlowerOptCallBack;
};
