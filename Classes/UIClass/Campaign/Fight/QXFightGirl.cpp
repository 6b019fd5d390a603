/*
 * Moves one side's girl on and off the stage and shows on her what skills have done. onLoaded()
 * records her home and builds the particles and auras that ShowEffect() later switches through
 * showStatus(). Her runs go between m_home and outPosition(). Actions on m_pModelLayer also serve
 * as the sign that she is busy, which IsStopAction() reads, so an effect that others should wait
 * for needs an action there or on the skip tip. Reset() leaves her hidden at outPosition(), with
 * her statuses off.
 */
#include "QXFightGirl.h"

#include "CardLook.h"
#include "FightHabits.h"
#include "GuideState.h"
#include "QXActor.h"
#include "QXFightCleanse.h"
#include "QXMainModelUI.h"
#include "SFightInfo.h"
#include "Toolkit.h"

using engine::Point;

REGISTER_CLASS(QXFightGirl, "QXFightGirl.ccbi", "QXFightGirlRight.ccbi");

namespace {

constexpr Point kSpeechFromFeet{10, 160};
/// Her feet and her head lie this far inside her box.
constexpr float kBoxMargin = 5;
constexpr float kWingDistance = 160;
constexpr float kRunSeconds = 0.5f;

constexpr uint32_t kShieldAnimation = 2;
constexpr uint32_t kCleanseAnimation = 3;
constexpr float kAuraScale = 2;

constexpr float kRingScale = 2.5f;
constexpr float kBrokenRingScale = 3.5f;
constexpr float kRingSecondsPerTurn = 0.5f;
constexpr float kFlashSeconds = 0.5f;
constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kPink{255, 128, 255};
constexpr engine::Color kGreen{0, 255, 0};
constexpr Point kSkipTipRise{0, 100};

}  // namespace

QXFightGirl::QXFightGirl() = default;
QXFightGirl::~QXFightGirl() = default;

engine::Ref<QXFightGirl> QXFightGirl::CreateModel(bool left) {
    return onSide(LoadLayout<QXFightGirl>(left ? "QXFightGirl.ccbi" : "QXFightGirlRight.ccbi"), left);
}

void QXFightGirl::bind(engine::Binder& layout) {
    layout.member("m_pModel", m_pModel);
    layout.member("m_pModelLayer", m_pModelLayer);
    layout.member("m_pDurtyParticle", m_pDurtyParticle);
    layout.member("m_pSkipTip", m_pSkipTip);
    layout.member("m_pSheildEffect", m_pSheildEffect);
    layout.member("m_pFightCleanse", m_pFightCleanse);
}

void QXFightGirl::onLoaded() {
    m_home = m_pModelLayer->position();
    m_skipTipHome = m_pSkipTip->position();
    const Point feet = m_pModel->positionInWorld();
    const float inward = fight::TowardCentre(feet);
    // The speech starts 10 from her feet toward the middle of the screen and 160 above them. The
    // bubble's direction follows the same sign, so one constant serves both sides.
    speakFrom(feet + Point{kSpeechFromFeet.x * inward, kSpeechFromFeet.y},
              inward > 0 ? ESayDialogDirectionType::LeftBottom : ESayDialogDirectionType::RightBottom);

    m_pFightCleanse->Reset();
    addParticles();
    m_shieldAura = addAura(kShieldAnimation);
    m_cleanseAura = addAura(kCleanseAnimation);
}

void QXFightGirl::onEnter() {
    faceOtherSide({m_pModel});
}

void QXFightGirl::addParticles() {
    constexpr float kCurseWidth = 0.5f, kStunScale = 0.35f, kStunTilt = 45;
    constexpr float kSparkleLife = 1.5f, kSparkleLifeSpread = 0.75f;
    const engine::Size box = m_pModelLayer->size();
    m_attackDown = fight::AddParticles(m_pModelLayer, "Effects/FightAttackDown.plist");
    m_attackDown->setPosition({box.width / 2, 0});
    m_attackDown->setScaleX(kCurseWidth);

    m_stun = fight::AddParticles(m_pModelLayer, "Effects/FightGirlFaint.plist");
    // The stun hangs just inside the top of her box: in a box 200 high it sits at 195.
    m_stun->setPosition({box.width / 2, box.height - kBoxMargin});
    m_stun->setScale(kStunScale);
    m_stun->setRotationX(kStunTilt);

    m_qualityStars = fight::AddParticles(m_pModelLayer, "Effects/girlZhengEffect.plist");
    m_qualityStars->setPosition(box.centre());
    m_qualityStars->setLife(kSparkleLife, kSparkleLifeSpread);
}

