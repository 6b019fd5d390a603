// How a screen hears that one of its card widgets was tapped.
#pragma once

namespace engine {
class Node;
}

enum class ECardUIType { Dynamic = 1, Prop, Micro, MetGirl, Child, UserInfo, EquipMain, Icon };

class QXCardUIDelegate {
public:
    virtual ~QXCardUIDelegate() = default;
    virtual void OnCardClicked(engine::Node* widget, ECardUIType kind) = 0;
};
