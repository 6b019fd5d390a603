/*
 * Runs the banner as a chain of steps: ShowCheer adds the loaded layout to the scene, onEnter
 * launches the fireworks and queues _ShowCheer, the drop ends in _OnMoveFinish, and the exit ends
 * in _OnFadeOut, which removes the node. A star certificate takes the same path but shows
 * m_pStarText, gets its stars on landing, pauses, and opens a dialog at the end.
 */
#include "QXCheerDialog.h"

#include "MusicPlayer.h"
#include "QXStarCertifyUI.h"
#include "Role.h"
#include "Toolkit.h"

REGISTER_CLASS(QXCheerDialog, "QXCheerTipDialog.ccbi");

using engine::Point;

namespace {

constexpr Point kDropHeight{0, 250};
constexpr float kDropSeconds = 1;
constexpr float kDropPeriod = 0.5f;
constexpr float kStampPause = 1;
constexpr Point kExit{0, 300};
constexpr float kExitSeconds = 0.5f;

constexpr int kText2Certified = 286;
/// Up to this star, the certificate leads on to a hint of the tutorial.
constexpr int kLastGuidedStar = 4;

std::string bannerText(ECheerDialogType type) {
    using enum ECheerDialogType;
    // StarCertificate has no entry, so its text is empty; m_pStarText is shown instead.
    static const std::map<ECheerDialogType, int> kTexts2 = {
        {LevelUp, 23},     {StageCleared, 24},  {StarUp, 25},       {GradeUp, 26},
        {ChildBorn, 27},   {CloserToGirl, 56},  {ChildGrows, 57},   {UpgradeSucceeded, 160},
        {HouseTaken, 220}, {AttackRaised, 351}, {WorthRaised, 352}, {AdvancementSucceeded, 460}};
    const auto number = kTexts2.find(type);
    return number == kTexts2.end() ? "" : Text2(number->second);
}

}  // namespace

void QXCheerDialog::ShowCheer(ECheerDialogType type, int value) {
    const auto banner = LoadLayout<QXCheerDialog>();
    if (!banner) return;
    // Type and value must be set before the banner enters the scene, because _ShowCheer reads
    // them.
    banner->m_type = type;
    banner->m_value = value;
    AddToScene(banner, ZOrder::FlyText);
}

void QXCheerDialog::bind(engine::Binder& layout) {
    layout.member("m_pStarCertify", m_pStarCertify);
    layout.member("m_pTipText", m_pTipText);
    layout.member("m_pStarText", m_pStarText);
}

void QXCheerDialog::onLoaded() {
    // Both banners land here, m_pStarText too, though the place is read from m_pTipText alone.
    m_home = m_pTipText->position();
    m_pStarCertify->SetClickable(false);
}

void QXCheerDialog::onEnter() {
    m_pStarCertify->stopActions();
    NextFrame(m_pStarCertify, [this] { _ShowCheer(); });
    launchFireworks();
}

void QXCheerDialog::onExit() {
    // Stopping a drop under way also discards its closing call to _OnMoveFinish, which captures
    // this.
    m_pTipText->stopActions();
    m_pStarText->stopActions();
}

void QXCheerDialog::launchFireworks() {
    constexpr int kCount = 4, kSpacing = 60, kScatter = 30, kZ = 10;
    constexpr float kScale = 1.5f;
    constexpr Point kFirstAt{0.25f, 0.75f};
    for (int i = 0; i < kCount; ++i) {
        engine::Particles* firework = add(engine::make<engine::Particles>("Effects/lihua2.plist"), kZ);
        firework->setBlend(engine::Blend::Add);
        firework->setRemovesItself(true);
        firework->setScale(kScale);
        // The scatter is smaller than the spacing, so the fireworks keep their order: offsets 0 to
        // 29, 60 to 89, and so on.
        firework->setPosition(size().at(kFirstAt) + Point{float(i * kSpacing + lrand48() % kScatter), 0});
    }
}

void QXCheerDialog::_ShowCheer() {
    PlaySound(kSoundCheer);
    m_pStarText->setVisible(isCertificate());
    m_pTipText->setVisible(!isCertificate());
    m_pTipText->setText(bannerText(m_type));
    m_pStarCertify->SetStar(0);

    engine::Node* banner = isCertificate() ? static_cast<engine::Node*>(m_pStarText) : m_pTipText;
    banner->setPosition(m_home + kDropHeight);
    banner->run(act::sequence(
        {act::elasticOut(act::moveTo(kDropSeconds, m_home), kDropPeriod), act::call([this] { _OnMoveFinish(); })}));
}

void QXCheerDialog::_OnMoveFinish() {
    if (isCertificate()) {
        m_pStarCertify->SetStar(m_value);
        m_pStarCertify->ShowStamp();
    }
    // The whole layer leaves, not just the banner. Drop and exit take 1.5 seconds together, or 2.5
    // with a certificate's pause.
    run(act::sequence({act::delay(isCertificate() ? kStampPause : 0), act::sineIn(act::moveBy(kExitSeconds, kExit)),
                       act::call([this] { _OnFadeOut(); })}));
}

void QXCheerDialog::_OnFadeOut() {
    if (isCertificate()) {
        const std::string text = Text2(kText2Certified, m_value, m_value);
        // A role at star 4 still gets the tutorial hint; from 5 on the text comes without it.
        if (Role::getInstance()->getStar() > kLastGuidedStar)
            QXYesNoDialog::ShowDialog(nullptr, 0, text);
        else
            QXYesNoDialog::ShowEvent(YesNoEvent::TutorialHint, 0, nullptr, 0, text);
    }
    removeFromParent();
}
