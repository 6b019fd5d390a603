/*
 * Runs role creation in two steps on one scene, first the choice of a type and then the name.
 * onEnter loads the name table and shows the first step, and onSelectType moves on to the second.
 * onCreate checks the name and sends the request through the entry stage, and OnWaitingEnd tells
 * that stage of success and closes the scene.
 */
#include "QXGameCreateRole.h"

#include "EnterGameStage.h"
#include "GameInfoCenter.h"
#include "KXMainGameStage.h"
#include "MusicPlayer.h"
#include "NameInput.h"
#include "QXMainModelUI.h"
#include "QXTextInputUI.h"
#include "RoleTables.h"
#include "ScriptTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGameCreateRole, "QXGameCreateRole.ccbi");

namespace {

// Marks the wait for the creation reply, so that OnWaitingEnd can tell it from others.
constexpr int kWaitCreateRole = 730;

/// One pair a type: its model and its motto.
constexpr uint32_t kScriptTypes = 9;
constexpr uint32_t kScriptNamePrompt = 10;
/// Rows of the avatar table.
constexpr std::array<int, QXGameCreateRole::kTypeCount> kUserTypes{13, 32, 14};

constexpr float kStepAsideSeconds = 0.5f;

/// Null, and logged, if the game is not being entered.
QXGame::EnterGameStage* EntryStage() {
    const auto& stages = KXAppFrameWork::MainGameStage::GetSigleton();
    // The cast gives null when the current stage is of another kind, so callers must test the
    // result.
    auto* stage = dynamic_cast<QXGame::EnterGameStage*>(stages.GetStage(stages.GetCurrentStage()));
    ENGINE_CHECK(stage);
    return stage;
}

void ShowType(QXMainModelUI* model, uint32_t type) {
    model->SetModel(GuidWords::getInstance()->getSpeaker(kScriptTypes, type));
}

}  // namespace

engine::Ref<engine::Scene> QXGameCreateRole::scene() {
    return LoadScene<QXGameCreateRole>();
}

void QXGameCreateRole::bind(engine::Binder& layout) {
    layout.member("m_pRoleLayer", m_pRoleLayer);
    layout.members("m_pRoleModel", m_pRoleModels);
    layout.members("m_pRoleWord", m_pRoleWords);
    layout.member("m_pNameLayer", m_pNameLayer);
    layout.member("m_pNameModel", m_pNameModel);
    layout.member("m_pName", m_pName);
    layout.member("m_pNameWord", m_pNameWord);
    layout.member("m_pGou", m_pGou);
    layout.handler("onSelectType", &QXGameCreateRole::onSelectType);
    layout.handler("onRandom", &QXGameCreateRole::onRandom);
    layout.handler("onSkipGuid", &QXGameCreateRole::onSkipGuid);
    layout.handler("onCreate", &QXGameCreateRole::onCreate);
}

void QXGameCreateRole::onLoaded() {
    // Taken before anything moves the model, because onSelectType places it elsewhere and needs
    // this point to slide it back.
    m_nameModelRest = m_pNameModel->position();
}

void QXGameCreateRole::onEnter() {
    // Must come before onRandom, which draws a name from this table. onExit releases it again.
    QXGame::Center().LoadRoleNameTable();
    onRandom();
    PrepareNameInput(*m_pName, this);
    // Off until a type is chosen, because the name layer is hidden till then; onSelectType turns
    // it on.
    m_pName->setTouchEnabled(false);
    setSkipTutorial(false);

    m_pRoleLayer->setVisible(true);
    m_pNameLayer->setVisible(false);
    const GuidWords* scripts = GuidWords::getInstance();
    m_pNameWord->setText(scripts->getGuidWord(kScriptNamePrompt, 0));
    for (uint32_t type = 0; type < kTypeCount; ++type) {
        ShowType(m_pRoleModels[type], type);
        m_pRoleWords[type]->setText(scripts->getGuidWord(kScriptTypes, type));
    }
}

void QXGameCreateRole::onExit() {
    QXGame::Center().ReleaseRoleNameTable();
}

void QXGameCreateRole::onSelectType(engine::Button* sender) {
    // Tags 1 to 3 become 0 to 2. A tag of 0 wraps round to the largest unsigned value, so the
    // single comparison below rejects it too.
    const auto type = static_cast<uint32_t>(sender->tag() - 1);
    if (!ENGINE_CHECK(type < kTypeCount)) return;
    m_chosenType = type;
    m_pRoleLayer->setVisible(false);
    m_pNameLayer->setVisible(true);

    // The model starts where the chosen one stood and glides to its resting place in half a
    // second, so the man picked seems to step aside.
    m_pNameModel->setPosition(m_pRoleModels[type]->position());
    // Ends a slide still under way, which would otherwise pull against the new one.
    m_pNameModel->stopActions();
    m_pNameModel->run(act::moveTo(kStepAsideSeconds, m_nameModelRest));
    ShowType(m_pNameModel, type);
    PlaySound(kSoundReward);
    m_pName->setTouchEnabled(true);
}

void QXGameCreateRole::onRandom() {
    m_pName->setString(QXRoleNameTable::getInstance()->getName());
}

void QXGameCreateRole::setSkipTutorial(bool skip) {
    m_skipTutorial = skip;
    m_pGou->setVisible(skip);
}

void QXGameCreateRole::onCreate() {
    const std::string name = m_pName->getString();
    // A fault is the number of the text that explains it. Nothing is sent then, and the player can
    // correct the name.
    if (const std::optional<int> fault = FaultOfName(name)) return QXErrorPopUI::showErrorPop(Text2(*fault));
    // The server gets the row of the avatar table and not the index, so the second type is sent as
    // 32.
    if (QXGame::EnterGameStage* stage = EntryStage())
        AwaitReply(stage->SendCreateRoleRequest(kUserTypes[m_chosenType], name), this, kWaitCreateRole);
}

void QXGameCreateRole::OnWaitingEnd(int waitId) {
    // A result other than 0 leaves the screen as it is, so the player can try again.
    if (waitId != kWaitCreateRole || QXWaitingDialog::Result() != 0) return;
    QXGame::EnterGameStage* stage = EntryStage();
    if (!stage) return;
    // The stage is told whether to run the tutorial, the opposite of the flag kept here.
    stage->onCreateRoleOK(!m_skipTutorial);
    // Comes last, after the members have been read, because leaving the scene may destroy this
    // object.
    engine::director().popScene();
}
