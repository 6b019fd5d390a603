/*
 * Keeps one page for three ranking boards, with the chosen board stored in the shared rank data.
 * Choosing a tab moves the tabs, stores the board and asks for its list; a successful reply, or
 * having no connection, ends in _reloadData, which draws the place, the first player and the rows.
 * The same request is made on every entry, a frame later, so coming back from the arena or the
 * rewards refreshes the chosen board.
 */
#include "QXRankList.h"

#include "GameLogicInfo.h"
#include "NetArena.h"
#include "OwnRole.h"
#include "QXLabelTTF.h"
#include "QXMainModelUI.h"
#include "QXRankData.h"
#include "QXRankListCell.h"
#include "QXRankReward.h"
#include "QXRankScene.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRankList, "QXRankList.ccbi");

using namespace QXGame;

namespace {

constexpr int kTextNotRanked = 199;
constexpr const char* kBoardNames[QXRankList::kBoards] = {"身价", "攻击", "综合"};
constexpr float kTabX[QXRankList::kBoards] = {102, 222, 342};
constexpr float kChosenTabY = 305, kTabY = 317;
constexpr float kTabSlideSeconds = 0.3f;
constexpr int kRowPitch = 40;

OpenCounter openCounter;

QXRankData& Arena() {
    return Logic().rank();
}

}  // namespace

void QXRankList::ShowDialog() {
    openCounter.OpenOnce([] { return PushScene(LoadScene<QXRankList>()); });
}

void QXRankList::CleanSceneRef() {
    openCounter.Reset();
}

void QXRankList::bind(engine::Binder& layout) {
    layout.member("m_pMyRank", m_pMyRank);
    layout.member("m_pRankList", m_pRankList);
    layout.member("m_pModel", m_pModel);
    layout.member("m_pName", m_pName);
    layout.members("m_pRankType", m_pRankTypes);
    layout.members("m_pRankTypeMenu", m_pRankTypeMenus);
    layout.member("m_pRankTypeName", m_pRankTypeName);
    layout.member("m_pDesenseRule", m_pDesenseRule);
    layout.member("m_pAttackRule", m_pAttackRule);
    layout.member("m_pSynthesisRule", m_pSynthesisRule);
    layout.handler("onClose", &QXRankList::onClose);
    layout.handler("onReward", &QXRankList::onReward);
    layout.handler("onRank", &QXRankList::onRank);
    // The handler names count from 1 and the tabs from 0, so onRankType1 chooses tab 0. The tab is
    // captured by value, since the loop variable is gone by the time a button is pressed.
    for (int tab = 0; tab < kBoards; ++tab)
        layout.handler("onRankType" + std::to_string(tab + 1), [this, tab](engine::Button*) { chooseBoard(tab); });
}

void QXRankList::onEnter() {
    // A new board starts on worth; coming back from the arena or the rewards keeps the chosen one.
    if (std::exchange(m_firstEntry, false)) {
        // DelayRequest reads the board from the shared data, so it has to be set before the
        // request goes out.
        Arena().board = kRankByWorth;
        m_pRankTypeName->setString(kBoardNames[0]);
        for (int tab = 0; tab < kBoards; ++tab) {
            // Only the tabs that are not chosen show their sprite. The chosen one stands at y 305
            // and the others at 317, placed here without the slide that chooseBoard uses.
            m_pRankTypes[tab]->setVisible(tab != 0);
            const float y = tab == 0 ? kChosenTabY : kTabY;
            m_pRankTypes[tab]->setPosition({m_pRankTypes[tab]->position().x, y});
            m_pRankTypeMenus[tab]->setPosition({m_pRankTypeMenus[tab]->position().x, y});
        }
        SetVisible({m_pAttackRule, m_pSynthesisRule}, false);
        m_pDesenseRule->setVisible(true);
        m_attackBoard = false;
    }
    NextFrame(m_pRankList, [this] { DelayRequest(); });
}

void QXRankList::onExit() {
    openCounter.Leave();
}

void QXRankList::onClose() {
    engine::director().popScene();
}

void QXRankList::onReward() {
    QXRankReward::ShowDialog();
}

void QXRankList::onRank() {
    PushScene(QXRankScene::scene());
}

void QXRankList::DelayRequest() {
    const auto show = [this](int result) {
        // A failed request leaves the place, the model and the rows of the last list standing.
        if (result == ResultCode::Success) _reloadData();
    };
    // Unconnected, the rows are the last ones known.
    if (!AwaitReply(NetArena::RequestRankList(Arena().board), this, show)) show({});
}

/// A tab that is chosen already asks for its list again.
void QXRankList::chooseBoard(int tab) {
    for (int each = 0; each < kBoards; ++each) {
        m_pRankTypes[each]->setVisible(each != tab);
        const engine::Point to{kTabX[each], each == tab ? kChosenTabY : kTabY};
        for (engine::Node* node : {static_cast<engine::Node*>(m_pRankTypes[each]), m_pRankTypeMenus[each]}) {
            // A slide still running from the last tap is stopped first, or two moves would pull
            // the same node to different places.
            node->stopActions();
            node->run(act::moveTo(kTabSlideSeconds, to));
        }
    }
    m_pDesenseRule->setVisible(tab == 0);
    m_pAttackRule->setVisible(tab == 1);
    m_pSynthesisRule->setVisible(tab == 2);
    // The tab number is cast straight to the board, so the order of the tabs must match
    // RankTypeEnum as well as kBoardNames.
    Arena().board = static_cast<RankTypeEnum>(tab);
    m_pRankTypeName->setString(kBoardNames[tab]);
    // Unconnected, the rows are shown at once, with the model of this board.
    m_attackBoard = tab == kRankByAttack;
    DelayRequest();
}

void QXRankList::_reloadData() {
    m_pMyRank->setText(Arena().place == 0 ? Text2(kTextNotRanked) : std::to_string(Arena().place));
    const std::vector<opponent_brief_info> ranking = Arena().ranking;
    SetVisible({m_pModel, m_pName}, !ranking.empty());
    if (!ranking.empty()) {
        const opponent_brief_info& first = ranking.front();
        m_pName->setString(first.name.view());
        uint32_t modelId = 0;
        std::string body, head;
        if (!Role::getPlayerShowImage(first.user_type, modelId, body, head)) {
            engine::logError("QXRankList: avatar %u is unknown", uint32_t{first.user_type});
            m_pModel->setVisible(false);
        } else {
            // The attack board shows the first player's girl.
            if (m_attackBoard) modelId = Role::getCardModel(first.wife_template_id);
            m_pModel->setVisible(modelId != 0);
            // The girl is set with an empty body name; only a player's own model passes the body
            // picture.
            m_pModel->SetModel(modelId, m_attackBoard ? std::string() : body);
            m_pModel->SetModelState(EMainModelState::Normal);
        }
    }
    // Called for an empty ranking too, since the table may still hold the rows of another board.
    m_pRankList->Show(ranking, {.pitch = kRowPitch},
                      [](const opponent_brief_info& player) { return QXRankListCell::CreateCell(&player); });
}
