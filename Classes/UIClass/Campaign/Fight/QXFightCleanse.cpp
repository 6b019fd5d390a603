/*
 * Raises a winged cross into place, holds it there, then hides the layer and reports the heal to
 * the panel. The sequence on m_pCrossLayer sets the length of the effect, and IsStopAction()
 * watches that node alone; what shine() starts merely accompanies it.
 */
#include "QXFightCleanse.h"

#include "FightHabits.h"
#include "QXFightTopPannel.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFightCleanse, "QXFightCleanse.ccbi");

namespace {

constexpr engine::Point kRise{0, 57};
constexpr float kRiseSeconds = 0.75f;
constexpr float kUnfoldSeconds = 0.5f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kLightDegrees = 2 * kFullTurn;
constexpr float kLightFadeSeconds = 0.5f;
constexpr float kFoldedWingScale = 0.1f;
constexpr uint8_t kFaintCross = 128;
constexpr uint8_t kFoldedWing = 100;
constexpr uint8_t kSpreadWing = 200;

}  // namespace

void QXFightCleanse::bind(engine::Binder& layout) {
    layout.member("m_ftLeftFeather", m_ftLeftFeather);
    layout.member("m_ftRightFeather", m_ftRightFeather);
    layout.member("m_pCrossLayer", m_pCrossLayer);
    layout.member("m_pLightEffect", m_pLightEffect);
    layout.member("m_pFightCrossHeal", m_pFightCrossHeal);
}

void QXFightCleanse::Reset() {
    stopEverything();
    setVisible(false);
}

bool QXFightCleanse::IsStopAction() const {
    return fight::IsIdle({m_pCrossLayer});
}

void QXFightCleanse::ShowEffect(QXFightTopPannel* panel, int heal) {
    Reset();
    setVisible(true);
    // Runs 0.75 + 0.5 = 1.25 seconds after the start. The panel hears of the heal only here, and
    // not at all if it is 0 or less.
    const auto end = [=, this] {
        setVisible(false);
        if (heal > 0) panel->ShowAddBlood(heal, 0);
    };
    // Starting from the recorded home, 57 below it, keeps repeated effects from drifting.
    m_pCrossLayer->setPosition(m_home - kRise);
    m_pCrossLayer->run(act::sequence({act::moveTo(kRiseSeconds, m_home), act::delay(kLingerSeconds), act::call(end)}));
    shine();
    PlaySound(kSoundCleanse);
}

void QXFightCleanse::shine() {
    m_pLightEffect->setOpacity(0);
    // Two full turns in one second, with half a second each to fade in and out, so the light is
    // gone before the layer hides.
    m_pLightEffect->run(
        act::parallel({act::rotateBy(1, kLightDegrees),
                       act::sequence({act::fadeIn(kLightFadeSeconds), act::fadeOut(kLightFadeSeconds)})}));

    m_pFightCrossHeal->setOpacity(kFaintCross);
    m_pFightCrossHeal->run(act::fadeTo(kRiseSeconds, engine::kOpaque));

    for (engine::Sprite* wing : {m_ftLeftFeather, m_ftRightFeather}) {
        wing->setScale(kFoldedWingScale);
        wing->setOpacity(kFoldedWing);
        wing->run(act::parallel({act::scaleTo(kUnfoldSeconds, 1), act::fadeTo(kUnfoldSeconds, kSpreadWing)}));
    }
}
