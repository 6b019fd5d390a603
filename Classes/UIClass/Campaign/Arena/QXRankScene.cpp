/*
 * Runs the arena screen on the shared arena data: it asks for opponents, fills the figures, the
 * player's own line and the records, and sends challenges and purchases. Replies to all three
 * requests go through OnWaitingEnd, where the wait number tells which request was answered and so
 * what is redrawn or started. A granted fight sets m_fightStarted, and the next onEnter then shows
 * the outcome from the data at hand instead of asking for opponents first.
 */
#include "QXRankScene.h"

#include "ArenaRecords.h"
#include "ChatData.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "NetArena.h"
#include "OwnRole.h"
#include "QXCostLabel.h"
#include "QXFightScene.h"
#include "QXLabelTTF.h"
#include "QXRankMessageCell.h"
#include "QXShopData.h"
#include "QXUserAnalytics.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRankScene, "QXRankScene.ccbi");

using namespace QXGame;

namespace {

constexpr const char* kPage = "rankScene";
constexpr int kTextNotRanked = 199;
constexpr int kTextNoChallengesLeft = 200;
constexpr int kTextShortOfDiamonds = 55;

constexpr int kWaitOpponents = 602, kWaitFight = 603, kWaitPurchase = 625;
constexpr uint32_t kExtraChallengeGoods = 10001;
constexpr uint8_t kChallengesBought = 5;
constexpr int kRecordPitch = 20;
constexpr float kOutcomeDelay = 0.1f;

QXRankData& Arena() {
    return Logic().rank();
}

uint8_t ChallengesLeft() {
    return Player().getFreeNum(FreeNumTypeEnum::ArenaChallenge);
}

// The pack's price, not that of one challenge: at 20 diamonds each, five cost 100. The label, the
// check in onBuy and the request share kChallengesBought, so the size of the pack is changed in
// one place.
uint32_t PriceOfChallenges() {
    return kChallengesBought * Logic().shop().GetSalePrice(kExtraChallengeGoods);
}

std::string PlaceText(uint16_t place) {
    return place == 0 ? Text2(kTextNotRanked) : std::to_string(place);
}

}  // namespace

engine::Ref<engine::Scene> QXRankScene::scene() {
    return LoadScene<QXRankScene>();
}

void QXRankScene::bind(engine::Binder& layout) {
    layout.member("m_pMyName", m_pMyName);
    layout.member("m_pMyOrder", m_pMyOrder);
    layout.member("m_pLeftTimes", m_pLeftTimes);
    layout.member("m_pMessageList", m_pMessageList);
    layout.member("m_pCostValue", m_pCostValue);
    layout.member("m_pNoOpponentTip", m_pNoOpponentTip);
    layout.members("m_pRankModel", m_pRankModels);
    layout.handler("onClose", &QXRankScene::onClose);
    layout.handler("onBuy", &QXRankScene::onBuy);
}

void QXRankScene::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    // The new day's challenges.
    m_dayTurn.Start(this, [this] { m_pLeftTimes->setText(std::to_string(ChallengesLeft())); });
    // Returning here keeps the usual request for opponents from going out as well; _showFightOver
    // sends one itself when it is needed.
    if (m_fightStarted) return Later(m_pMyName, kOutcomeDelay, [this] { _showFightOver(); });
    NextFrame(m_pMessageList, [this] { DelayRequest(); });
}

void QXRankScene::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
}

void QXRankScene::onClose() {
    engine::director().popScene();
}

void QXRankScene::DelayRequest() {
    const auto show = [this](int result) { OnWaitingEnd(kWaitOpponents, result); };
    // Unconnected, the opponents are the last ones known.
    if (!AwaitReply(NetArena::RequestRankOpponent(Arena().board), this, show)) show({});
}

void QXRankScene::OnWaitingEnd(int waitId, int result) {
    // Whichever request met the mismatch, the list is asked for anew. A challenge is not repeated,
    // so the player has to choose again from the new figures.
    if (result == ResultCode::RankMismatch) return DelayRequest();
    if (result == ResultCode::NotEnoughDiamonds) return OfferRecharge();
    if (result != ResultCode::Success) return;
    switch (waitId) {
        case kWaitOpponents:
            _updateOpponentModel();
            _updateInfo();
            break;
        case kWaitFight:
            // Set before the fight is shown, since it decides what the next onEnter does. Until
            // _showFightOver clears it, it also turns away a second challenge.
            m_fightStarted = true;
            QXFightScene::ShowFight(true);
            break;
        case kWaitPurchase:
            m_pLeftTimes->setText(std::to_string(ChallengesLeft()));
            m_pCostValue->setData(CostLabelTypeEnum::Diamonds, static_cast<int>(PriceOfChallenges()));
            break;
        default: engine::logWarning("QXRankScene: no wait %d", waitId);
    }
}

