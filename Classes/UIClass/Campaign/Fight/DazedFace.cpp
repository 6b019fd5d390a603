/*
 * Plays a squint on two eyes while a mouth shows, then hides all three. Each start goes through
 * _stopEyes first, so a repeated call begins afresh.
 */
#include "DazedFace.h"

#include "FightHabits.h"
#include "Toolkit.h"

namespace {

constexpr float kEyeScale = 0.85f;
constexpr float kSquintScale = 0.75f;
constexpr float kSquintSeconds = 0.25f;

}  // namespace

void DazedFace::bind(engine::Binder& layout) {
    layout.member("m_pEye1", m_pEye1);
    layout.member("m_pEye2", m_pEye2);
    layout.member("m_pMouth", m_pMouth);
}

void DazedFace::_animateEyes() {
    _stopEyes();
    SetVisible({m_pEye1, m_pEye2, m_pMouth}, true);
    for (engine::Node* eye : {m_pEye1, m_pEye2}) {
        const auto squint =
            act::sequence({act::scaleTo(kSquintSeconds, kSquintScale), act::scaleTo(kSquintSeconds, kEyeScale)});
        // Two squints of 0.25 + 0.25 seconds make one second. Whichever eye ends first stops both.
        eye->run(act::sequence({act::repeat(squint, 2), act::call([this] { _stopEyes(); })}));
    }
}

void DazedFace::_stopEyes() {
    fight::StopAndHide({m_pEye1, m_pEye2, m_pMouth});
    // A stop in mid-squint would otherwise leave the eyes at some scale between 0.75 and 0.85.
    m_pEye1->setScale(kEyeScale);
    m_pEye2->setScale(kEyeScale);
}
