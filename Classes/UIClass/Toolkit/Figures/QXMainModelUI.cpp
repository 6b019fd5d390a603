/*
 * Draws a character as one whole picture or as a body with a separate head, with closed eyes laid
 * on top. SetModel picks the pictures; showFigure, closeEyes and ownColor then work out visibility
 * and colour from the stored model, glamour, shadow and eye flags, and the other methods call them
 * to bring the figure back to its proper look. A timer drives blink, and a death is a set of
 * actions that ends in onDead.
 */
#include "QXMainModelUI.h"

#include <cstdlib>

#include "ModelTables.h"
#include "QXRelationFlag.h"
#include "QXSayDialog.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXMainModelUI, "QXMainModelUI.ccbi");

namespace {

constexpr const char* kBlinkTimer = "blink";
constexpr float kBlinkTick = 0.5f;
constexpr uint8_t kShadowOpacity = 150;

}  // namespace

engine::Ref<QXMainModelUI> QXMainModelUI::CreateModel(uint32_t modelId) {
    const auto model = LoadLayout<QXMainModelUI>();
    if (model) model->SetModel(modelId);
    return model;
}

void QXMainModelUI::bind(engine::Binder& layout) {
    layout.member("m_pWhole", m_pWhole);
    layout.member("m_pBody", m_pBody);
    layout.member("m_pHead", m_pHead);
    layout.member("m_pClosedEyes", m_pClosedEyes);
    layout.member("m_pDeathMark", m_pDeathMark);
    layout.member("m_pDeathDust", m_pDeathDust);
    layout.member("m_pTitleBox", m_pTitleBox);
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pGlamour", m_pGlamour);
    layout.member("m_pNameBox", m_pNameBox);
    layout.member("m_pMonsterName", m_pMonsterName);
    layout.member("m_pRelationFlag", m_pRelationFlag);
}

// The figure

void QXMainModelUI::SetModel(uint32_t modelId, const std::string& costume) {
    constexpr float kPointsPerEyeOffset = 0.25f;
    // m_modelId starts empty, which equals no number, so even a first call with model 0 gets past
    // this and hides the parts. A new glamour alone does not: the same model and costume return
    // here with the old tint.
    if (modelId == m_modelId && costume == m_costume) return;
    m_modelId = modelId;
    m_costume = costume;
    // A death still under way would otherwise call onDead and hide the new figure.
    m_pClosedEyes->stopActions();
    if (modelId == 0) return hideParts();
    const ModelRecord* model = QXModelTable::getInstance()->getData(modelId);
    if (!ENGINE_CHECK(model)) return;

    // Without a head picture, bodyPicture holds the entire character and the costume is not used.
    m_single = model->headPicture.empty();
    showFigure(m_single);
    if (m_single) {
        m_pWhole->setFrame(Utility::CreateSpriteFrameFromName(model->bodyPicture));
    } else {
        m_pBody->setFrame(Utility::CreateSpriteFrameFromName(costume.empty() ? model->bodyPicture : costume));
        m_pHead->setFrame(Utility::CreateSpriteFrameFromName(model->headPicture));
        // A silhouette's head has to stay black. The closed eyes below can be tinted regardless,
        // as closeEyes hides them in shadow.
        if (!m_shadow) m_pHead->setColor(ownColor(m_pHead));
    }

    const engine::Sprite* top = m_single ? m_pWhole : m_pHead;
    m_pClosedEyes->setFrame(Utility::CreateSpriteFrameFromName(model->closedEyesPicture));
    m_pClosedEyes->setColor(ownColor(m_pClosedEyes));
    // Half the height above the sprite's position, less a quarter of a point per unit of offset: y
    // 200, height 100 and offset 80 give 200 + 50 - 20 = 230.
    m_pClosedEyes->setY(top->position().y + top->size().height / 2 - model->eyeOffset * kPointsPerEyeOffset);
    closeEyes();
}

void QXMainModelUI::showFigure(bool single) {
    // A silhouette may stand for nobody in particular, so it is shown even without a model.
    const bool anybody = getModelId() != 0 || m_shadow;
    m_pWhole->setVisible(anybody && single);
    SetVisible({m_pBody, m_pHead}, anybody && !single);
}

void QXMainModelUI::hideParts() {
    for (engine::Sprite* part : parts()) part->setVisible(false);
}

// Eyes

