// The arena, contest and tyrant screens' own rules.
#include "GameLogicInfo.h"
#include "QXActivityBeatRich.h"
#include "QXBeatRichData.h"
#include "QXBeatRichScene.h"
#include "QXContestUI.h"
#include "QXMainModelUI.h"
#include "QXRankData.h"
#include "QXRankList.h"
#include "QXRankModelUI.h"
#include "QXRankReward.h"
#include "RewardTables.h"
#include "ScreenTest.h"
#include "Toolkit.h"
#include "engine/Clock.h"

namespace {

class Rivals : public test::ScreenTest {};

/// Unconnected, a tab shows the rows known at once: with the first player's girl on the attack board, and his own
/// figure on the others.
TEST_F(Rivals, ARankTabChosenUnconnectedShowsTheModelOfItsOwnBoard) {
    QXGame::QXRankData& rank = QXGame::Logic().rank();
    const opponent_brief_info first = player(0);
    // One row is enough, as the attack board shows the girl of whoever is first.
    rank.ranking = {first};
    QXRankList::CleanSceneRef();
    QXRankList::ShowDialog();
    wait(0.5);
    // Looked up anew for each reading, so the test does not depend on the node outliving a change
    // of tab.
    const auto shownModel = [] { return find<QXMainModelUI>("m_pModel")->getModelId(); };
    const uint32_t figure = shownModel();
    const uint32_t girl = Role::getCardModel(first.wife_template_id);
    ASSERT_NE(girl, 0u);
    // If both models were the same, the tabs could not be told apart and the checks below would
    // pass without proving anything.
    ASSERT_NE(girl, figure);
    tap("onRankType2");
    wait(0.5);
    EXPECT_EQ(shownModel(), girl);
    tap("onRankType3");
    wait(0.5);
    EXPECT_EQ(shownModel(), figure);
    engine::director().popScene();
    wait(0.1);
}

TEST_F(Rivals, TheNextSettlementIsAFullDayAwayAtItsOwnHour) {
    // Ten at night is second 79200. At that very second the next settlement is a whole day away,
    // not zero; one second earlier it is 1, one later 86399, and at midnight the full 79200.
    const std::pair<int, int> cases[] = {
        {22 * 3600, 86400}, {22 * 3600 - 1, 1}, {22 * 3600 + 1, 86399}, {0, 22 * 3600}};
    for (const auto& [secondOfDay, expected] : cases)
        EXPECT_EQ(QXRankReward::SecondsToSettlement(secondOfDay, 22), expected) << secondOfDay;
}

TEST_F(Rivals, APlaceBelongsToTheFirstBandThatReachesIt) {
    // Each band is checked at its upper end or inside it: 3 still belongs to the second band, and
    // 7 falls to the third, which ends at 10. Place 101 is past the last band and gives null,
    // which callers must expect.
    const std::pair<uint16_t, const char*> cases[] = {
        {1, "第1名"}, {3, "第2-3名"}, {7, "第4-10名"}, {100, "第51-100名"}};
    for (const auto& [place, band] : cases) {
        ASSERT_TRUE(QXRankReward::BandOf(place)) << place;
        EXPECT_EQ(QXRankReward::BandOf(place)->name, band);
    }
    EXPECT_EQ(QXRankReward::BandOf(101), nullptr);
}

TEST_F(Rivals, ARewardPlaceBeyondTheBandsShowsNoClaim) {
    QXGame::QXRankData& rank = QXGame::Logic().rank();
    rank.rewardPlace = 101;
    // Left unclaimed on purpose: the button has to be missing because no band holds place 101, not
    // because the reward was already taken. The place itself is still written.
    rank.rewardClaimed = false;
    QXRankReward::ShowDialog();
    wait(1.2);
    EXPECT_TRUE(shows("上次发奖排名："));
    EXPECT_EQ(textOf("m_pOrder"), "101");
    EXPECT_FALSE(find("m_pRewardButton"));
    EXPECT_FALSE(find("m_pRewardName"));
}

TEST_F(Rivals, AnOpponentsNameIsColouredByWhatBeatingHimBrings) {
    // The cases sit on both sides of each limit: green up to 14 points, blue from 15 to 20, violet
    // from 21.
    const std::pair<uint32_t, engine::Color> cases[] = {
        {14, {50, 255, 50}}, {15, {150, 150, 255}}, {20, {150, 150, 255}}, {21, {255, 50, 255}}};
    for (const auto& [points, colour] : cases) EXPECT_EQ(QXContestUI::ColourOfPoints(points), colour) << points;
}

TEST_F(Rivals, TheTyrantsSharesAndBigHitsDoNotOverflow) {
    // A total of zero gives a share of zero instead of a division by it. The share is in percent,
    // so 250 of 1000 is 25.
    EXPECT_EQ(QXBeatRichScene::ShareOfLife(500, 0), 0.f);
    EXPECT_FLOAT_EQ(QXBeatRichScene::ShareOfLife(250, 1000), 25.f);
    // Damage times ten would wrap round in 32 bits.
    EXPECT_TRUE(QXBeatRichScene::IsBigHit(500'000'000, 4'000'000'000u));
    // One point short of a tenth: ten times the damage is 3,999,999,990, just below the life.
    EXPECT_FALSE(QXBeatRichScene::IsBigHit(399'999'999, 4'000'000'000u));
}

TEST_F(Rivals, EachTyrantsPictureSaysHowFarHeHasCome) {
    using Page = QXActivityBeatRich;
    // With the second tycoon current, the first is challenged and the third not yet.
    EXPECT_STREQ(Page::StatePicture(0, 1, true), "BeatRicher.plist:brYiTiaoZhan.png");
    EXPECT_STREQ(Page::StatePicture(1, 1, true), "BeatRicher.plist:brTiaoZhanZhong.png");
    EXPECT_STREQ(Page::StatePicture(2, 1, true), "BeatRicher.plist:brWeiTiaoZhan.png");
    // With no tyrant current, position says nothing, and the last argument alone decides: true
    // marks every one as already challenged, false every one as still to come.
    for (int tyrant = 0; tyrant < Page::kTyrants; ++tyrant) {
        EXPECT_STREQ(Page::StatePicture(tyrant, QXGame::QXBeatRichData::kNoTyrant, true),
                     "BeatRicher.plist:brYiTiaoZhan.png");
        EXPECT_STREQ(Page::StatePicture(tyrant, QXGame::QXBeatRichData::kNoTyrant, false),
                     "BeatRicher.plist:brWeiTiaoZhan.png");
    }
}

TEST_F(Rivals, ACampDefeatIsShownAsOneWhateverThePersonalCoins) {
    QXGame::QXBeatRichData& tyrant = QXGame::Logic().tyrant();
    // These tests share one data object with the scene, so it is reset before each setup. The
    // results go in before the scene is pushed, which has to show them as it opens.
    tyrant.ResetData(true);
    tyrant.camp = 0;
    tyrant.tyrantIndex = 0;
    // The player's own hit paid coins, and then the other camp won.
    tyrant.ProcessReward(interchange_reward{interchange_reward::kPersonal, 500, 1000, 0, 0, {}});
    // The first value names the winning camp, here 1 against the player's camp 0. The personal
    // reward before it also brought coins, so coins cannot serve as the sign of victory.
    tyrant.ProcessReward(interchange_reward{1, 5000, 10000, 0, 0, {}});
    PushScene(QXBeatRichScene::scene());
    wait(1);
    EXPECT_TRUE(shows("我方阵营惜败"));
    EXPECT_FALSE(shows("阵营胜利"));
}

TEST_F(Rivals, TheCampsResultPlacesThePlayerAsTheFallenTyrantsRankingHadHim) {
    QXGame::QXBeatRichData& tyrant = QXGame::Logic().tyrant();
    tyrant.ResetData(true);
    tyrant.camp = 0;
    tyrant.tyrantIndex = 0;
    interchange_report fallen{};
    // First row of the player's own camp, hence the first place expected below. It is reported
    // before the reward, so the ranking is known when the result arrives.
    fallen.members[0][0] = {Role::getInstance()->GetRoleID(), 0, {}, 60.f};
    tyrant.UpdateData(fallen);
    tyrant.ProcessReward(interchange_reward{0, 5000, 10000, 0, 0, {}});
    interchange_report next{};
    next.tyrant_index = 1;
    tyrant.UpdateData(next);  // the next tyrant's, with nobody ranked yet
    // The scene opens when the current ranking is already the empty one of the next tyrant. The
    // place must therefore have been kept from the fallen one's.
    PushScene(QXBeatRichScene::scene());
    wait(1);
    EXPECT_TRUE(shows("排名第1"));
}

TEST_F(Rivals, AFallenTyrantsBattleStaysOverAndTheNextOnesLifeIsHisOwn) {
    using QXGame::QXBeatRichData;
    QXBeatRichData& tyrant = QXGame::Logic().tyrant();
    tyrant.ResetData(true);
    tyrant.camp = 0;
    tyrant.tyrantIndex = 0;
    tyrant.totalLife = tyrant.lifeLeft = QXBeatRichData::LifeOf(0);
    tyrant.ProcessReward(interchange_reward{1, 5000, 10000, 0, 0, {}});
    PushScene(QXBeatRichScene::scene());
    wait(1);
    ASSERT_TRUE(shows("我方阵营惜败"));

    const uint32_t life = QXBeatRichData::LifeOf(1);
    // With equal lives the text at the end could not show whether the total was taken from the new
    // tyrant or left over from the old.
    ASSERT_NE(life, QXBeatRichData::LifeOf(0));
    interchange_report next{};
    next.tyrant_index = 1;
    next.life_left = life;
    tyrant.UpdateData(next);
    // A hit on the next tyrant, taking 1000 and leaving life - 1000. It must change the numbers on
    // screen but stay in the queue, as the result of the lost battle is still in front.
    tyrant.AddFightInfo({0, 1, 77, 1000, life - 1000, {}});
    wait(1);
    EXPECT_TRUE(tyrant.battleOver) << "until the scene is entered again";
    EXPECT_EQ(tyrant.hits.size(), 1u) << "no fist flies behind the result";
    EXPECT_TRUE(shows(std::to_string(life - 1000) + "/" + std::to_string(life)));
}

TEST_F(Rivals, TheTyrantsTimeLeftCountsDownToNothingAlsoOverAJumpOfTheClock) {
    QXGame::QXBeatRichData& tyrant = QXGame::Logic().tyrant();
    tyrant.ResetData(true);
    tyrant.countdown.Start(2);
    PushScene(QXBeatRichScene::scene());
    wait(1.5);
    // Hours, minutes and seconds are written without leading zeros. After 1.5 of 2 seconds the
    // text still says 1, and after 3 it stays at zero.
    EXPECT_EQ(textOf("m_pOverTimer"), "0:0:1");
    wait(1.5);
    EXPECT_EQ(textOf("m_pOverTimer"), "0:0:0");

    tyrant.countdown.Start(100);
    wait(0.5);
    EXPECT_EQ(textOf("m_pOverTimer"), "0:1:40");
    // The jump goes far past the 100 seconds that were running, so the difference would be
    // negative if it were not stopped at zero.
    engine::Clock::advance(600);
    wait(0.2);
    EXPECT_EQ(textOf("m_pOverTimer"), "0:0:0");
}

}  // namespace

namespace {

// Puts one figure on the stage, starting with the man of two parts. The parts are judged by
// whether they can be found on screen.
class RankModel : public test::ScreenTest {
protected:
    RankModel() : model(place(QXRankModelUI::CreateModel(kTwoPart))) {}

    bool shown(std::string_view part) { return find(part) != nullptr; }

    static constexpr uint32_t kTwoPart = 1;     // a man: head and body
    static constexpr uint32_t kOnePart = 1002;  // a woman: one picture
    QXRankModelUI* model;
};

TEST_F(RankModel, ComesBackWholeAfterAFallWhateverItsParts) {
    // The second pass changes from the man, just brought back, to the woman. His head and body
    // must then stay away when she rises, as hers is a single picture.
    for (const uint32_t id : {kTwoPart, kOnePart}) {
        model->SetModel(id, {});
        model->SetModelState(kRankModelDead);
        // Long enough for the fall to end, after which no part may be left beside the flag.
        wait(3);
        EXPECT_FALSE(shown("m_pHead") || shown("m_pBody") || shown("m_pGirlBody")) << id;
        EXPECT_TRUE(shown("m_pDeadFlag"));
        // The same model again changes nothing, also after the fall.
        model->SetModel(id, {});
        model->SetModelState(kRankModelAlive);
        wait(0.1);
        EXPECT_EQ(shown("m_pHead"), id == kTwoPart) << id;
        EXPECT_EQ(shown("m_pBody"), id == kTwoPart) << id;
        EXPECT_EQ(shown("m_pGirlBody"), id == kOnePart) << id;
        EXPECT_FALSE(shown("m_pDeadFlag"));
        model->SetModelState(kRankModelAlive);
    }
}

TEST_F(RankModel, OnlyAClickableModelAnswersATap) {
    struct Counting : QXRankModelUIDelegate {
        void OnModelClicked(QXRankModelUI*) override { ++taps; }
        int taps = 0;
    };
    auto delegate = std::make_shared<Counting>();
    // The model is given a plain pointer and the test keeps the ownership, so the delegate has to
    // live through both taps.
    model->SetDelegate(delegate.get());
    const engine::Point middle = model->boxInWorld().centre();
    tap(middle);
    // A new model is not clickable until told so; the same tap counts once SetClickable is on.
    EXPECT_EQ(delegate->taps, 0);
    model->SetClickable(true);
    tap(middle);
    EXPECT_EQ(delegate->taps, 1);
}

}  // namespace
