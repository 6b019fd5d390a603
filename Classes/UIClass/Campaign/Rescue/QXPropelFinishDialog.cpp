/*
 * Presents a girl over two scrolling backgrounds, lets her speak, and then removes itself. `Show`
 * has to succeed before the dialog is added to a scene: it places the girl and queues her slide,
 * whose end opens the speech bubble. A tap fades the bubble, and the bubble's end comes back
 * through `OnSayDialogEnd`, which may show her card and takes the dialog away. The girl, the
 * bubble and the particles are held weakly, so each is checked before use.
 */
#include "QXPropelFinishDialog.h"

#include "CardTables.h"
#include "GirlTables.h"
#include "QXDialogManager.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXPropelFinishDialog, "QXPropelFinishDialog.ccbi");

using engine::Point;

namespace {

constexpr int kGirlZ = 1;
constexpr Point kSlideFrom{100, 0};
constexpr float kSlideSeconds = 0.5f;

constexpr float kScrollSeconds = 8;
// Moves the second background slightly under the first, so that no gap shows where they meet.
constexpr float kSeamOverlap = 0.5f;
constexpr Point kParticlesPlace{0.35f, 0.5f};
constexpr float kParticlesScale = 2;

constexpr Point kBubbleFromGirl{-0.35f, 0.4f};
constexpr engine::Size kBubbleSize{250, 85};
// Far longer than the line takes to read, so in practice a tap ends the bubble.
constexpr float kUntilTapped = 100;

}  // namespace

engine::Ref<QXPropelFinishDialog> QXPropelFinishDialog::CreateDialog() {
    return LoadLayout<QXPropelFinishDialog>();
}

void QXPropelFinishDialog::bind(engine::Binder& layout) {
    layout.member("m_pBackGround1", m_pBackGround1);
    layout.member("m_pBackGround2", m_pBackGround2);
    layout.member("m_pGirlLayer", m_pGirlLayer);
}

// Both failures return before `m_running` is set, so a refused dialog does not report itself as
// running. The template id is kept because the bubble's words and the card reward are looked up
// later.
bool QXPropelFinishDialog::Show(uint32_t templateId, bool showReward, bool adopted) {
    const auto* card = QXCardTable::getInstance()->getAs<GirlCardRecord>(templateId);
    if (!card) return false;
    const auto body = engine::make<engine::Sprite>(Utility::CreateBodySpriteFrameFromId(card->iconId));
    body->setFlipX(true);
    m_girl = add(Utility::createMaskedSprite(body.get(), "cmGirlHalfMask.png"), kGirlZ);
    if (!m_girl) return false;

    m_templateId = templateId;
    m_showReward = showReward;
    m_running = true;
    const EGirlWordType occasion = adopted ? EGirlWordType::Adopted : EGirlWordType::Rescued;
    m_girl->setSize(m_pGirlLayer->size());
    // She starts 100 to the right of her place and slides in. The bubble opens when she arrives,
    // so a tap before that finds no bubble and does nothing.
    m_girl->setPosition(m_pGirlLayer->position() + kSlideFrom);
    m_girl->run(act::sequence({act::sineOut(act::moveTo(kSlideSeconds, m_pGirlLayer->position())),
                               act::call([this, occasion] { onSayWord(occasion); })}));
    return true;
}

void QXPropelFinishDialog::onEnter() {
    m_running = true;
    // The two start one screen width apart, less the overlap. On a screen 480 wide they stand at
    // 240 and -239.5; as the first moves out to the right, the second follows into its place.
    scroll(m_pBackGround1, size().width / 2);
    scroll(m_pBackGround2, -size().width / 2 + kSeamOverlap);

    // The particles remove themselves when they are finished, which empties the weak pointer. A
    // later entry restarts them if they are still there and otherwise makes new ones.
    if (m_particles) return m_particles->restart();
    m_particles = add(engine::make<engine::Particles>("Effects/tongguan.plist"));
    m_particles->setBlend(engine::Blend::Add);
    m_particles->setRemovesItself(true);
    m_particles->setScale(kParticlesScale);
    m_particles->setPosition(size().at(kParticlesPlace));
}

void QXPropelFinishDialog::onExit() {
    m_pBackGround1->stopActions();
    m_pBackGround2->stopActions();
    if (m_particles) m_particles->stop();
    // The girl goes with the exit, so a dialog that is to be used again needs another `Show`.
    if (m_girl) m_girl->removeFromParent();
    m_running = false;
}

void QXPropelFinishDialog::scroll(engine::Node* background, float startX) {
    const Point start{startX, size().height / 2};
    background->setPosition(start);
    // After one screen width the background is put back at its start, and the round begins again
    // every 8 seconds.
    background->run(act::forever(act::sequence({act::moveBy(kScrollSeconds, {size().width, 0}), act::place(start)})));
}

void QXPropelFinishDialog::onSayWord(EGirlWordType occasion) {
    m_bubble = QXSayDialog::SayWord({.text = QXGirlScriptTable::getInstance()->getWordByType(m_templateId, occasion),
                                     .point = m_pGirlLayer->position() + m_pGirlLayer->size().at(kBubbleFromGirl),
                                     .time = kUntilTapped,
                                     .size = kBubbleSize,
                                     .direction = ESayDialogDirectionType::RightTop,
                                     .delegate = this})
                   .get();
}

void QXPropelFinishDialog::onTouchEnded(const engine::Touch&) {
    if (m_bubble) m_bubble->FadeOut();
}

// Removal comes last because it may release the last reference to the dialog; no member may be
// touched after it.
void QXPropelFinishDialog::OnSayDialogEnd() {
    if (m_showReward) QXDialogManager::GetSingletion().ShowCardReward(m_templateId);
    m_bubble = nullptr;
    removeFromParent();
}
