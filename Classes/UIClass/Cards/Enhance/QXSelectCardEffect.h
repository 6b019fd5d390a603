// The show for cards that were fed to another: each flies to it, and it flashes and bounces.
// A screen owns one by value, and applies the result itself after `kSeconds`.
#pragma once

#include <vector>

#include "QXUplevelEffect.h"
#include "engine/Actions.h"

class QXTableView;

class QXSelectCardEffectDelegate {
public:
    virtual ~QXSelectCardEffectDelegate() = default;
    /// The indices of the fed cells.
    virtual const std::vector<int>& onGetSelectCellList() = 0;
    /// For the screen's own timer: the effect never calls it.
    virtual void onEffectOver() = 0;
    virtual void onAddChild(engine::Ref<engine::Node> node) = 0;
    virtual void onRunAction(engine::ActionRef action) = 0;
};

struct StartEffectStruct {
    engine::Node* target = nullptr;
    QXTableView* table = nullptr;
};

class QXSelectCardEffect {
public:
    static constexpr float kFlightSeconds = QXUplevelEffect::kGatherSeconds + QXUplevelEffect::kMoveSeconds;
    static constexpr float kExplosionSeconds = 0.5f;
    static constexpr float kSeconds = kFlightSeconds + kExplosionSeconds;

    /// An index whose cell was never made has no flight.
    void startEffect(QXSelectCardEffectDelegate* delegate, const StartEffectStruct& start);
    void clearAllEffect();

private:
    QXUplevelEffect* takeFreeEffect();
    void arrive();
    void explode();

    QXSelectCardEffectDelegate* m_delegate = nullptr;
    engine::Node* m_target = nullptr;
    // The screen's children.
    std::vector<QXUplevelEffect*> m_pool;
    engine::Particles* m_explosion = nullptr;
};