/// Until the next blink opens them; where none will come, they stay open.
void QXMainModelUI::closeEyes() {
    m_pClosedEyes->setVisible(getModelId() != 0 && !m_shadow && (m_blinks || m_eyesForcedShut));
}

void QXMainModelUI::onEnter() {
    // Starts the timer on coming on stage, or hides the closed eyes if blinking was switched off
    // before.
    EnableBlink(m_blinks);
}

void QXMainModelUI::EnableBlink(bool blinks) {
    m_blinks = blinks;
    if (blinks) return every(kBlinkTimer, kBlinkTick, [this](float) { blink(); });
    cancel(kBlinkTimer);
    m_pClosedEyes->setVisible(false);
}

void QXMainModelUI::setForceShutEye(bool shut) {
    m_eyesForcedShut = shut;
    // Letting go opens nothing here: that is left to blink, which is idle while the flag is set.
    if (shut) closeEyes();
}

void QXMainModelUI::blink() {
    constexpr float kOpenSeconds = 0.8f, kClosedSeconds = 0.25f;
    // The roll gives 0 to 99 and the eyes shut on 81 to 99, so 19 times in 100. Otherwise they
    // stay open and the roll is repeated after the same interval.
    constexpr int kFaces = 100, kHighestStare = 80;
    if (m_state == EMainModelState::Dead || m_eyesForcedShut || m_shadow || getModelId() == 0) return;
    m_blinkTimer += kBlinkTick;
    // Time is counted in ticks of 0.5, so intervals round up to whole ticks: 0.8 is reached at 1.0
    // second, and 0.25 at 0.5.
    if (m_blinkTimer < m_blinkInterval) return;
    m_blinkTimer = 0;

    if (m_pClosedEyes->isVisible()) {
        m_pClosedEyes->setVisible(false);
        m_blinkInterval = kOpenSeconds;
    } else if (lrand48() % kFaces > kHighestStare) {
        m_pClosedEyes->setVisible(true);
        m_blinkInterval = kClosedSeconds;
    }
}

// Life and death

void QXMainModelUI::SetModelState(EMainModelState state) {
    m_state = state;
    m_pDeathMark->setVisible(state == EMainModelState::Dead);
    m_pDeathDust->stop();
    if (state == EMainModelState::Dead) return die();

    for (engine::Sprite* part : parts()) {
        part->stopActions();
        // The fade of a death leaves the parts transparent, so making them visible again would not
        // be enough.
        part->setOpacity(engine::kOpaque);
    }
    showFigure(m_single);
    closeEyes();
}

void QXMainModelUI::die() {
    constexpr float kDropHeight = 160, kDropSeconds = 2, kEyesSeconds = 0.5f, kFadeSeconds = 1;
    // The mark may still be falling from an earlier death, and two moves would compete for its
    // height.
    m_pDeathMark->stopActions();
    m_pDeathMark->setY(kDropHeight);
    m_pDeathMark->run(act::bounceOut(act::moveTo(kDropSeconds, {m_pDeathMark->position().x, 0})));
    // The callback rides on the closed eyes, so stopping their actions cancels it. It comes after
    // 0.5 seconds, with the figure's fade half done and the mark still falling.
    m_pClosedEyes->run(act::sequence({act::fadeOut(kEyesSeconds), act::call([this] { onDead(); })}));
    for (engine::Sprite* part : figure()) part->run(act::fadeOut(kFadeSeconds));
    // It stays hidden after a revival until ShowMonstorName is called.
    m_pNameBox->setVisible(false);
}

/// A revival stops the fade that leads here.
void QXMainModelUI::onDead() {
    hideParts();
    m_pDeathDust->restart();
}

// Colours

engine::Color QXMainModelUI::ownColor(const engine::Sprite* part) const {
    // Glamour tints the head and the eyes laid over it, which have to match; white leaves the
    // other parts as drawn.
    return part == m_pHead || part == m_pClosedEyes ? Utility::getColorByGlam(m_glamour) : engine::kWhite;
}

void QXMainModelUI::ShowShadow(bool shadow, bool single) {
    m_shadow = shadow;
    // When a silhouette without a model ends, nobody is left, and showFigure hides its parts.
    if (shadow || getModelId() == 0) showFigure(single);
    closeEyes();
    // The eyes are not among the parts of figure(), so the loop below does not reach them.
    m_pClosedEyes->setColor(ownColor(m_pClosedEyes));
    for (engine::Sprite* part : figure()) {
        part->setColor(shadow ? engine::kBlack : ownColor(part));
        part->setOpacity(shadow ? kShadowOpacity : engine::kOpaque);
    }
}

