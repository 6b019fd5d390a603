/*
 * Plays the opening story as a chain of states that a repeating timer steps through. On a tick the
 * code waits for a touch, types one more character, or plays the current state and moves on to the
 * next. Playing most states starts a text and sets actors, house and tip word; once the text is
 * typed, a touch lets the chain go on. Whether a role exists on entry decides which half runs:
 * from GoodJob to CreateRole, or from Goddesses to End. Later states reuse what earlier ones left
 * on the stage.
 */
#include "QXStoryScene.h"

#include <utility>

#include "GameLogicInfo.h"
#include "MusicPlayer.h"
#include "QXFightFailBoy.h"
#include "QXFightGirl.h"
#include "QXGameCreateRole.h"
#include "QXGameGuider.h"
#include "SEnterInfo.h"
#include "ScriptTables.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXStoryScene, "QXStoryScene.ccbi");

namespace {

// Keys under which LineOf and SpeakerOf look up the guide words; they have to match that table, so
// they cannot be renumbered here alone.
enum Script : uint32_t {
    kScriptGoodJob = 1,
    kScriptJobLost = 2,
    kScriptHouseLost = 3,
    kScriptGirlfriendLost = 4,
    kScriptGirlfriend = 5,
    kScriptRival = 6,
    kScriptChild = 7,
    kScriptDespair = 8,
    kScriptGoddesses = 11,
    kScriptVillains = 12,
    kScriptGuide = 13,
    kScriptNewStart = 14,
};

// The values go to GetGuidTip as they stand, starting at 0, so their order has to follow that
// list.
enum TipWord { kTipJobLost, kTipHouseLost, kTipGirlfriendLost, kTipDespair };

/// The places of the three actors.
enum Actor : size_t { kRight, kMiddle, kLeft };

constexpr std::array<uint32_t, 3> kGoddessModels{11304, 20103, 20604};
constexpr std::array<uint32_t, 3> kVillainModels{3, 17, 20};
constexpr uint32_t kGuideModel = 1002;
constexpr uint32_t kNoStars = 0;

constexpr float kTickSeconds = 0.05f;
constexpr engine::Point kAboveScreen{240, 340};
constexpr float kDropSeconds = 0.5f;
constexpr engine::Color kLostColor{128, 128, 128};
constexpr float kBubbleSeconds = 1;
constexpr float kSpeechSeconds = 1.5f;
// Indexed by Actor: the left one appears after 0.1 s, the middle one after 0.6 s, the right one
// after 1.1 s.
constexpr std::array kAppearanceSeconds{1.1f, 0.6f, 0.1f};
constexpr float kChildScale = 0.8f;
constexpr engine::Point kBesideFather{75, 0};
constexpr float kGoTipSmall = 0.95f;
constexpr float kGoTipLarge = 1.05f;

QXGame::MusicPlayer& Music() {
    return QXGame::MusicPlayer::GetSigleton();
}

std::string LineOf(uint32_t script) {
    return GuidWords::getInstance()->getGuidWord(script, 0);
}

uint32_t SpeakerOf(uint32_t script) {
    return GuidWords::getInstance()->getSpeaker(script, 0);
}

bool HasRole() {
    return QXGame::Logic().enter().activeRoleId != 0;
}

// Hiding alone would not do: a delayed show or call still running on the node would take effect
// later.
void Withdraw(engine::Node* node) {
    node->stopActions();
    node->setVisible(false);
    node->setRotation(0);
}

void ComeIn(QXFightGirl* actor) {
    actor->setVisible(true);
    actor->ShowEffect(EFightGirlEffect::Reset, true);
    actor->ShowEffect(EFightGirlEffect::ComeIn, true);
}

}  // namespace

engine::Ref<engine::Scene> QXStoryScene::scene() {
    return LoadScene<QXStoryScene>();
}

void QXStoryScene::bind(engine::Binder& layout) {
    layout.member("m_pBackdrop", m_pBackdrop);
    layout.member("m_pSceneLayer", m_pSceneLayer);
    layout.member("m_pBlackMask", m_pBlackMask);
    layout.members("m_pModel", m_pModels);
    layout.member("m_pLeftFailBoy", m_pLeftFailBoy);
    layout.member("m_pWord", m_pWord);
    layout.member("m_pHouse", m_pHouse);
    layout.member("m_pTipWord", m_pTipWord);
    layout.member("m_pGoTip", m_pGoTip);
}

// The rest positions are read before any state has moved the tip word or the middle actor;
// dropTipWord, bringFamily and _ResetState rely on them.
void QXStoryScene::onLoaded() {
    for (QXFightGirl* actor : m_pModels) actor->SetLeft(actor == m_pModels[kLeft]);
    m_tipWordRest = m_pTipWord->position();
    m_middleActorRest = m_pModels[kMiddle]->position();
    enableTouch(engine::kControlPriority);
}

