/*
 * Shows the bomb in two stages: ShowEffectShot throws it and leaves it at its last stop, and
 * ShowEffectDamage counts down there and ends in a blast or a dud. The main sequence of either
 * stage runs on m_pBombLayer, the only node that IsStopAction asks. The second stage does not show
 * the bomb itself, so the throw has to come first.
 */
#include "QXFightBomb.h"

#include "FightHabits.h"
#include "QXFightBoy.h"
#include "QXFightTopPannel.h"
#include "Toolkit.h"

using engine::Point;

REGISTER_CLASS(QXFightBomb, "QXFightBomb.ccbi");

namespace {

constexpr int kCountdown = 3;
constexpr float kTickSeconds = 0.5f;
constexpr float kThrowSeconds = 1;
constexpr float kThrowHeight = 100;
constexpr float kBounceHeight = 50;
constexpr float kFirstBlastScale = 0.5f, kBlastScale = 3;
constexpr float kBlastSeconds = 0.75f, kBlastFadeSeconds = 0.25f;
constexpr float kDamageDelay = 0.5f;
constexpr Point kDudTipRise{0, 50};

}  // namespace

void QXFightBomb::bind(engine::Binder& layout) {
    layout.member("m_pBomb", m_pBomb);
    layout.member("m_pBombEffect1", m_pBombEffect1);
    layout.member("m_pBombEffect2", m_pBombEffect2);
    layout.member("m_pBombLayer", m_pBombLayer);
    layout.member("m_pBombTip", m_pBombTip);
}

void QXFightBomb::Reset() {
    fight::StopAndHide({m_pBomb, m_pBombEffect1, m_pBombEffect2, m_pBombLayer, m_pBombTip, this});
}

bool QXFightBomb::IsStopAction() const {
    return fight::IsIdle({m_pBombLayer});
}

void QXFightBomb::ShowEffectShot(const QXFightBoy* from, const QXFightBoy* to, bool back) {
    Reset();
    SetVisible({this, m_pBombLayer, m_pBomb, m_pBombTip}, true);
    // An earlier dud left the bomb faded and its tip raised, and an earlier throw left the bomb
    // turned, so all of this is put back.
    m_pBomb->setOpacity(engine::kOpaque);
    m_pBomb->setRotation(0);
    m_pBombTip->setText(std::to_string(kCountdown));
    m_pBombTip->setPosition(m_pBomb->position());

    const Point thrower = toLocal(from->GetAttackPos());
    const Point target = toLocal(to->GetAttackPos());
    constexpr float kBounceDivisor = 5, kThrowDivisor = 10;  // how far along the distance each lies
    // Signed, so the offsets mirror for a throw to the left. From x 100 to x 600 the distance is
    // 500: the bomb starts at 150, and with back it bounces to 500 before it returns to 100.
    const float distance = target.x - thrower.x;
    const std::vector<Point> way =
        back ? std::vector{target + Point{-distance / kBounceDivisor, kBounceHeight}, thrower} : std::vector{target};

    std::vector<engine::ActionRef> legs;
    for (const Point stop : way) legs.push_back(act::moveTo(kThrowSeconds, stop));
    m_pBombLayer->setPosition(thrower + Point{distance / kThrowDivisor, kThrowHeight});
    m_pBombLayer->run(act::sequence(legs));
    // One full turn for each leg, so the spin ends together with the flight, after one or two
    // seconds.
    m_pBomb->run(act::rotateTo(kThrowSeconds * legs.size(), kFullTurn * legs.size()));
}

void QXFightBomb::ShowEffectDamage(QXFightBoy* boy, bool hit, QXFightTopPannel* panel, int damage) {
    std::vector<engine::ActionRef> steps;
    // The throw already shows 3, so the steps are 2, 1 and 0 at half a second each, and the
    // outcome comes after 1.5 seconds.
    for (int count = kCountdown - 1; count >= 0; --count) {
        steps.push_back(act::call([this, count] { m_pBombTip->setText(std::to_string(count)); }));
        steps.push_back(act::delay(kTickSeconds));
    }
    steps.push_back(act::call([=, this] { hit ? _onBombEnd(boy, panel, damage) : fizzle(); }));
    // Blast and dud run for one second on other nodes. This delay keeps m_pBombLayer busy
    // meanwhile; without it IsStopAction would report the end as soon as they began.
    steps.push_back(act::delay(1));
    m_pBombLayer->run(act::sequence(steps));
}

void QXFightBomb::_onBombEnd(QXFightBoy* boy, QXFightTopPannel* panel, int damage) {
    SetVisible({m_pBombTip, m_pBomb}, false);
    m_pBombEffect1->setVisible(true);
    // The previous blast ended at scale 3 and faded out, so without these resets a second one
    // would not be seen.
    m_pBombEffect1->setScale(kFirstBlastScale);
    m_pBombEffect1->setOpacity(engine::kOpaque);
    m_pBombEffect1->run(
        act::sequence({act::scaleTo(kBlastSeconds, kBlastScale), act::fadeOut(kBlastFadeSeconds), act::hide()}));
    panel->ShowAddBlood(-damage, kDamageDelay);
    boy->ShowEffect(EFightBoyEffect::HardHit, true);
    PlaySound(kSoundBombHit);
}

void QXFightBomb::fizzle() {
    m_pBombTip->setText(Text2(fight::kTextBombFailed));
    // Tip and bomb take the same second, then hide themselves, while the layer stays visible until
    // Reset.
    m_pBombTip->run(act::sequence({act::moveBy(1, kDudTipRise), act::hide()}));
    m_pBomb->run(act::sequence({act::fadeOut(1), act::hide()}));
    PlaySound(kSoundBombMissed);
}
