/*
 * Draws the contests against other players: the ladder of bad men with its helpers, the ranking,
 * the contest and the tyrant fight. Each group has a helper that writes invented but consistent
 * data into the shared game logic, and the entries then open a scene or dialog over it. The data
 * has to be written before the screen opens, except where an entry shows something arriving later,
 * such as a hit on the tyrant.
 */
#include "ActivityData.h"
#include "BeatBadManData.h"
#include "ChatData.h"
#include "ContestData.h"
#include "Gallery.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "OpponentSupport.h"
#include "QXActivityBeatRich.h"
#include "QXActivityFrameUI.h"
#include "QXBeatBadManUI.h"
#include "QXBeatHelpListUI.h"
#include "QXBeatManInfo.h"
#include "QXBeatRichData.h"
#include "QXBeatRichScene.h"
#include "QXContestRank.h"
#include "QXContestUI.h"
#include "QXRankData.h"
#include "QXRankList.h"
#include "QXRankReward.h"
#include "QXRankScene.h"

using namespace QXGame;

namespace {

constexpr uint32_t kHelperGirls[] = {11301, 11202, 11103, 13002, 11004};

void OpenLadder(uint16_t progress) {
    test::SampleGame::scene();
    Role::getInstance()->record().bad_man_progress = progress;
    // The values cycle by id: 1 gets 2 and 0, 2 gets 3 and 1, 3 gets 1 and 0. The last value is
    // thus 1 exactly where the middle one is 3. OpenLadder(4) records these three and leaves id 4
    // open.
    for (uint16_t id = 1; id < progress; ++id)
        Logic().badMan().SetPassStarByID(id, {id, uint8_t(id % 3 + 1), uint8_t(id % 3 == 2)});
    QXBeatBadManUI::CleanSceneRef();
    QXBeatBadManUI::showDialog();
}

void OfferHelpers() {
    std::vector<helper_info>& helpers = Logic().badMan().helpers;
    helpers.clear();
    // The bound must not exceed the length of kHelperGirls, which is indexed by i. Hit points fall
    // by 3100 a step, from 42000 to 29600, and only the second helper is a friend.
    for (int i = 0; i < 5; ++i) {
        helper_info helper{};
        helper.helper_id = static_cast<uint16_t>(i + 1);
        helper.role_id = 800001 + i;
        helper.name = test::SampleGame::player(i).name;
        helper.hp = 42000 - i * 3100;
        helper.template_id = kHelperGirls[i];
        helper.is_friend = i == 1;
        helpers.push_back(helper);
    }
}

}  // namespace

GALLERY(Rivals, BadMen) {
    OpenLadder(4);
    wait(2);
}

GALLERY(Rivals, BadManInfo) {
    OpenLadder(4);
    wait(1);
    QXBeatManInfo::showDialog(3);
    wait(1.2);
}

GALLERY(Rivals, Helpers) {
    OpenLadder(2);
    OfferHelpers();
    wait(1);
    // The helpers are already in the data by the time the visit button is tapped.
    tap("m_pVisitButton1");
    wait(1.5);
}

namespace {

// Fills the ranking with count players and the opponents with four others. Keep count at 15 or
// below: the power figure 254000 - i * 17300 is still 11800 at i = 14 but negative at i = 15.
void FillBoard(int count) {
    QXRankData& rank = Logic().rank();
    rank.ranking.clear();
    rank.opponents.clear();
    for (int i = 0; i < count; ++i) {
        opponent_brief_info player = test::SampleGame::player(i);
        player.rank = static_cast<uint16_t>(i + 1);
        player.level = static_cast<uint16_t>(120 - i * 3);
        player.shown_power = test::SampleGame::numberOf(254000 - i * 17300, test::SampleGame::kMostPower - i);
        rank.ranking.push_back(player);
    }
    rank.place = 17;
    rank.rewardPlace = 7;
    for (int i = 0; i < 4; ++i) {
        opponent_brief_info player = test::SampleGame::player(i + 10);
        // The opponents hold ranks 13 to 16, the four places just above the player's own 17. They
        // are drawn from sample players 10 to 13, so they don't repeat those in the boards of 4 or
        // 8.
        player.rank = static_cast<uint16_t>(13 + i);
        if (i == 3) player.role_id = 0;
        rank.opponents.push_back(player);
    }
}

}  // namespace

GALLERY(Rivals, RankList) {
    FillBoard(8);
    QXRankList::CleanSceneRef();
    QXRankList::ShowDialog();
    wait(1);
}

