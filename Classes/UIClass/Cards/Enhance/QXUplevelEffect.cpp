/*
 * Runs one effect as a timed sequence on the layer itself: sparks gather over the cell, then the
 * layer flies to the target trailing a second emitter. Both emitters are made on the first run and
 * restarted afterwards. The source cell marks the effect as taken, until useOver lets go of it and
 * hides the layer.
 */
#include "QXUplevelEffect.h"

#include "Toolkit.h"

REGISTER_CLASS(QXUplevelEffect, "QXUplevelEffect.ccbi");

engine::Ref<QXUplevelEffect> QXUplevelEffect::createEffect() {
    return LoadLayout<QXUplevelEffect>();
}

void QXUplevelEffect::startUplevelEffect(engine::Point target, QXTableCellView* cell) {
    // From the middle of the cell's lower edge.
    setPosition(cell->positionInWorld() + engine::Point{cell->size().width / 2, 0});
    m_source = cell;
    if (!m_gather) {
        m_gather = addSparks("Effects/gather.plist");
        m_move = addSparks("Effects/move.plist");
    }
    m_gather->restart();
    m_move->stop();

    // A sequence still running would call onGatherOver early and hide the new cell before its
    // sparks had gathered.
    stopActions();
    run(act::sequence({act::delay(kGatherSeconds), act::call([this] { onGatherOver(); }),
                       act::sineInOut(act::moveTo(kMoveSeconds, target)), act::call([this] { m_move->stop(); })}));
}

void QXUplevelEffect::useOver() {
    m_source = nullptr;
    setVisible(false);
}

engine::Particles* QXUplevelEffect::addSparks(std::string_view file) {
    constexpr float kScale = 0.4f;
    engine::Particles* sparks = add(engine::make<engine::Particles>(file));
    sparks->setBlend(engine::Blend::Add);
    sparks->setPosition(localBox().centre());
    sparks->setScale(kScale);
    return sparks;
}

void QXUplevelEffect::onGatherOver() {
    if (m_source) m_source->setVisible(false);
    m_gather->stop();
    m_move->restart();
}
