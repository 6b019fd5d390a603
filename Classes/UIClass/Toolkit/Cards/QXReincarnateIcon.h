// A card's order: a ring of pips, one for each reincarnation that it can have, lit for those that it has had.
#pragma once

#include <array>

#include "engine/Button.h"
#include "engine/Label.h"

class QXReincarnateIcon : public engine::Layer {
public:
    void SetOrder(int current, int maximum);
    /// Spins the ring, and cheers the new order half way.
    void ChangeOrder(int order, bool /*unused*/ = false);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    static constexpr int kHighestOrder = 10;

    void _onChange();
    void onInfo(engine::Button* sender);

    engine::Menu* m_pMenu = nullptr;
    engine::Label* m_pCurOrder = nullptr;
    engine::Button* m_pInfoButton = nullptr;

    int m_current = 0;
    int m_maximum = 0;
};