// Returns null when the quality level is not 0 or when the animation can't be created. Callers
// keep that null, and showStatus() then shows the status without an aura.
std::unique_ptr<Utility::QXActor> QXFightGirl::addAura(uint32_t animationId) {
    if (QXGame::Hints().qualityLevel != 0) return nullptr;
    auto aura = Utility::CreateSpriteActorFromID(animationId, 1);
    if (!aura) return nullptr;

    engine::Sprite* sprite = aura->sprite();
    sprite->setBlend(engine::Blend::Add);
    sprite->setPosition({m_pModelLayer->size().width / 2, kBoxMargin});
    sprite->setScale(kAuraScale);
    // Below zero, so that the aura is drawn behind her.
    sprite->setZOrder(-1);
    aura->Show(false);
    aura->AddToLayer(m_pModelLayer);
    return aura;
}

void QXFightGirl::SetData(const QXGame::SFightRoleInfo& side) {
    ChangeGirl(side.girlModelId, side.girlQuality);
}

void QXFightGirl::ChangeGirl(uint32_t modelId, uint32_t quality) {
    m_pModel->setVisible(modelId != 0);
    if (modelId != 0) m_pModel->SetModel(modelId);
    // The stars hang on the layer, not on the model, so hiding the model would leave them
    // sparkling. Quality 0 puts them out when nobody is shown.
    _setQuality(modelId != 0 ? quality : 0);
}

void QXFightGirl::_setQuality(uint32_t quality) {
    if (quality < kFineQuality) return fight::Extinguish(m_qualityStars);
    m_qualityStars->setFrame(QualitySparkle(quality));
    fight::Emit(m_qualityStars);
}

void QXFightGirl::Reset() {
    // The ring is hidden here because EndStatuses() does not cover it.
    fight::StopAndHide({m_pModelLayer, m_pSheildEffect, m_pSkipTip});
    m_pModelLayer->setScale(1);
    m_pModelLayer->setPosition(outPosition());
    m_pDurtyParticle->stop();
    m_pFightCleanse->Reset();
    EndStatuses();
}

void QXFightGirl::EndStatuses() {
    for (const auto status : {EFightGirlEffect::Stun, EFightGirlEffect::ShieldFlash, EFightGirlEffect::AttackDown}) {
        ShowEffect(status, false);
    }
}

bool QXFightGirl::IsStopAction() const {
    // The cleansing has its own query, IsStopCleanseAction(). A breaking ring does not count
    // either, since breakRing() puts no action on these nodes.
    return fight::IsIdle({m_pModelLayer, m_pSkipTip}) && !isSpeaking();
}

bool QXFightGirl::IsStopCleanseAction() const {
    return m_pFightCleanse->IsStopAction();
}

Point QXFightGirl::GetGirlPosition(EFightGirlPoint point) const {
    const float height = m_pModelLayer->size().height;
    // With a box 200 high the feet are at 5, the middle at 100 and the head at 195. These are
    // added to the layer's present position, so the result follows her while she runs.
    const float rise = point == EFightGirlPoint::Feet     ? kBoxMargin
                       : point == EFightGirlPoint::Middle ? height / 2
                                                          : height - kBoxMargin;
    return toWorld(m_pModelLayer->position() + Point{0, rise});
}

void QXFightGirl::SayWord(const std::string& text, float seconds) {
    say(text, seconds, 0);
}

void QXFightGirl::SaySkill(const std::string& name, QXFightSkillName* banner) {
    // With a banner, this node's own actions are stopped before the base class shows the name. A
    // run goes on, as its action sits on m_pModelLayer.
    if (banner) stopActions();
    FightActor::SaySkill(name, banner);
}

void QXFightGirl::ShowCleanseEffect(QXFightTopPannel* panel, int heal) {
    m_pFightCleanse->ShowEffect(panel, heal);
}

