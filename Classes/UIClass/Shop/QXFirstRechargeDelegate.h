// What the first-recharge panel asks of the shop that holds it.
#pragma once

#include <cstdint>

namespace engine {
class Node;
}

class QXFirstRechargeDelegate {
public:
    virtual ~QXFirstRechargeDelegate() = default;
    virtual void OnRechargeClicked(engine::Node* cell, uint32_t productId) = 0;
    virtual void OnRechargeRewardAdopted() = 0;
};
