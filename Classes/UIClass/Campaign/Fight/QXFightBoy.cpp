/*
 * Plays the animations of the boy at one side of a fight: shouting, recoiling from blows, throwing
 * a heart, jumping and sweating. onLoaded() records where the nodes rest, adds the blow and the
 * heart to his layer, and ends in Reset(), the state from which the effects start. ShowEffect()
 * passes a request to a method that runs actions on those nodes, and IsStopAction() tells when
 * they are done. The recoil and the heart finish in a callback at the end of their sequences, so
 * stopping such a sequence early also drops its callback.
 */
#include "QXFightBoy.h"

#include "FightHabits.h"
#include "QXActor.h"
#include "QXFightGirl.h"
#include "QXMainModelUI.h"
#include "SFightInfo.h"
#include "Toolkit.h"

using engine::Point;

REGISTER_CLASS(QXFightBoy, "QXFightBoy.ccbi", "QXFightBoyRight.ccbi");

namespace {

/// Above his mouth and toward the middle of the screen.
constexpr Point kSpeechFromMouth{30, 20};
constexpr float kChestBelowMouth = 20;

constexpr Point kShoutSweep{0, 320};
constexpr float kLetterSeconds = 0.1f;
constexpr float kShoutFadeSeconds = 0.1f;

// Five frames at 10 a second last 0.5 seconds, as long as the recoil, so recover() hides the blow
// just as its frames have run through once.
constexpr int kBlowFrames = 5;
constexpr float kBlowFps = 10;
constexpr float kBlowScale = 2;
constexpr float kRecoilDegrees = 15;
constexpr float kRecoilSeconds = 0.5f;
constexpr engine::Color kHurt{255, 0, 0};

constexpr Point kHeartFlight{50, 100};
constexpr float kHeartSeconds = 0.8f;
constexpr float kFirstHeartScale = 0.25f, kSwollenHeartScale = 0.8f, kLastHeartScale = 0.4f;

constexpr float kJumpSeconds = 5;
constexpr float kJumpHeight = 10;
constexpr int kJumps = 10;

}  // namespace

QXFightBoy::QXFightBoy() = default;
QXFightBoy::~QXFightBoy() = default;

engine::Ref<QXFightBoy> QXFightBoy::CreateModel(bool left) {
    return onSide(LoadLayout<QXFightBoy>(left ? "QXFightBoy.ccbi" : "QXFightBoyRight.ccbi"), left);
}

void QXFightBoy::bind(engine::Binder& layout) {
    layout.member("m_pModel", m_pModel);
    m_face.bind(layout);
    layout.member("m_pModelLayer", m_pModelLayer);
    layout.member("m_pTrickLayer", m_pTrickLayer);
    layout.member("m_pShoutGround1", m_pShoutGround1);
    layout.member("m_pShoutGround2", m_pShoutGround2);
    layout.member("m_pShoutWord", m_pShoutWord);
    layout.member("m_pSweat", m_pSweat);
}

void QXFightBoy::onLoaded() {
    // Both positions must be read before an effect moves the nodes. Reset() and shout() put the
    // nodes back to them.
    m_home = m_pModelLayer->position();
    m_shoutHome = m_pShoutGround1->position();
    const Point mouth = m_face.mouth();
    // The sideways offset is mirrored with the side he stands on: a factor of 1 starts the speech
    // 30 to the right of his mouth, -1 starts it 30 to the left. The rise of 20 is the same for
    // both.
    speakFrom(mouth + Point{kSpeechFromMouth.x * fight::TowardCentre(mouth), kSpeechFromMouth.y},
              ESayDialogDirectionType::ByQuadrant);

    // From here on m_blow is non-null, even if InitWith() returns false. recover() and
    // ShowBeatEffect() rely on that and call it without a check.
    m_blow = std::make_unique<Utility::QXActor>();
    if (m_blow->InitWith({.animations = {{.picture = "ftPuGong.png", .fps = kBlowFps, .frameCount = kBlowFrames}},
                          .name = "attack",
                          .sizeMode = Utility::SActorDesc::kPictureSize})) {
        m_blow->sprite()->setPosition(m_pModelLayer->size().centre());
        m_blow->sprite()->setScale(kBlowScale);
        m_blow->AddToLayer(m_pModelLayer);
    }
    m_heart = m_pModelLayer->add(engine::make<engine::Sprite>("Effects/heart.png"));
    // This has to come last, since it uses the blow, the heart and the recorded home.
    Reset();
}

void QXFightBoy::onEnter() {
    faceOtherSide({m_pModel, m_pTrickLayer});
}

void QXFightBoy::SetData(const QXGame::SFightRoleInfo& side) {
    m_pModel->SetGlamour(side.glamour);
    m_pModel->SetModel(side.avatarModelId, side.avatarModelName);
    m_pShoutWord->setText(side.girlShoutLine);
}

void QXFightBoy::SetGirl(QXFightGirl* girl) {
    m_girl = engine::share(girl);
}

void QXFightBoy::Reset() {
    m_face._stopEyes();
    // The recoil would do this in its closing callback, but stopping the layer's actions below
    // discards that callback, so his eyes would stay shut and the blow visible.
    recover();
    m_pModelLayer->stopActions();
    m_pModelLayer->setRotation(0);
    m_pModelLayer->setScale(1);
    m_pModelLayer->setPosition(m_home);
    m_pModelLayer->setVisible(true);
    stopLetters();
    fight::StopAndHide({m_pShoutGround1, m_pShoutGround2, m_pShoutWord, m_heart, m_pSweat});
}

