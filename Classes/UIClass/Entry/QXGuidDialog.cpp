/*
 * Plays one tutorial script as a queue of lines. ShowDialog copies the script's pairs into the
 * queue, and entering the scene puts up the first speaker and types the text on a repeating
 * action. A tap counts only once the line is typed: it drops that line and starts the next, or
 * after the last one calls the delegate or opens the script's own destination, then removes the
 * dialogue. A count shared by the dialogues on stage keeps the tutorial hand hidden meanwhile.
 */
#include "QXGuidDialog.h"

#include "ActivityData.h"
#include "Destinations.h"
#include "QXGameGuider.h"
#include "QXGuidIndex.h"
#include "QXMainModelUI.h"
#include "QXMainUILayer.h"
#include "ScriptTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGuidDialog, "QXGuidDialog.ccbi");

namespace {

constexpr uint32_t kPlayerSpeaker = 0;
constexpr float kSecondsPerCharacter = 0.05f;

/// One dialogue's end may open the next, and the hand stays hidden until the last has gone.
int dialoguesOnStage = 0;

// The figure starts 100 to the left of its mark and eases in. The old one goes first, so a model
// that cannot be created leaves the side empty.
void BringOn(uint32_t modelId, engine::Node* side, engine::Size room) {
    constexpr uint32_t kLastSupportingModel = 10000;
    constexpr engine::Point kWings{-100, 0};
    constexpr float kSeconds = 0.5f;
    struct Pose {
        float height, scale;
    };
    // Model 10000 still counts as supporting, at 0.6 of the height and scale 0.95; 10001 gets 0.7
    // and 0.85.
    const Pose pose = modelId <= kLastSupportingModel ? Pose{0.6f, 0.95f} : Pose{0.7f, 0.85f};

    side->removeChildren();
    QXMainModelUI* model = side->add(QXMainModelUI::CreateModel(modelId));
    if (!model) return;
    const engine::Point mark = room.at({0.5f, pose.height});
    model->setAnchor(engine::kCentre);
    model->setScale(pose.scale);
    model->setPosition(mark + kWings);
    model->run(act::sineOut(act::moveTo(kSeconds, mark)));
}

}  // namespace

QXGuidDialog* QXGuidDialog::ShowDialog(uint32_t script, QXGuidDialogDelegate* delegate, bool masker) {
    const GuidWordRecord* record = GuidWords::getInstance()->getData(script);
    if (!record || record->pairs.empty()) return nullptr;
    const auto dialog = LoadLayout<QXGuidDialog>();
    if (!dialog) return nullptr;

    dialog->m_script = script;
    dialog->m_delegate = delegate;
    for (const SGuidScriptPair& pair : record->pairs) dialog->m_lines.push_back({pair.speaker, pair.line});
    dialog->m_pBlackMasker->setVisible(masker);
    // onEnter types from the queue, so it must be filled before this.
    return AddToScene(dialog, ZOrder::AboveConfirm);
}

void QXGuidDialog::bind(engine::Binder& layout) {
    layout.member("m_pBlackMasker", m_pBlackMasker);
    layout.member("m_pRightModelLayer", m_pRightModelLayer);
    layout.member("m_pLeftModelLayer", m_pLeftModelLayer);
    layout.member("m_pWord", m_pWord);
    layout.member("m_pGoTip", m_pGoTip);
}

void QXGuidDialog::onLoaded() {
    m_pRightModelLayer->setRotationY(kMirrored);
    enableTouch(engine::kControlPriority);
    setModal(true);
}

void QXGuidDialog::onEnter() {
    ++dialoguesOnStage;
    QXGuidIndex::HideGuid(true);
    if (!m_lines.empty()) showLine();
}

void QXGuidDialog::onExit() {
    if (--dialoguesOnStage == 0) QXGuidIndex::HideGuid(false);
}

void QXGuidDialog::showLine() {
    showSpeaker(m_lines.front().speaker);
    m_lineFinished = false;
    StopPulse(m_pGoTip);
    m_pGoTip->setVisible(false);
    m_pWord->stopActions();
    m_typewriter.start(m_pWord, m_lines.front().text);
    // The first character comes at once and the rest 0.05 s apart, so a line of 40 is marked
    // finished after 2 seconds.
    m_pWord->run(
        act::forever(act::sequence({act::call([this] { typeCharacter(); }), act::delay(kSecondsPerCharacter)})));
}

void QXGuidDialog::showSpeaker(uint32_t speaker) {
    const bool isPlayer = speaker == kPlayerSpeaker;
    m_pRightModelLayer->setVisible(isPlayer);
    m_pLeftModelLayer->setVisible(!isPlayer);

    const uint32_t model = isPlayer ? PlayerModel() : speaker;
    // Each side remembers its figure, so a speaker who talks again does not slide in anew. Model 0
    // leaves the side's figure as it was.
    uint32_t& shown = isPlayer ? m_rightModel : m_leftModel;
    if (model == 0 || model == shown) return;
    shown = model;
    BringOn(model, isPlayer ? m_pRightModelLayer : m_pLeftModelLayer, m_pRightModelLayer->size());
}

// One character a tick; the line is finished at the tick after its last character.
void QXGuidDialog::typeCharacter() {
    if (!m_typewriter.isDone()) return m_typewriter.typeCharacter();

    constexpr float kSmall = 0.98f, kLarge = 1.02f;
    m_pWord->stopActions();
    m_lineFinished = true;
    m_pGoTip->setVisible(true);
    Pulse(m_pGoTip, kSmall, kLarge);
}

void QXGuidDialog::onTouchEnded(const engine::Touch&) {
    if (!m_lineFinished || m_lines.empty()) return;
    m_lines.pop_front();
    if (!m_lines.empty()) return showLine();
    // Removal comes after finish(): if that brings on another dialogue at once, the count goes 1,
    // 2, 1 without touching 0, and the hand does not flash up in between.
    finish();
    removeFromParent();
}

void QXGuidDialog::finish() {
    // A delegate replaces the script's own destination; without one, a script not named below just
    // closes.
    if (m_delegate) return m_delegate->onGuidDialogFinished();
    switch (m_script) {
        case kWeekCardScript: return OpenActivityCentre(QXGame::kPeriodCardActivity);
        case kVipTrialOverScript: return OpenActivityCentre(QXGame::kVipActivity);
        case kWelcomeScript: Guider().NextGuidStep(); return QXMainUILayer::CheckGuide();
    }
}
