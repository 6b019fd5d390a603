/*
 * Draws a player's model from sprites, either one whole picture or a head and a body, with closed
 * eyes laid on top. SetModel chooses the pictures, a timer started on entry blinks the eyes, and
 * SetModelState plays the fall and undoes it. The state change shows sprites according to
 * m_onePart, which SetModel sets, so the model comes before its state. Touches tint the sprites,
 * and a release is passed to the delegate.
 */
#include "QXRankModelUI.h"

#include "ModelTables.h"
#include "QXLabelTTF.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRankModelUI, "QXRankModelUI.ccbi");

namespace {

constexpr const char* kBlinkTimer = "blink";
constexpr float kBlinkTick = 0.5f;
constexpr float kEyesShutSeconds = 0.25f, kEyesOpenSeconds = 0.8f;
/// Of a hundred draws, those above this one shut the eyes.
constexpr long kBlinkDraw = 80;
constexpr float kMarkFallFrom = 160, kMarkFallSeconds = 2;
constexpr float kFadeSeconds = 1, kEyesFadeSeconds = 0.5f;
constexpr float kQuarterPoint = 0.25f;

}  // namespace

engine::Ref<QXRankModelUI> QXRankModelUI::CreateModel(uint32_t modelId, const std::string& body) {
    auto model = LoadLayout<QXRankModelUI>();
    if (model) model->SetModel(modelId, body);
    return model;
}

void QXRankModelUI::bind(engine::Binder& layout) {
    layout.member("m_pHead", m_pHead);
    layout.member("m_pBody", m_pBody);
    layout.member("m_pEye", m_pEye);
    layout.member("m_pGirlBody", m_pGirlBody);
    layout.member("m_pDurtyParticle", m_pDurtyParticle);
    layout.member("m_pDeadFlag", m_pDeadFlag);
    layout.member("m_pUserName", m_pUserName);
    layout.member("m_pOrder", m_pOrder);
}

void QXRankModelUI::onEnter() {
    Layer::onEnter();
    every(kBlinkTimer, kBlinkTick, [this](float) { onBlinK(); });
}

void QXRankModelUI::onExit() {
    cancel(kBlinkTimer);
    Layer::onExit();
}

void QXRankModelUI::SetModel(uint32_t modelId, const std::string& body) {
    if (modelId == m_modelId) return;
    m_modelId = modelId;
    m_pEye->stopActions();
    if (modelId == 0) SetVisible({m_pBody, m_pHead, m_pEye}, false);
    const ModelRecord* model = QXModelTable::getInstance()->getData(modelId);
    if (!model) {
        if (modelId != 0) engine::logError("QXRankModelUI: no model %u", modelId);
        return;
    }
    // No head picture means that the body picture holds the whole figure; it then goes to
    // m_pGirlBody, and the body argument is ignored.
    m_onePart = model->headPicture.empty();
    engine::Sprite* reference = m_onePart ? m_pGirlBody : m_pHead;
    m_pGirlBody->setVisible(m_onePart);
    SetVisible({m_pBody, m_pHead}, !m_onePart);
    if (m_onePart) {
        m_pGirlBody->setFrame(Utility::CreateSpriteFrameFromName(model->bodyPicture));
    } else {
        m_pHead->setFrame(Utility::CreateSpriteFrameFromName(model->headPicture));
        m_pBody->setFrame(Utility::CreateSpriteFrameFromName(body.empty() ? model->bodyPicture : body));
    }
    m_pEye->setVisible(true);
    // This sprite holds the closed eyes only, so showing it shuts the eyes and hiding it opens
    // them.
    m_pEye->setFrame(Utility::CreateSpriteFrameFromName(model->closedEyesPicture));
    m_pEye->setAnchor({0.5f, 1});
    // With its anchor on the top edge, the sprite hangs from a point half the reference's height
    // above the reference's position, lowered by a quarter of eyeOffset: y 100, height 80 and
    // offset 40 give 100 + 40 - 10 = 130.
    m_pEye->setPosition({m_pEye->position().x, reference->position().y + reference->size().height * 0.5f -
                                                   static_cast<float>(model->eyeOffset) * kQuarterPoint});
}

