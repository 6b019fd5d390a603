// What a reward's small cards do when tapped: show what the card is.
#pragma once

#include "QXCardUIDelegate.h"

class CardInfoOnTap : public QXCardUIDelegate {
public:
    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;
};
