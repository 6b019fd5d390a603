/*
 * Walks the login chain one awaited answer at a time. Each request sets the login word to pending,
 * and Update calls OnAnswer once the word is done, where the current step picks the next move. An
 * account with roles goes on to use the first one; an account without any waits for the
 * create-role screen. Both paths meet at the listing, followed by the cards, the tutorial data and
 * the first scene.
 */
#include "EnterGameStage.h"

#include <utility>

#include "ActivityData.h"
#include "ChatData.h"
#include "EmailData.h"
#include "GameInfoCenter.h"
#include "NetWorker.h"
#include "QXShopData.h"
#include "QXUIWrapper.h"
#include "QXUserAnalytics.h"
#include "Role.h"
#include "SEnterInfo.h"

namespace QXGame {

namespace {

/// Percent of the splash screen's bar.
enum Progress {
    // The bar runs 0, 10, 20, 40, 80, 100; while a role is being created it rests at 20.
    kStarted = 0,
    kSessionChecked = 10,
    kRolesListed = 20,
    kCardsListed = 40,
    kCardsComing = 80,
    kComplete = 100
};

void ShowProgress(Progress percent) {
    if (UI().splash) UI().splash->setProgress(percent);
}

}  // namespace

void EnterGameStage::OnEnter() {
    m_step = Step::SessionCheck;
    m_storyShown = false;
    if (m_enter->loginWord != LoginWord::Idle) return Fail();
    // A failed Await has already reset the game state, so progress is shown only after a request
    // that went out.
    if (Await(NetWorker::RequestSessionCheck(m_enter->selectedServerIndex))) ShowProgress(kStarted);
}

// Stays on this stage until Entered, which is set only after the first scene was opened.
KXAppFrameWork::StageId EnterGameStage::GetSwitchState() {
    return m_step == Step::Entered ? KXAppFrameWork::StageId::Empty : KXAppFrameWork::StageId::EnterGame;
}

void EnterGameStage::Update(float, float) {
    // Fail resets the game state, so nothing below may run after it.
    if (m_enter->loginFailed() || m_enter->accountId == 0) return Fail();

    if (m_step == Step::RoleCreated) {
        StartNewRole();
    } else if (m_step == Step::Cards) {
        // Entry goes on while the later batches are still arriving.
        if (m_enter->cardFetch != CardFetchWord::NothingStarted) return;
        // The word is still Done from the listing. Await turns it pending again; otherwise the
        // next frame would take the tutorial as answered.
        ShowProgress(kCardsComing);
        m_step = Step::Tutorial;
        Await(NetWorker::SendSingleRequestCMD(Cmd::GetGuidData));
    } else if (m_enter->loginWord == LoginWord::Done) {
        OnAnswer();
    }
}

void EnterGameStage::OnAnswer() {
    switch (m_step) {
        case Step::SessionCheck:
            m_step = Step::RoleList;
            if (Await(NetWorker::RequestUserRoleList())) ShowProgress(kSessionChecked);
            break;
        case Step::RoleList: ChooseRole(); break;
        case Step::UseRole: ResumeRole(); break;
        case Step::Listing:
            ShowProgress(kCardsListed);
            m_step = Step::Cards;
            // Update leaves the Cards step only once this word reads NothingStarted, so it must be
            // moved off that value here.
            m_enter->cardFetch = CardFetchWord::Ready;
            break;
        case Step::Tutorial:
            ShowProgress(kComplete);
            AskForFirstStates();
            OpenFirstScene();
            m_step = Step::Entered;
            break;
        default: break;
    }
}

void EnterGameStage::ChooseRole() {
    ShowProgress(kRolesListed);
    if (!m_enter->roles.empty()) {
        m_step = Step::UseRole;
        Await(NetWorker::RequestUseRole(0));
        return;
    }
    QXUserAnalytics::GetSigleton().StaticClick("creatRole");
    m_step = Step::RoleCreation;
    // Takes the word off Done, as the role list has been dealt with and the player now needs time
    // to create a role.
    m_enter->loginWord = LoginWord::Pending;
    m_enter->activeRoleId = 0;
    Screens().pushScene(SceneKind::Story);
    // Remembered so that OpenFirstScene does not push the story a second time.
    m_storyShown = true;
}

RequestResult EnterGameStage::SendCreateRoleRequest(int head, const std::string& name) {
    create_role_info role;
    role.user_type = static_cast<uint16_t>(head);
    role.name.assign(name);
    // The record names the first server of the list; the server goes by the header's id.
    const RequestResult request = NetWorker::RequestCreateRole(role, 0);
    Await(request);
    return request;
}

void EnterGameStage::onCreateRoleOK(bool startTutorial) {
    // A call in another step is ignored, so a repeated one cannot restart the chain. Otherwise
    // only the step changes here, and the next Update starts the role.
    if (m_step != Step::RoleCreation) return;
    m_step = Step::RoleCreated;
    m_startTutorial = startTutorial;
}

void EnterGameStage::StartNewRole() {
    m_enter->inGame = true;
    Center().chat().tickerOn = true;
    NetWorker::SetGuidStep(m_startTutorial ? GuideProgress::kOpeningStory : GuideProgress::kNotRunning);
    AwaitListing();
}

void EnterGameStage::ResumeRole() {
    m_enter->inGame = true;
    Center().LoadAllData();
    Center().chat().tickerOn = true;
    Role::getInstance()->UpdateUserLevel(0);
    AwaitListing();
}

/// The server sends the listing unasked, right behind the role. One message is handled a frame, so this is in time.
void EnterGameStage::AwaitListing() {
    m_step = Step::Listing;
    // No request is sent here, so the word is set by hand; left at Done, it would pass for the
    // arrival of the listing.
    m_enter->loginWord = LoginWord::Pending;
    Center().SaveRoleData();
    Center().SaveConfigData();
}

void EnterGameStage::AskForFirstStates() {
    Logic().shop().refreshPending = true;
    Logic().shop().goodsAwaited = false;  // a wait from before the line dropped has ended with it
    for (const Cmd command : {Cmd::ServerTime, Cmd::MyHydrangea, Cmd::ShopInfo, Cmd::WeekFestival, Cmd::ActivityState})
        NetWorker::SendSingleRequestCMD(command);
    Logic().activity().interactive = false;
    QXUserAnalytics::GetSigleton().StaticClick("gameStep");
    Logic().mail().RequestMails();
    Logic().activity().CheckActivityPopState();
}

void EnterGameStage::OpenFirstScene() {
    const bool story = Logic().guide.step == GuideProgress::kOpeningStory;
    // The exchange reads the old flag and sets it. After role creation it was true, so the story
    // is not pushed again; a resumed role still at the opening story finds false and gets its
    // scene. Outside the story the flag is not touched.
    if (story && std::exchange(m_storyShown, true)) return;

    // The splash must stay at the root of the scene stack, for a relogin to return to.
    const SceneKind scene = story ? SceneKind::Story : SceneKind::Main;
    if (UI().splash)
        Screens().pushScene(scene);
    else
        Screens().replaceScene(scene);
}

}  // namespace QXGame