void QXRankModelUI::ShowName(std::string_view name, int place) {
    m_pUserName->setString(name);
    m_pOrder->setString(std::to_string(place));
}

void QXRankModelUI::SetClickable(bool clickable) {
    m_clickable = clickable;
    setTouchEnabled(clickable);
}

// ---- Blinking ----

void QXRankModelUI::onBlinK() {
    if (m_state == kRankModelDead || !m_pEye || m_modelId == 0) return;
    // Time is counted in ticks of 0.5 s, so a pause of 0.25 s ends at the next tick and one of 0.8
    // s at the second, after 1 s.
    m_blinkGathered += kBlinkTick;
    if (m_blinkGathered < m_blinkInterval) return;
    m_blinkGathered = 0;
    if (m_pEye->isVisible()) {
        m_pEye->setVisible(false);
        m_blinkInterval = kEyesOpenSeconds;
        return;
    }
    // Draws run from 0 to 99, so 81 to 99 shut the eyes, 19 in 100. Any other draw leaves the
    // interval as it is, and the next draw comes after the same pause.
    if (lrand48() % 100 > kBlinkDraw) {
        m_pEye->setVisible(true);
        m_blinkInterval = kEyesShutSeconds;
    }
}

// ---- Falling ----

void QXRankModelUI::SetModelState(ERankModelState state) {
    if (state == m_state) return;
    m_state = state;
    m_pDeadFlag->setVisible(state == kRankModelDead);
    m_pDurtyParticle->stop();
    if (state == kRankModelDead) {
        m_pDeadFlag->setPosition({m_pDeadFlag->position().x, kMarkFallFrom});
        m_pDeadFlag->run(act::bounceOut(act::moveTo(kMarkFallSeconds, {m_pDeadFlag->position().x, 0})));
        if (m_onePart) {
            m_pGirlBody->run(act::fadeOut(kFadeSeconds));
            SetVisible({m_pBody, m_pHead}, false);
        } else {
            m_pGirlBody->setVisible(false);
            m_pBody->run(act::fadeOut(kFadeSeconds));
            m_pHead->run(act::fadeOut(kFadeSeconds));
        }
        // onDead follows the eyes' fade of 0.5 s, so the other parts, whose fade takes 1 s, are
        // hidden halfway through it as the particles start.
        m_pEye->run(act::sequence({act::fadeOut(kEyesFadeSeconds), act::call([this] { onDead(); })}));
        return;
    }
    // On the way back from the fall, the fades and the pending onDead call are stopped first, or
    // they would hide the figure again; full opacity undoes what a fade has already taken.
    for (engine::Sprite* part : {m_pHead, m_pBody, m_pGirlBody, m_pEye}) {
        part->stopActions();
        part->setOpacity(255);
    }
    SetVisible({m_pHead, m_pBody}, !m_onePart);
    m_pGirlBody->setVisible(m_onePart);
    m_pEye->setVisible(true);
}

void QXRankModelUI::onDead() {
    SetVisible({m_pHead, m_pBody, m_pGirlBody, m_pEye}, false);
    m_pDurtyParticle->restart();
}

// ---- Touch ----

void QXRankModelUI::tint(engine::Color color) {
    for (engine::Sprite* part : {m_pHead, m_pBody, m_pGirlBody, m_pEye}) part->setColor(color);
}

bool QXRankModelUI::onTouchBegan(const engine::Touch& touch) {
    if (!m_clickable || !isVisible() || !isHit(touch.location)) return false;
    tint(kPressedTint);
    return true;
}

void QXRankModelUI::onTouchEnded(const engine::Touch&) {
    if (!m_clickable) return;
    tint(engine::kWhite);
    if (m_delegate) m_delegate->OnModelClicked(this);
}

void QXRankModelUI::onTouchCancelled(const engine::Touch&) {
    if (m_clickable) tint(engine::kWhite);
}