// A touch during typing changes nothing, as the flag is already false then; it does not skip the
// text.
bool QXStoryScene::onTouchBegan(const engine::Touch&) {
    m_waitingForTouch = false;
    return true;
}

void QXStoryScene::onEnter() {
    m_pSceneLayer->removeChildren();
    _ResetState(EStoryState::Entered);
    Music().ClearGroundMusic();
    // Until _StartShow has picked the first state on the next frame, the state is Entered, for
    // which _OnTime plays nothing.
    NextFrame(m_pSceneLayer, [this] { _StartShow(); });
    every("story", kTickSeconds, [this](float) { _OnTime(); });

    m_pBackdrop->setPicture(HasRole() ? "bg_harbor.png" : "bg_city.png");
}

void QXStoryScene::onExit() {
    m_pSceneLayer->removeChildren();
}

void QXStoryScene::_StartShow() {
    m_state = HasRole() ? EStoryState::Goddesses : EStoryState::GoodJob;
}

// Clears the stage and sets the state to be played next. play calls it after m_state has moved on,
// so it has to pass the successor: ChildStays passes Despair, and passing ChildStays would play
// that state again.
void QXStoryScene::_ResetState(EStoryState state) {
    m_waitingForTouch = false;
    for (QXFightGirl* actor : m_pModels) {
        Withdraw(actor);
        actor->ShowEffect(EFightGirlEffect::ShieldRing, false);
    }
    // Undoes the scale and shift that bringFamily gives the middle actor.
    m_pModels[kMiddle]->setScale(1);
    m_pModels[kMiddle]->setPosition(m_middleActorRest);
    m_pLeftFailBoy->ShowEffect(false);
    for (engine::Node* node : std::initializer_list<engine::Node*>{m_pHouse, m_pTipWord, m_pGoTip}) Withdraw(node);
    m_typewriter.start(m_pWord, {});
    m_state = state;
}

void QXStoryScene::_OnTime() {
    if (m_waitingForTouch) return;
    if (!m_typingDone) return typeCharacter();
    if (m_state == EStoryState::Entered) return;
    // m_state moves on before play runs: GoodJob (1) is played while m_state already holds JobLost
    // (2). The order of the enum is therefore the order of the story, and a state set inside play
    // is not overwritten.
    play(std::exchange(m_state, static_cast<EStoryState>(static_cast<int>(m_state) + 1)));
}

void QXStoryScene::play(EStoryState state) {
    switch (state) {
        case EStoryState::Entered: break;
        case EStoryState::GoodJob:
            _StartShowWord(kScriptGoodJob);
            showHouse("i_zb205.png");
            break;
        case EStoryState::JobLost:
            // onEnter cleared the music, so GoodJob runs without any and the story music sets in
            // with the first loss.
            Music().PlayGroundMusicByType(kMusicStory, true);
            _StartShowWord(kScriptJobLost);
            loseHouse(kTipJobLost);
            break;
        case EStoryState::HouseLost:
            _StartShowWord(kScriptHouseLost);
            // Has to come before loseHouse: it turns the house that JobLost greyed white again, so
            // that the new one can grey in its turn.
            showHouse("i_zb305.png");
            loseHouse(kTipHouseLost);
            break;
        case EStoryState::GirlfriendLost:
            _StartShowWord(kScriptGirlfriendLost);
            playBreakUp();
            break;
        case EStoryState::ChildStays:
            _ResetState(EStoryState::Despair);
            _StartShowWord(kScriptChild);
            // playBreakUp has already given this actor its model and left it hidden.
            m_pModels[kMiddle]->setVisible(true);
            PlaySound(kSoundBaby);
            break;
        case EStoryState::Despair:
            _StartShowWord(kScriptDespair);
            m_pModels[kMiddle]->setVisible(false);
            m_pLeftFailBoy->ShowEffect(true);
            placeTipWord(kTipDespair);
            dropTipWord();
            break;
        case EStoryState::CreateRole:
            Music().PlayGroundMusicByType(kMusicFight, true);
            PushScene(QXGameCreateRole::scene());
            // m_state already stands at Goddesses, which belongs to the half with a role; waiting
            // keeps the next tick from playing it.
            m_waitingForTouch = true;
            break;
        case EStoryState::Goddesses:
            _ResetState(EStoryState::Villains);
            appearInTurn(kGoddessModels);
            _StartShowWord(kScriptGoddesses);
            break;
        case EStoryState::Villains:
            appearInTurn(kVillainModels);
            _StartShowWord(kScriptVillains);
            break;
        case EStoryState::GuideCalls:
            callGuide();
            _StartShowWord(kScriptGuide);
            break;
        case EStoryState::NewStart:
            bringFamily();
            _StartShowWord(kScriptNewStart);
            break;
        case EStoryState::End:
            // m_state now lies one past End, so the timer has to stop before another tick plays
            // it.
            cancel("story");
            QXGame::Screens().replaceScene(QXGame::SceneKind::Main);
            if (Guider().GetCurrentGuidStep() == kGuidStepStory) Guider().NextGuidStep();
            break;
    }
}