void QXFightGirl::ShowEffect(EFightGirlEffect effect, bool on) {
    switch (effect) {
        case EFightGirlEffect::Reset: return Reset();
        // She starts from outside wherever she was before. The run of 0.5 seconds and the wait of
        // 1 keep her busy for 1.5 in all.
        case EFightGirlEffect::ComeIn: m_pModelLayer->setPosition(outPosition()); return runTo(m_home, act::delay(1));
        case EFightGirlEffect::GoOut:
            // She runs from where she stands. Her dust is stopped only once she is hidden, so it
            // lasts for the whole run.
            return runTo(outPosition(), act::sequence({act::hide(), act::call([this] { m_pDurtyParticle->stop(); })}));
        case EFightGirlEffect::ShieldRing: return on ? raiseRing() : breakRing();
        case EFightGirlEffect::Stun: return showStatus(on, kRed, m_stun, nullptr);
        case EFightGirlEffect::ShieldFlash:
            // Only switching on makes a sound, which keeps EndStatuses() and Reset() silent.
            if (on) PlaySound(kSoundShield);
            return showStatus(on, kPink, nullptr, m_shieldAura.get());
        case EFightGirlEffect::AttackDown: return showStatus(on, kGreen, m_attackDown, m_cleanseAura.get());
        case EFightGirlEffect::Flash:
            if (on) m_pModel->FlashColor(kPink, 1);
            return;
        case EFightGirlEffect::None: return;
        case EFightGirlEffect::SkipTip: return showSkipTip();
    }
}

Point QXFightGirl::outPosition() const {
    // Behind her, away from the way she faces. With a home at x = 200, forward() of 1 gives 40 and
    // -1 gives 360.
    return m_home - Point{kWingDistance * forward(), 0};
}

void QXFightGirl::runTo(Point goal, engine::ActionRef then) {
    m_pModelLayer->setVisible(true);
    m_pDurtyParticle->restart();
    // The closing action is part of the same sequence, so IsStopAction() waits for it too.
    m_pModelLayer->run(act::sequence({act::sineInOut(act::moveTo(kRunSeconds, goal)), std::move(then)}));
}

void QXFightGirl::raiseRing() {
    // Ends the spin of an earlier ring, which would otherwise go on beside the new one. Scale and
    // colour are set again below because breakRing() leaves them at 3.5 and red.
    m_pSheildEffect->stopActions();
    m_pSheildEffect->setVisible(true);
    m_pSheildEffect->setOpacity(0);
    m_pSheildEffect->setScale(kRingScale);
    m_pSheildEffect->setColor(engine::kWhite);
    m_pSheildEffect->run(
        act::sequence({act::fadeIn(1), act::call([this] { Spin(m_pSheildEffect, kRingSecondsPerTurn); })}));
    // The ring turns for as long as it lasts, so it is this wait that keeps her busy while it appears.
    m_pModelLayer->run(act::delay(1));
    PlaySound(kSoundCharge);
}

void QXFightGirl::breakRing() {
    // Ends the endless spin before the burst, which grows the ring from 2.5 to 3.5 while it
    // reddens and fades. The ring is not made visible here, so breaking one that is already hidden
    // shows nothing.
    m_pSheildEffect->stopActions();
    m_pSheildEffect->setScale(kRingScale);
    m_pSheildEffect->setColor(engine::kWhite);
    m_pSheildEffect->setOpacity(engine::kOpaque);
    const auto burst = act::parallel({act::sineOut(act::scaleTo(kFlashSeconds, kBrokenRingScale)),
                                      act::tintTo(kFlashSeconds, kRed), act::fadeOut(kFlashSeconds)});
    m_pSheildEffect->run(act::sequence({burst, act::hide()}));
}

void QXFightGirl::showStatus(bool on, engine::Color flash, engine::Particles* particles, Utility::QXActor* aura) {
    // The flash marks only the start of a status. Either sign may be null: the stun has no aura,
    // and the shield flash has no particles.
    if (on) m_pModel->FlashColor(flash, kFlashSeconds);
    if (particles) on ? fight::Emit(particles) : fight::Extinguish(particles);
    if (aura) aura->Show(on);
    if (aura && on) aura->PlayUvAnimation(0, true);
}

void QXFightGirl::showSkipTip() {
    // The rise is relative, so each tip has to start from its recorded place.
    m_pSkipTip->setPosition(m_skipTipHome);
    m_pSkipTip->setVisible(true);
    m_pSkipTip->run(act::sequence({act::moveBy(1, kSkipTipRise), act::hide()}));
}
