/*
 * Animates fed cards in two phases. startEffect sends a flight from each selected cell that exists
 * to the target; after kFlightSeconds, arrive ends the flights, sets off the explosion and lets
 * the target bounce. Flights and explosion are reused by later shows until clearAllEffect removes
 * them.
 */
#include "QXSelectCardEffect.h"

#include <algorithm>
#include <utility>

#include "Toolkit.h"

void QXSelectCardEffect::startEffect(QXSelectCardEffectDelegate* delegate, const StartEffectStruct& start) {
    m_delegate = delegate;
    m_target = start.target;
    for (int index : delegate->onGetSelectCellList()) {
        QXTableCellView* cell = start.table->CellOfEntry(index);
        QXUplevelEffect* flight = cell ? takeFreeEffect() : nullptr;
        if (!flight) continue;
        flight->setVisible(true);
        flight->startUplevelEffect(m_target->position(), cell);
    }
    // One timer serves all flights and starts even if no cell had one, so the explosion comes at
    // the same moment either way.
    delegate->onRunAction(act::sequence({act::delay(kFlightSeconds), act::call([this] { arrive(); })}));
}

void QXSelectCardEffect::clearAllEffect() {
    // The pointer is reset so that the next explode makes a new node and a pending dieDown finds
    // nothing to stop.
    if (m_explosion) std::exchange(m_explosion, nullptr)->removeFromParent();
    for (QXUplevelEffect* flight : m_pool) flight->removeFromParent();
    m_pool.clear();
}

QXUplevelEffect* QXSelectCardEffect::takeFreeEffect() {
    const auto free = std::find_if(m_pool.begin(), m_pool.end(), std::mem_fn(&QXUplevelEffect::isAvailable));
    if (free != m_pool.end()) return *free;

    const auto created = QXUplevelEffect::createEffect();
    if (!created) return nullptr;
    // The local reference ends with this method, so the raw pointer in the pool relies on the
    // screen keeping the node as its child.
    m_delegate->onAddChild(created);
    return m_pool.emplace_back(created.get());
}

void QXSelectCardEffect::arrive() {
    constexpr float kRecoil = 0.9f;
    for (QXUplevelEffect* flight : m_pool) flight->useOver();
    explode();
    // The target shrinks to 0.9 at once and is back at 1 after half a second.
    m_target->setScale(kRecoil);
    m_target->run(act::backInOut(act::scaleTo(kExplosionSeconds, 1)));
}

void QXSelectCardEffect::explode() {
    constexpr float kSparksPerSecond = 1000;
    if (!m_explosion) {
        const auto explosion = engine::make<engine::Particles>("Effects/explode.plist");
        explosion->setBlend(engine::Blend::Add);
        explosion->setPosition(m_target->position());
        explosion->setRate(kSparksPerSecond);
        m_delegate->onAddChild(explosion);
        m_explosion = explosion.get();
    }
    m_explosion->restart();

    const auto dieDown = [this] {
        // clearAllEffect may have removed the explosion during the delay.
        if (m_explosion) m_explosion->stop();
    };
    m_delegate->onRunAction(act::sequence({act::delay(kExplosionSeconds), act::call(dieDown)}));
}
