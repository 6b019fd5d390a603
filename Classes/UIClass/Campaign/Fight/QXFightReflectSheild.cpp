/*
 * Shows a reflected blow with two sprites on one layer: a bubble that pulses around the defender,
 * and a shot that flies from it to the attacker. ShowEffectSheild places the layer and starts the
 * bubble; ShowEffectReflect bursts the bubble and launches the shot from the same spot, so it
 * relies on the position set before.
 */
#include "QXFightReflectSheild.h"

#include "FightHabits.h"
#include "QXFightBoy.h"
#include "QXFightTopPannel.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFightReflectSheild, "QXFightReflectSheild.ccbi");

namespace {

constexpr unsigned kBreaths = 100;
constexpr float kBreathWidth = 1.05f, kBreathHeight = 0.95f;
constexpr float kBurstScale = 2;
constexpr float kShotSeconds = 1;
constexpr float kLingerSeconds = 0.5f;
constexpr float kDamageDelay = 0.25f;

}  // namespace

void QXFightReflectSheild::bind(engine::Binder& layout) {
    layout.member("m_pReflectSheild", m_pReflectSheild);
    layout.member("m_pReflectShoot", m_pReflectShoot);
}

void QXFightReflectSheild::Reset() {
    fight::StopAndHide({m_pReflectSheild, m_pReflectShoot, this});
}

// Only the shot counts. The bubble pulses for 100 breaths of two seconds each, and waiting for it
// would hold the caller up for 200 seconds.
bool QXFightReflectSheild::IsStopAction() const {
    return fight::IsIdle({m_pReflectShoot});
}

void QXFightReflectSheild::ShowEffectSheild(const QXFightBoy* boy) {
    Reset();
    setPosition(parent()->toLocal(boy->GetAttackPos()));
    SetVisible({this, m_pReflectSheild}, true);
    // A previous burst leaves the bubble at double size and fully transparent, so both are
    // restored.
    m_pReflectSheild->setScale(1);
    m_pReflectSheild->setOpacity(engine::kOpaque);
    m_pReflectSheild->run(
        act::repeat(act::sequence({act::scaleTo(1, kBreathWidth, kBreathHeight), act::scaleTo(1, 1)}), kBreaths));
    PlaySound(kSoundReflectShield);
}

void QXFightReflectSheild::ShowEffectReflect(QXFightBoy* attacker, QXFightTopPannel* attackerPanel, int reflected) {
    // A shield that nobody struck in time has been put away, but it still works.
    setVisible(true);
    m_pReflectSheild->stopActions();
    m_pReflectSheild->run(act::parallel({act::scaleTo(kShotSeconds, kBurstScale), act::fadeTo(kShotSeconds, 0)}));

    const engine::Point target = toLocal(attacker->GetAttackPos());
    const auto hit = [=, this] {
        setVisible(false);
        attackerPanel->ShowAddBlood(-reflected, kDamageDelay);
        attacker->ShowEffect(EFightBoyEffect::HardHit, true);
    };
    m_pReflectShoot->stopActions();
    m_pReflectShoot->setVisible(true);
    m_pReflectShoot->setPosition(m_pReflectSheild->position());
    m_pReflectShoot->setFlipX(target.x <= m_pReflectSheild->position().x);
    // The hit lands after one second and hides the layer; the delay keeps the shot's action going
    // for another half second.
    m_pReflectShoot->run(
        act::sequence({act::moveTo(kShotSeconds, target), act::call(hit), act::delay(kLingerSeconds)}));
}
