/*
 * Runs the tyrant event's page from two answers of the server. Entering the page asks for the
 * event's state and, once that has come, for the briefs of the tyrants; OnWaitingEnd links the
 * two, then draws the page and starts a countdown of one tick a second. When the countdown stands
 * at zero it asks again, unless m_requestPending is up. The event data lives in Logic().tyrant(),
 * which the battle scene shares, so the page itself keeps little more than the flag.
 */
#include "QXActivityBeatRich.h"

#include "ActivityTables.h"
#include "FightTables.h"
#include "Format.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXBeatRichData.h"
#include "QXBeatRichScene.h"
#include "QXLabelTTF.h"
#include "Role.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXActivityBeatRich, "QXActivityBeatRich.ccbi");

using namespace QXGame;

namespace {

constexpr const char* kTimer = "countdown";
constexpr int kWaitState = 1011, kWaitBriefs = 108;
constexpr int kTextUntilTheEnd = 176, kTextUntilTheOpening = 177;
constexpr int kTextNotOpen = 181, kTextNoneLeft = 350;
// StatePicture indexes these by state: 0, 1 and 2 in this order.
constexpr const char* kStatePictures[] = {"BeatRicher.plist:brWeiTiaoZhan.png", "BeatRicher.plist:brTiaoZhanZhong.png",
                                          "BeatRicher.plist:brYiTiaoZhan.png"};

QXBeatRichData& Tyrant() {
    return Logic().tyrant();
}

}  // namespace

engine::Ref<QXActivityBeatRich> QXActivityBeatRich::CreateLayer() {
    return LoadLayout<QXActivityBeatRich>();
}

// The current tyrant is under challenge, those before it are done and those after it are still to
// come: with current at 1, indices 0, 1 and 2 give states 2, 1 and 0. A current of 3 or more names
// no tyrant, so open decides for the three alike: done during the event, not yet challenged
// outside it.
const char* QXActivityBeatRich::StatePicture(int index, int current, bool open) {
    int state = 0;
    if (index == current)
        state = 1;
    else if (current >= kTyrants)
        state = open ? 2 : 0;
    else
        state = index < current ? 2 : 0;
    return kStatePictures[state];
}

void QXActivityBeatRich::bind(engine::Binder& layout) {
    layout.member("m_pTimer", m_pTimer);
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pTip", m_pTip);
    layout.member("m_pGoButton", m_pGoButton);
    layout.members("m_pModel", m_pModels);
    layout.members("m_pState", m_pStates);
    layout.handler("onGo", &QXActivityBeatRich::onGo);
    layout.handler("onRule", &QXActivityBeatRich::onRule);
}

void QXActivityBeatRich::onLoaded() {
    for (QXMainModelUI* model : m_pModels) {
        model->SetClickable(true);
        model->SetDelegate(this);
    }
}

void QXActivityBeatRich::onEnter() {
    m_requestPending = true;
    NextFrame(m_pGoButton, [this] { DelayRequest(); });
}

void QXActivityBeatRich::onExit() {
    cancel(kTimer);
}

/// The flag stays up when the request did not go out, so that the countdown does not ask again.
void QXActivityBeatRich::DelayRequest() {
    if (AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::TyrantActivity), this,
                   [this](int result) { OnWaitingEnd(kWaitState, result); }))
        m_requestPending = true;
    else if (!hasTimer(kTimer))
        _setInfo();  // unconnected, what is known of the day
}

void QXActivityBeatRich::OnWaitingEnd(int waitId, int result) {
    // Lowered for the answer that came and raised again if the follow-up goes out; a failed answer
    // leaves it down, so a countdown at zero may ask once more.
    m_requestPending = false;
    if (result != ResultCode::Success) return;
    if (waitId == kWaitState) {
        if (AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::TyrantBriefs), this,
                       [this](int briefs) { OnWaitingEnd(kWaitBriefs, briefs); }))
            m_requestPending = true;
        return;
    }
    _setInfo();
    every(kTimer, 1, [this](float) { _onTimeUpdate(); });
}

