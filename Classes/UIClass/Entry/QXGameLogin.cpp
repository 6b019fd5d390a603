/*
 * Takes the player from account sign-in to the entry into a game server. Each time the screen is
 * entered it schedules a login attempt, and the account centre answers through OnLoginEnd. A frame
 * later the login stage is started with one of the known addresses, or the address list is first
 * fetched over HTTP. When the waiting dialog of that chain ends, OnWaitingEnd reads the answer
 * from the shared SEnterInfo and shows a server. onLogin then records the chosen server there,
 * sets the EnterGame stage and pops the scene.
 */
#include "QXGameLogin.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "GameInfoCenter.h"
#include "KXMainGameStage.h"
#include "KeyValueText.h"
#include "MusicPlayer.h"
#include "QXDirector.h"
#include "QXServerSelectCell.h"
#include "QXUserAnalytics.h"
#include "SEnterInfo.h"
#include "Toolkit.h"
#include "engine/Http.h"

REGISTER_CLASS(QXGameLogin, "QXGameLogin.ccbi");

using KXAppFrameWork::MainGameStage;
using KXAppFrameWork::StageId;
using QXGame::Center;

namespace {

constexpr auto kLoginFailed = Utility::ELoginErrorType::LoginServerFailed;

constexpr int kTextLoginRefused = 304;
constexpr int kTextClientTooOld = 310;
constexpr int kTextNameTaken = 398;

constexpr int kServerPitch = 30;
constexpr float kFoldedListScale = 0.1f;
constexpr float kUnfoldSeconds = 0.5f;
constexpr float kEyesOpenSeconds = 2;
constexpr float kEyesShutSeconds = 0.1f;
constexpr float kStartButtonLarge = 1.1f;
constexpr float kStartButtonSmall = 0.9f;

QXUserAccountCenter& Account() {
    return QXUserAccountCenter::GetSigleton();
}

QXGame::SEnterInfo& Enter() {
    return QXGame::Logic().enter();
}

bool IsNewerClientOut() {
    return Center().platform.codeVersion < Enter().announcedCodeVersion;
}

}  // namespace

engine::Ref<engine::Scene> QXGameLogin::scene() {
    return LoadScene<QXGameLogin>();
}

void QXGameLogin::bind(engine::Binder& layout) {
    layout.member("m_pEye", m_pEye);
    layout.member("m_pMuGeDao", m_pMuGeDao);
    layout.member("m_pGoGameLayer", m_pGoGameLayer);
    layout.member("m_pStartButton", m_pStartButton);
    layout.member("m_pSelectServer", m_pSelectServer);
    layout.member("m_pQQ", m_pQQ);
    layout.member("m_pCurrentServer", m_pCurrentServer);
    layout.member("m_pUserName", m_pUserName);
    layout.member("m_pServerListLayer", m_pServerListLayer);
    layout.member("m_pServerList", m_pServerList);
    layout.handler("onLogin", &QXGameLogin::onLogin);
    layout.handler("onChangeUser", &QXGameLogin::onChangeUser);
    layout.handler("onSelectServer", &QXGameLogin::onSelectServer);
}

void QXGameLogin::onLoaded() {
    // The sprite is the shut eyes: hidden for 2 seconds while the eyes are open, then shown for
    // 0.1 second as a blink.
    m_pEye->run(act::forever(
        act::sequence({act::hide(), act::delay(kEyesOpenSeconds), act::show(), act::delay(kEyesShutSeconds)})));
    m_pSelectServer->setOpacity(0);
    showStartPanel();
}

void QXGameLogin::onEnter() {
    QXUserAnalytics::GetSigleton().StaticClick("loginStep");
    Center().LoadConfigData();
    QXGame::MusicPlayer::GetSigleton().PlayGroundMusicByType(kMusicMain, true);
    showStartPanel();
    // Has to be in place before the login attempt of the next frame, whose result comes back
    // through this delegate.
    Account().SetDelegate(this);

    m_pStartButton->stopActions();
    m_pUserName->stopActions();
    // Keeps the buttons dead until _TryLogin has run for this entry.
    m_loginTried = false;
    NextFrame(m_pUserName, [this] { _TryLogin(); });
    m_pQQ->setText(Center().platform.connection.back());
}