bool QXFightBoy::IsStopAction() const {
    // The sweat is not in this list, so waiting for him does not include it. The letters need no
    // entry, because the sequence on m_pShoutGround1 hides the word at its end.
    return fight::IsIdle({m_pModelLayer, m_pShoutGround1, m_heart}) && !isSpeaking();
}

Point QXFightBoy::GetAttackPos() const {
    return m_face.mouth() - Point{0, kChestBelowMouth};
}

void QXFightBoy::SayWord(const std::string& text, float rise) {
    say(text, 1, rise);
}

void QXFightBoy::ShowEffect(EFightBoyEffect effect, bool dazed) {
    switch (effect) {
        case EFightBoyEffect::Reset: return Reset();
        case EFightBoyEffect::Shout: return shout();
        // Both hits look alike here. The blow comes from the side opposite to his: when he stands
        // on the left, left is false and he starts at -15 degrees.
        case EFightBoyEffect::Hit:
        case EFightBoyEffect::HardHit: return ShowBeatEffect(!IsLeft(), dazed);
        case EFightBoyEffect::Heart: return throwHeart();
        case EFightBoyEffect::Vanish: return m_pModelLayer->setVisible(false);
        case EFightBoyEffect::Jump:
            m_pModelLayer->stopActions();
            m_pModelLayer->run(act::jumpBy(kJumpSeconds, m_home, kJumpHeight, kJumps));
            return;
        case EFightBoyEffect::Sweat: return sweat();
    }
}

void QXFightBoy::shout() {
    stopLetters();
    m_pShoutGround1->stopActions();
    m_pShoutGround1->setVisible(true);
    m_pShoutGround1->setOpacity(0);
    // The sweep is relative. Without this line a second shout would start 320 higher than the
    // first.
    m_pShoutGround1->setPosition(m_shoutHome);
    m_pShoutGround1->run(act::sequence({
        act::fadeIn(kShoutFadeSeconds),
        act::call([this] { showLetters(); }),
        act::moveBy(1, kShoutSweep),
        act::fadeOut(kShoutFadeSeconds),
        act::call([this] {
            SetVisible({m_pShoutGround1, m_pShoutGround2, m_pShoutWord}, false);
        }),
    }));
}

void QXFightBoy::showLetters() {
    m_pShoutWord->setVisible(true);
    // Letter i starts after i * 0.1 seconds and takes 0.1 to shrink into place. The word is hidden
    // 1.1 seconds after this call, so eleven letters just have time to land, while later ones are
    // cut off.
    for (size_t i = 0; i < m_pShoutWord->letterCount(); ++i) {
        engine::Node* letter = m_pShoutWord->letter(i);
        letter->setOpacity(0);
        letter->setScale(2);
        letter->run(act::sequence({act::delay(i * kLetterSeconds),
                                   act::parallel({act::fadeIn(kLetterSeconds), act::scaleTo(kLetterSeconds, 1)})}));
    }
}

void QXFightBoy::stopLetters() {
    // The fades belong to the single letters, so each letter has to be stopped. Otherwise a
    // delayed one from an earlier shout could run into the next.
    for (const auto& letter : m_pShoutWord->children()) letter->stopActions();
}

void QXFightBoy::ShowBeatEffect(bool left, bool dazed) {
    // recover() leaves the spinning eyes alone. In this class only Reset() stops them.
    if (dazed) m_face._animateEyes();
    m_pModel->setForceShutEye(true);
    m_pModel->FlashColor(kHurt, kRecoilSeconds);
    // A second blow during a recoil drops the first one's recover() as well, so his eyes stay shut
    // until the newer recoil ends.
    m_pModelLayer->stopActions();
    m_pModelLayer->setRotation(left ? kRecoilDegrees : -kRecoilDegrees);
    m_pModelLayer->run(
        act::sequence({act::sineIn(act::rotateTo(kRecoilSeconds, 0)), act::call([this] { recover(); })}));
    m_blow->Show(true);
    m_blow->PlayUvAnimation(0, true);
}

void QXFightBoy::recover() {
    m_blow->Show(false);
    m_pModel->setForceShutEye(false);
}

void QXFightBoy::throwHeart() {
    OnSayDialogEnd();
    m_heart->stopActions();
    m_heart->setPosition(m_pModelLayer->size().centre());
    m_heart->setScale(kFirstHeartScale);
    // He throws a heart that beats once in flight: 0.25 to 0.8 in the first 0.4 seconds, then down
    // to 0.4 in the other 0.4, ending together with the move.
    const auto beat = act::sequence({act::sineOut(act::scaleTo(kHeartSeconds / 2, kSwollenHeartScale)),
                                     act::sineIn(act::scaleTo(kHeartSeconds / 2, kLastHeartScale))});
    m_heart->run(act::sequence({
        act::show(),
        act::parallel({act::moveBy(kHeartSeconds, {kHeartFlight.x * forward(), kHeartFlight.y}), beat}),
        act::hide(),
        act::call([this] {
            // The girl is looked up when the heart lands, not when it is thrown. With none set,
            // the heart just disappears.
            if (m_girl) m_girl->ShowEffect(EFightGirlEffect::ShieldFlash);
        }),
    }));
}

void QXFightBoy::sweat() {
    constexpr float kFirstScale = 0.1f, kGrowSeconds = 0.5f;
    m_pSweat->stopActions();
    m_pSweat->setScale(kFirstScale);
    m_pSweat->run(act::sequence({act::show(), act::scaleTo(kGrowSeconds, 1), act::delay(1), act::hide()}));
}