void QXActivityBeatRich::_setInfo() {
    m_pTip->setText(Text2(Tyrant().running ? kTextUntilTheEnd : kTextUntilTheOpening));
    m_pTimer->setText(Role::getTimeStr(Tyrant().countdown.seconds, true));
    for (int i = 0; i < kTyrants; ++i) {
        // The same i means two things: the model drawn here belongs to tyrant 2 - i, the state
        // picture below to tyrant i. After three rounds both rows are complete.
        _setModel(i);
        m_pStates[i]->setFrame(
            Utility::CreateSpriteFrameFromName(StatePicture(i, Tyrant().tyrantIndex, Tyrant().running)));
    }
}

/// Record a is tyrant 2 - a, whose model is the (3 - a)th.
void QXActivityBeatRich::_setModel(int record) {
    const opponent_brief_info& brief = Tyrant().briefs.tyrants[record];
    QXMainModelUI* model = m_pModels[kTyrants - 1 - record];
    // A role id of 0 means that no player holds the place, and the monster from the tables stands
    // in.
    if (brief.role_id != 0) {
        uint32_t modelId = 0;
        std::string body, head;
        Role::getPlayerShowImage(brief.user_type, modelId, body, head);
        model->SetModel(modelId, body);
        model->SetModelState(EMainModelState::Normal);
        return;
    }
    TyrantInfo tyrant;
    QXFightTyrantTable::getInstance()->getTyrantInfo(static_cast<TyrantTypeEnum>(kTyrants - 1 - record), tyrant);
    const NPCShowRecord* show = QXMonsterShowTable::getInstance()->getData(tyrant.showId);
    if (!show) return engine::logError("QXActivityBeatRich: no monster %u", tyrant.showId);
    model->SetModel(show->modelId);
}

void QXActivityBeatRich::_onTimeUpdate() {
    Tyrant().UpdateTime();
    m_pTimer->setText(Role::getTimeStr(Tyrant().countdown.seconds, true));
    // Without the flag, a countdown that stays at zero would send a request at each tick.
    if (Tyrant().countdown.seconds == 0 && !m_requestPending) DelayRequest();
}

void QXActivityBeatRich::onGo() {
    // Tested first, so a closed event gives its own message even when no tyrant is left.
    if (!Tyrant().running) return QXErrorPopUI::showErrorPop(Text2(kTextNotOpen));
    if (Tyrant().tyrantIndex >= QXBeatRichData::kNoTyrant) return QXErrorPopUI::showErrorPop(Text2(kTextNoneLeft));
    PushScene(QXBeatRichScene::scene());
}

void QXActivityBeatRich::onRule() {
    QXYesNoDialog::ShowDialog(nullptr, 0, QXBeatRichScene::RuleText());
}

std::string QXActivityBeatRich::tyrantName(int index) const {
    const opponent_brief_info* brief = Tyrant().GetTyrantBrief(static_cast<uint32_t>(index));
    // A player's own name comes first, then the monster's, and an empty name if the monster is
    // missing from its table.
    if (brief && brief->role_id != 0) return brief->name.str();
    TyrantInfo tyrant;
    QXFightTyrantTable::getInstance()->getTyrantInfo(static_cast<TyrantTypeEnum>(index), tyrant);
    const NPCShowRecord* show = QXMonsterShowTable::getInstance()->getData(tyrant.showId);
    return show ? show->name : std::string();
}

void QXActivityBeatRich::OnModelClicked(QXMainModelUI* model) {
    const int index = model->tag();
    TyrantInfo tyrant;
    if (QXFightTyrantTable::getInstance()->getTyrantInfo(static_cast<TyrantTypeEnum>(index), tyrant) != 0) return;
    QXYesNoDialog::ShowDialog(nullptr, 0, Utility::Format(tyrant.description, tyrantName(index)));
}