// Only prepares the typing: with m_typingDone cleared, the following ticks go to typeCharacter
// until the line is complete.
void QXStoryScene::_StartShowWord(uint32_t script) {
    m_typingDone = false;
    m_typewriter.start(m_pWord, LineOf(script));
    Withdraw(m_pGoTip);
    PlaySound(kSoundTyping);
}

// One character a tick; the text is finished at the tick after its last character.
void QXStoryScene::typeCharacter() {
    if (!m_typewriter.isDone()) return m_typewriter.typeCharacter();
    m_typingDone = m_waitingForTouch = true;
    m_pGoTip->setVisible(true);
    Pulse(m_pGoTip, kGoTipSmall, kGoTipLarge);
}

void QXStoryScene::_SetModelDatas(const Models& models) {
    for (const Actor actor : {kRight, kMiddle, kLeft}) m_pModels[actor]->ChangeGirl(models[actor], kNoStars);
}

// If the picture yields no frame, the house keeps its former one but still becomes white and
// visible.
void QXStoryScene::showHouse(const char* picture) {
    if (const engine::Frame frame = Utility::CreateSpriteFrameFromName(picture)) m_pHouse->setFrame(frame);
    m_pHouse->setColor(engine::kWhite);
    m_pHouse->setVisible(true);
}

void QXStoryScene::placeTipWord(int tip) {
    m_pTipWord->setText(Utility::QXTextData::GetGuidTip(tip));
    m_pTipWord->setPosition(kAboveScreen);
    m_pTipWord->setVisible(true);
}

void QXStoryScene::dropTipWord() {
    m_pTipWord->run(act::bounceOut(act::moveTo(kDropSeconds, m_tipWordRest)));
}

/// The building greys as the word lands.
void QXStoryScene::loseHouse(int tip) {
    placeTipWord(tip);
    dropTipWord();
    // Waits 0.25 s and tints for 0.25 s, so the grey is complete when the 0.5 s drop ends.
    m_pHouse->run(act::sequence({act::delay(kDropSeconds / 2), act::tintTo(kDropSeconds / 2, kLostColor)}));
}

// One sequence on the girlfriend times the scene: her line, the rival's after 1.5 s, and after 3 s
// both vanish and the tip word drops. If a touch comes earlier, ChildStays withdraws her, which
// stops the rest.
void QXStoryScene::playBreakUp() {
    QXFightGirl* girlfriend = m_pModels[kRight];
    QXFightGirl* rival = m_pModels[kLeft];
    placeTipWord(kTipGirlfriendLost);
    _SetModelDatas({SpeakerOf(kScriptGirlfriend), SpeakerOf(kScriptChild), SpeakerOf(kScriptRival)});
    m_pHouse->setVisible(false);
    SetVisible({girlfriend, rival}, true);

    const auto says = [](QXFightGirl* actor, Script script) {
        return act::sequence(
            {act::call([=] { actor->SayWord(LineOf(script), kBubbleSeconds); }), act::delay(kSpeechSeconds)});
    };
    const auto leave = act::call([=, this] {
        SetVisible({girlfriend, rival}, false);
        dropTipWord();
    });
    girlfriend->run(act::sequence({says(girlfriend, kScriptGirlfriend), says(rival, kScriptRival), leave}));
}

void QXStoryScene::appearInTurn(const Models& models) {
    _SetModelDatas(models);
    for (const Actor actor : {kRight, kMiddle, kLeft}) {
        // Also stops a show still pending from the former group.
        Withdraw(m_pModels[actor]);
        m_pModels[actor]->run(act::sequence({act::delay(kAppearanceSeconds[actor]), act::show()}));
    }
}

// Gives all three actors their models but brings in the left one alone; bringFamily shows the
// other two and so has to come later.
void QXStoryScene::callGuide() {
    _SetModelDatas({PlayerModel(), SpeakerOf(kScriptChild), kGuideModel});
    for (QXFightGirl* actor : m_pModels) Withdraw(actor);
    ComeIn(m_pModels[kLeft]);
}

void QXStoryScene::bringFamily() {
    m_pModels[kMiddle]->setScale(kChildScale);
    m_pModels[kMiddle]->setPosition(m_middleActorRest + kBesideFather);
    ComeIn(m_pModels[kMiddle]);
    ComeIn(m_pModels[kRight]);
}