void QXMainModelUI::FlashShadow(float seconds) {
    // m_shadow stays set during the flash, so presses and blinks remain off. With `seconds` at 2
    // it takes 3 in all: half a second to brighten, 2 to stay and half a second to darken.
    if (!m_shadow) return;
    const auto turnTo = [](engine::Color color, uint8_t opacity) {
        constexpr float kSeconds = 0.5f;
        return act::parallel({act::fadeTo(kSeconds, opacity), act::tintTo(kSeconds, color)});
    };
    for (engine::Sprite* part : figure())
        part->run(act::sequence(
            {turnTo(engine::kWhite, engine::kOpaque), act::delay(seconds), turnTo(engine::kBlack, kShadowOpacity)}));
}

void QXMainModelUI::TurnToColor(engine::Color color, float seconds) {
    for (engine::Sprite* part : parts()) {
        // An earlier tint still running would pull the colour its own way.
        part->stopActions();
        part->run(act::tintTo(seconds, color));
    }
}

void QXMainModelUI::FlashColor(engine::Color color, float seconds) {
    for (engine::Sprite* part : parts()) {
        part->setOpacity(engine::kOpaque);
        part->setColor(color);
        // Fades back to the part's own colour, where TurnToColor stays at the one it was given.
        part->run(act::tintTo(seconds, ownColor(part)));
    }
}

void QXMainModelUI::setBlendFunc(engine::Blend blend) {
    for (engine::Sprite* part : parts()) part->setBlend(blend);
}

// Touch

void QXMainModelUI::SetClickable(bool clickable) {
    setTouchEnabled(clickable);
}

void QXMainModelUI::onPressDown() {
    // Releasing would give a silhouette its own colours back, so neither press nor release touches
    // one.
    if (m_shadow) return;
    for (engine::Sprite* part : parts()) part->setColor(kPressedTint);
}

void QXMainModelUI::onPressUp() {
    if (m_shadow) return;
    for (engine::Sprite* part : parts()) part->setColor(ownColor(part));
}

bool QXMainModelUI::onTouchBegan(const engine::Touch& touch) {
    if (!isHit(touch.location)) return false;
    onPressDown();
    return true;
}

void QXMainModelUI::onTouchEnded(const engine::Touch&) {
    onPressUp();
    // Taps may have been switched off while the finger was down. The tint is then still taken off,
    // but no click is reported.
    if (isTouchEnabled() && m_delegate) m_delegate->OnModelClicked(this);
}

void QXMainModelUI::onTouchCancelled(const engine::Touch&) {
    onPressUp();
}

// Words

void QXMainModelUI::ShowTitle(const char* title, int glamour) {
    constexpr engine::Color kPlain{100, 255, 100}, kCharming{255, 0, 156};
    m_pTitleBox->setVisible(title != nullptr);
    if (!title) return;
    m_pTitle->setText(title);
    m_pGlamour->setText(
        Utility::Format("%s:%d", Utility::QXTextData::GetValueName(int(EFlyTextType::Glamour)), glamour));
    // A glamour of 0 or less is green, and from 1 on it is pink.
    m_pGlamour->setColor(glamour < 1 ? kPlain : kCharming);
}

void QXMainModelUI::ShowMonstorName(const char* name, bool flip) {
    m_pNameBox->setVisible(name != nullptr);
    if (!name) return;
    m_pMonsterName->setText(name);
    m_pMonsterName->setRotationY(flip ? kMirrored : 0);
}

void QXMainModelUI::ShowRelationFlag(unsigned bits) {
    m_pRelationFlag->setVisible(bits != 0);
    m_pRelationFlag->setFlag(bits);
}

engine::Ref<QXSayDialog> QXMainModelUI::SayWord(const std::string& text, QXSayDialogDelegate* delegate) {
    using Corner = ESayDialogDirectionType;
    // SetModel places the closed eyes even when they are hidden, so they can serve as the point
    // the words come from. Eyes exactly at the centre count as on the right.
    const engine::Point eyes = m_pClosedEyes->positionInWorld();
    const bool onTheLeft = eyes.x < engine::director().designSize().centre().x;
    return QXSayDialog::SayWord({.text = text,
                                 .point = eyes,
                                 .size = kWideBubble,
                                 .direction = onTheLeft ? Corner::LeftBottom : Corner::RightBottom,
                                 .delegate = delegate});
}
