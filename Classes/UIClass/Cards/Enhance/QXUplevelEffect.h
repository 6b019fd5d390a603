// One fed card on its way: its cell collapses into a cloud of sparks, which flies to the card that takes it.
#pragma once

#include "QXTableCellView.h"
#include "engine/Particles.h"

class QXUplevelEffect : public engine::Layer {
public:
    static constexpr float kGatherSeconds = 0.6f;
    static constexpr float kMoveSeconds = 0.4f;

    static engine::Ref<QXUplevelEffect> createEffect();

    /// The cell stays hidden afterwards.
    void startUplevelEffect(engine::Point target, QXTableCellView* cell);
    bool isAvailable() const { return !m_source; }
    void useOver();

private:
    engine::Particles* addSparks(std::string_view file);
    void onGatherOver();

    engine::Weak<QXTableCellView> m_source;
    engine::Particles* m_gather = nullptr;
    engine::Particles* m_move = nullptr;
};