// The account centre must not go on calling a screen that has left the stage.
void QXGameLogin::onExit() {
    Account().SetDelegate(nullptr);
}

void QXGameLogin::_TryLogin() {
    // The update check does not hold up the login, which is tried either way.
    if (IsNewerClientOut()) Account().CheckSoftUpdate();
    if (!Account().TryAutoLogin()) Account().ShowLogin();
    m_loginTried = true;
}

void QXGameLogin::OnLoginEnd(const std::string& id, const std::string& token) {
    Enter().accountName = id;
    // An empty id means no login. The token is then left alone, and onLoginEndDelay merely shows
    // the account's name.
    if (!id.empty()) {
        ENGINE_CHECK(token.size() <= sizeof(AccountText));
        Enter().channelToken = token.substr(0, sizeof(AccountText));
    }
    // The stage must not change inside the account centre's call.
    NextFrame(m_pQQ, [this] { onLoginEndDelay(); });
}

void QXGameLogin::onLoginEndDelay() {
    QXGame::SEnterInfo& enter = Enter();
    if (enter.accountName.empty()) return m_pUserName->setText(Account().GetName());

    const std::vector<std::string>& addresses = Center().loginServers;
    // One address is drawn at random from the list. An empty list and an empty entry both lead to
    // a fresh request for the list, which comes back to this method.
    const std::string address = addresses.empty() ? "" : addresses[lrand48() % addresses.size()];
    if (address.empty()) return RequestLoginList();

    enter.loginServer = address;
    // Results of an earlier attempt must go before the stage starts, because OnWaitingEnd and
    // onLogin take a non-empty server list as a successful answer.
    enter.servers.clear();
    enter.loginWord = QXGame::LoginWord::Idle;
    // By way of the idle stage, so that the login stage starts afresh even if it is the current one.
    MainGameStage::GetSigleton().SetCurrentStage(StageId::Empty);
    MainGameStage::GetSigleton().SetNextStage(StageId::LoginServer);
    QXWaitingDialog::ShowDialog(true, this, kWaitLoginChain);
}

void QXGameLogin::RequestLoginList() {
    const std::optional<std::string> url = QXDirector::UpdateUrl();
    if (!url) return QXGame::ProcessError(kLoginFailed);

    engine::HttpRequest request;
    request.url = *url;
    // The reply can arrive after the screen has gone, and the callback captures this, hence the
    // whileAlive wrapper.
    request.onDone = engine::whileAlive(this, [this](const auto& response) { _onLoginListCallBack(response); });
    engine::http().send(std::move(request));
    QXWaitingDialog::ShowDialog(true);
}

void QXGameLogin::_onLoginListCallBack(const engine::HttpResponse& response) {
    // Closed before the outcome is known, so that no return path leaves it open and
    // onLoginEndDelay can show its own.
    QXWaitingDialog::ShowDialog(false);
    if (!response.succeeded) return QXGame::ProcessError(kLoginFailed);

    engine::logInfo("htpp res2:%s", response.body.c_str());
    std::vector<std::string>& addresses = Center().loginServers;
    // A reply without a login_server entry leaves the earlier addresses in use.
    if (const std::string listed = Utility::ParseKeyValues(response.body)["login_server"]; !listed.empty())
        addresses = Utility::SplitFields(listed, ',');
    // Also true for an empty list. Without this test, a list with no usable address would send
    // onLoginEndDelay and RequestLoginList round in circles.
    if (std::ranges::all_of(addresses, &std::string::empty)) return QXGame::ProcessError(kLoginFailed);
    onLoginEndDelay();
}