void QXRankScene::_updateOpponentModel() {
    const std::vector<opponent_brief_info>& opponents = Arena().opponents;
    // An empty list alone is not enough: a player without a place, whose place is 0, gets no tip.
    m_pNoOpponentTip->setVisible(opponents.empty() && Arena().place == 1);
    for (size_t i = 0; i < m_pRankModels.size(); ++i) {
        QXRankModelUI* model = m_pRankModels[i];
        model->UnflipDeathMark();
        model->SetDelegate(this);
        // Figures beyond the list are hidden and take no clicks; with three opponents that is the
        // one at index 3.
        if (i >= opponents.size()) {
            model->setVisible(false);
            model->SetClickable(false);
            continue;
        }
        const opponent_brief_info& opponent = opponents[i];
        // Role id 0 marks a beaten opponent. He keeps his name and place, but the loop leaves him
        // before SetModel, so his figure stays with the model it had.
        const bool alive = opponent.role_id != 0;
        model->setVisible(true);
        model->SetClickable(alive);
        model->SetModelState(alive ? kRankModelAlive : kRankModelDead);
        model->ShowName(opponent.name.view(), opponent.rank);
        if (!alive) continue;
        uint32_t modelId = 0;
        std::string body, head;
        if (!Role::getPlayerShowImage(opponent.user_type, modelId, body, head)) {
            engine::logError("QXRankScene: avatar %u is unknown", uint32_t{opponent.user_type});
            // Takes back the visibility and the clicks given above, so an opponent who cannot be
            // drawn cannot be challenged either.
            model->setVisible(false);
            model->SetClickable(false);
            continue;
        }
        model->SetModel(modelId, body);
    }
}

void QXRankScene::_updateInfo() {
    m_pMyName->setString(Player().record().name.view());
    m_pMyOrder->setText(PlaceText(Arena().place));
    m_pLeftTimes->setText(std::to_string(ChallengesLeft()));
    m_pCostValue->setData(CostLabelTypeEnum::Diamonds, static_cast<int>(PriceOfChallenges()));
    // The newest record on the bottom line, and the list not scrolled.
    const std::deque<SMsgInfo>& records = Center().chat().lines(EMsgType::ArenaRecords);
    std::vector<std::string> newestFirst;
    for (auto line = records.rbegin(); line != records.rend(); ++line) newestFirst.push_back(line->text);
    m_pMessageList->Show(std::move(newestFirst), {.pitch = kRecordPitch, .topDown = false},
                         [](const std::string& text) { return QXRankMessageCell::CreateCell(&text); });
}

void QXRankScene::OnModelClicked(QXRankModelUI* model) {
    // Tags count from 1: the figure tagged 3 stands for opponents[2]. A tag outside the list is
    // turned away by the bounds check in _requestFightWithIndex.
    _requestFightWithIndex(model->tag() - 1);
}

void QXRankScene::_requestFightWithIndex(int index) {
    const std::vector<opponent_brief_info>& opponents = Arena().opponents;
    // The bounds must be checked before the opponent is read. After a day turn that is still due,
    // no challenge goes out, as the count of those left belongs to the old day.
    if (m_fightStarted || m_dayTurn.Due() || index < 0 || index >= static_cast<int>(opponents.size())) return;
    const opponent_brief_info& opponent = opponents[index];
    if (opponent.role_id == 0) return;
    if (ChallengesLeft() == 0) return QXErrorPopUI::showErrorPop(Text2(kTextNoChallengesLeft));
    const race_fight_req request{opponent.role_id, opponent.rank, Arena().board};
    // The index is noted only when the request has gone out, so a request that could not be sent
    // leaves the earlier one in place.
    if (AwaitReply(NetArena::RequestRankFight(request), this, [this](int result) { OnWaitingEnd(kWaitFight, result); }))
        Arena().challengedIndex = index;
}

void QXRankScene::_showFightOver() {
    m_fightStarted = false;
    _updateOpponentModel();
    _updateInfo();
    const std::vector<opponent_brief_info>& opponents = Arena().opponents;
    // New opponents are asked for only when the last one listed has been beaten. After a victory
    // over the third of four the list stays, with him shown as fallen.
    if (!opponents.empty() && opponents.back().role_id == 0) DelayRequest();
}

void QXRankScene::onBuy() {
    if (m_dayTurn.Due()) return;
    // Checked before anything is sent; a refusal for want of diamonds in the reply leads to the
    // same offer through OnWaitingEnd.
    if (Player().getDiamond() < PriceOfChallenges()) {
        OfferRecharge();
        return QXErrorPopUI::showErrorPop(Text2(kTextShortOfDiamonds));
    }
    AwaitReply(NetArena::RequestRankBuyCount(kChallengesBought), this,
               [this](int result) { OnWaitingEnd(kWaitPurchase, result); });
}
