// The effect of a try: the gifts gather, fly to her and burst, and then the screen shows what she has become.
#include "QXReincarnateScene.h"

#include "QXMicroCardUI.h"
#include "Toolkit.h"

namespace {

// The fade out and in takes 0.8 s together while the gather stage lasts 0.6 s, so the gifts are
// still fading in during the first 0.2 s of the flight.
constexpr float kGiftBlinkSeconds = 0.4f;
constexpr float kGatherSeconds = 0.6f, kFlySeconds = 0.4f, kExplodeSeconds = 0.5f;
constexpr float kParticleScale = 0.4f, kSparksPerSecond = 1000, kRecoilScale = 0.8f;
constexpr engine::Point kAboveCentre{0, 100};

engine::Ref<engine::Particles> MakeParticles(const char* file) {
    auto particles = engine::make<engine::Particles>(file);
    particles->setBlend(engine::Blend::Add);
    return particles;
}

}  // namespace

// Starts a chain in which each stage schedules the next through Later: 0.6 s to gather, 0.4 s to
// fly and 0.5 s to burst, so _onReincarnateEffectEnd runs about 1.5 s after this call. Until then
// m_inEffect keeps isBusy() true.
void QXReincarnateScene::_ShowReincarnateEffect() {
    m_inEffect = true;
    for (size_t i = 0; i < m_pGifts.size(); ++i) {
        QXMicroCardUI* gift = m_pGifts[i];
        gift->run(act::sequence({act::fadeOut(kGiftBlinkSeconds), act::fadeIn(kGiftBlinkSeconds)}));
        const engine::Point centre = gift->boxInParent().centre();
        // The particles are made on the first try and restarted on later ones. Both kinds are made
        // together, so testing m_gather alone is enough.
        if (!m_gather[i]) {
            m_gather[i] = add(MakeParticles("Effects/gather.plist"));
            m_gather[i]->setScale(kParticleScale);
            m_move[i] = add(MakeParticles("Effects/move.plist"));
            m_move[i]->setScale(kParticleScale);
        }
        m_gather[i]->setPosition(centre);
        m_gather[i]->restart();
        m_move[i]->setPosition(centre);
        // The trail waits at its gift without emitting. On a later try this also brings it back
        // from the girl, where the last flight left it.
        m_move[i]->stop();
    }
    Later(this, kGatherSeconds, [this] { _onGatherOver(); });
}

void QXReincarnateScene::_onGatherOver() {
    const engine::Point target = m_pages[kCentre]->position() + kAboveCentre;
    for (size_t i = 0; i < m_gather.size(); ++i) {
        m_gather[i]->stop();
        m_move[i]->restart();
        m_move[i]->run(act::sineInOut(act::moveTo(kFlySeconds, target)));
    }
    Later(this, kFlySeconds, [this] { _onMoveOver(); });
}

void QXReincarnateScene::_onMoveOver() {
    for (engine::Particles* trail : m_move) trail->stop();
    // Made on the first burst and kept, like the other particles.
    if (!m_explode) {
        m_explode = add(MakeParticles("Effects/explode.plist"));
        m_explode->setRate(kSparksPerSecond);
    }
    m_explode->setPosition(m_pages[kCentre]->position() + kAboveCentre);
    m_explode->restart();
    QXReincarnateGirl* centre = m_pages[kCentre];
    // The scale drops at once, so that the action has a way to grow from 0.8 back to 1.
    centre->setScale(kRecoilScale);
    centre->run(act::backInOut(act::scaleTo(kExplodeSeconds, 1)));
    Later(this, kExplodeSeconds, [this] { _onReincarnateEffectEnd(); });
}

void QXReincarnateScene::_onReincarnateEffectEnd() {
    m_explode->stop();
    m_inEffect = false;
    // The page, the gifts and the card details are refreshed only now, so the screen keeps its old
    // contents until the burst is over.
    m_pages[kCentre]->ShowQXReincarnateOver();
    _UpdateGiftState();
    _UpdateCardInfo();
    m_talkCountdown = 0;
}