void QXGameLogin::OnWaitingEnd(int waitId) {
    // Only the login chain's dialog matters here; the one shown during the HTTP request has no
    // such id.
    if (waitId != kWaitLoginChain) return;
    if (const uint32_t answer = Enter().loginType; answer != QXGame::kLoginAccepted) {
        Account().ShowLogin();
        return QXErrorPopUI::showErrorPop(
            Text2(answer == QXGame::kLoginNameTaken ? kTextNameTaken : kTextLoginRefused));
    }

    if (!Enter().servers.empty()) {
        m_pStartButton->stopActions();
        Pulse(m_pStartButton, kStartButtonLarge, kStartButtonSmall);
    }
    showCurrentInfo();

    // The exchange clears the flag, so a reconnect enters the game by itself only once. It also
    // takes the place of the notice.
    if (std::exchange(QXGame::Hints().reconnecting, false))
        onLogin();
    else if (!IsNewerClientOut() && !Center().noticeText.empty())
        QXYesNoDialog::ShowDialog(nullptr, 0, std::exchange(Center().noticeText, ""));
}

bool QXGameLogin::takesButtons() const {
    return m_loginTried && !Account().IsLoginShowing();
}

void QXGameLogin::onLogin() {
    if (!takesButtons()) return;
    if (!Account().IsAccountLogin()) return Account().ShowLogin();

    QXGame::SEnterInfo& enter = Enter();
    // Being signed in with the account is not enough: the login server must also have sent its
    // list.
    if (enter.servers.empty() || enter.accountName.empty()) {
        QXErrorPopUI::showErrorPop(Utility::QXTextData::GetErrorTip(static_cast<unsigned>(kLoginFailed)));
        return Account().ShowLogin();
    }

    // The server on display may be missing from the present list. showCurrentInfo then picks
    // another and stores its id, so the lookup has to be made again afterwards.
    if (enter.GetServerIndexByID(m_shownServerId) == enter.kNoServer) showCurrentInfo();
    enter.selectedServerIndex = enter.GetServerIndexByID(m_shownServerId);
    // A client too old for this server stays on the login screen and is sent to the update check.
    if (enter.servers[enter.selectedServerIndex].min_code_version > Center().platform.codeVersion) {
        QXYesNoDialog::ShowDialog(nullptr, 0, Text2(kTextClientTooOld));
        return Account().CheckSoftUpdate();
    }
    MainGameStage::GetSigleton().SetNextStage(StageId::EnterGame);
    engine::director().popScene();
}

void QXGameLogin::onChangeUser() {
    if (takesButtons()) Account().ShowLogin();
}

void QXGameLogin::onSelectServer() {
    if (!takesButtons() || !Account().IsAccountLogin() || Enter().servers.empty()) return;

    m_pGoGameLayer->setVisible(false);
    m_pServerListLayer->stopActions();
    m_pServerListLayer->setVisible(true);
    m_pServerListLayer->setScaleY(kFoldedListScale);
    m_pServerListLayer->run(act::sineOut(act::scaleTo(kUnfoldSeconds, 1)));

    std::vector<uint32_t> newestFirst;
    // A copy, since a packed record's member may lie at any address.
    for (const online_info& server : Enter().servers)
        newestFirst.insert(newestFirst.begin(), static_cast<uint32_t>(server.server_id));
    const auto makeCell = [](uint32_t id) {
        const auto cell = QXServerSelectCell::CreateCell(id);
        if (cell) cell->SetSelected(id == Enter().lastServerId);
        return cell;
    };
    m_pServerList->setTouchEnabled(true);
    m_pServerList->Show(std::move(newestFirst), {kServerPitch}, makeCell, [this](uint32_t id) { chooseServer(id); });
}

void QXGameLogin::chooseServer(uint32_t serverId) {
    // Written before the panel is refreshed, since showCurrentInfo asks SEnterInfo for the server
    // to show.
    Enter().lastServerId = serverId;
    showStartPanel();
    showCurrentInfo();
}

// Undoes what onSelectServer set up: it stops an unfolding still under way, hides the list and
// turns off its touch input.
void QXGameLogin::showStartPanel() {
    m_pGoGameLayer->setVisible(true);
    m_pServerListLayer->stopActions();
    m_pServerListLayer->setVisible(false);
    m_pServerList->setTouchEnabled(false);
}

void QXGameLogin::showCurrentInfo() {
    m_pUserName->setText(Account().GetName());
    // Asked once and stored, so that the label and onLogin work with the same server.
    m_shownServerId = Enter().GetDefaultLoginServerID();
    m_pCurrentServer->SetInfo(m_shownServerId, true);
}