GALLERY(Rivals, Arena) {
    FillBoard(4);
    Center().chat().PushMsg(
        EMsgType::ArenaRecords,
        "<label>你战胜了</label><label color='#FF55FF11'>晚风守望者</label><label>，升至第16名！</label>");
    // The place named here agrees with rank.place in FillBoard; change them together.
    Center().chat().PushMsg(EMsgType::ArenaRecords, "<label>南山船长向你发起挑战，你守住了第17名！</label>");
    PushScene(QXRankScene::scene());
    wait(2.5);
}

GALLERY(Rivals, RankReward) {
    FillBoard(4);
    QXRankReward::ShowDialog();
    wait(1.2);
}

namespace {

void FillContest(bool over) {
    ContestData& contest = Logic().contest();
    contest.state = over ? 1 : ContestData::kRunning;
    // The end lies 2 days, 1 hour, 2 minutes and 3 seconds after the sample clock, so every unit
    // of a countdown has a different figure.
    contest.stateEndTime = test::SampleGame::kNow + 2 * 86400 + 3723;
    contest.place = 12;
    contest.points = 186;
    std::vector<opponent_brief_info> players;
    for (int i = 0; i < 6; ++i) {
        opponent_brief_info player = test::SampleGame::player(i + 3);
        // A finished contest gets small figures, 420 down to 305, and a running one 16800 down to
        // 5300.
        player.shown_power =
            test::SampleGame::numberOf(over ? 420 - i * 23 : 16800 - i * 2300, test::SampleGame::kMostPower - i);
        // Ranks run 1 to 6 when the contest is over, and 12, 17, 22 up to 37 while it runs.
        player.rank = static_cast<uint16_t>(over ? i + 1 : 12 + i * 5);
        players.push_back(player);
    }
    contest.ranking = players;
    // The first three ranked players double as the opponents. first(3) requires at least three
    // elements, so the loop above must not produce fewer.
    contest.opponents = HoldPlayers(std::span(players).first(3));
}

}  // namespace

GALLERY(Rivals, Contest) {
    FillContest(false);
    PushScene(QXContestUI::scene());
    wait(1.5);
}

GALLERY(Rivals, ContestOver) {
    FillContest(true);
    PushScene(QXContestUI::scene());
    wait(1.5);
}

GALLERY(Rivals, ContestRank) {
    FillContest(false);
    QXContestRank::ShowDialog();
    wait(1.2);
}

namespace {

void FillTyrant() {
    QXBeatRichData& tyrant = Logic().tyrant();
    // The reset comes before the assignments, so the values written below are the ones that stand.
    tyrant.ResetData(true);
    tyrant.running = true;
    tyrant.tyrantIndex = 1;
    tyrant.countdown.Start(2400);
    tyrant.totalLife = 2000000;
    // The missing life, 2000000 - 1324000 = 676000, equals the damage of both camps, 412000 +
    // 264000. Changing one of these figures means adjusting the others.
    tyrant.lifeLeft = 1324000;
    tyrant.players = 12;
    tyrant.ownShare = 3.25f;
    tyrant.ownCamp.damage = 412000;
    tyrant.otherCamp.damage = 264000;
    for (int i = 0; i < 4; ++i) {
        partner_info member{};
        member.role_id = 800001 + i;
        member.name = test::SampleGame::player(i).name;
        // Shares rise through the list: 2.5, 5.6, 8.7 and 11.8 here, and 1.5, 3.7, 5.9 and 8.1 for
        // the other camp.
        member.share = 2.5f + static_cast<float>(i) * 3.1f;
        tyrant.ownCamp.members.push_back(member);
        member.name = test::SampleGame::player(i + 6).name;
        member.share = 1.5f + static_cast<float>(i) * 2.2f;
        tyrant.otherCamp.members.push_back(member);
    }
    tyrant.changes = STyrantScene::kReport;
}

}  // namespace

GALLERY(Rivals, TyrantPage) {
    FillTyrant();
    Role::getInstance()->record().level = 30;
    QXActivityFrameUI::ShowDialog(kTyrantActivity);
    test::SampleGame::frame();
    test::SampleGame::find<QXActivityFrameUI>()->showTabs();
    wait(1);
}

GALLERY(Rivals, Tyrant) {
    FillTyrant();
    PushScene(QXBeatRichScene::scene());
    wait(1);
    // The hit of 21000 brings the life from FillTyrant's 1324000 to 1303000. It is added once the
    // scene has run for a second, so the picture catches it shortly after it arrives.
    interchange_fight_notify hit{1, 1, 800009, 21000, 1303000, {}};
    hit.name = test::SampleGame::player(7).name;
    Logic().tyrant().AddFightInfo(hit);
    wait(0.8);
}
