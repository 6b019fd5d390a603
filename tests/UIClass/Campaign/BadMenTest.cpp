/*
 * Opens the ladder of bad men at a given progress and checks which rows it shows, then plays
 * through a fight whose record never arrives and returns to the ladder. The path is the visit
 * button, the helper list, the beat button and a reward reply, after which the fight scene is
 * popped. The ladder, fight and guide data are global and outlive the page, so each test sets the
 * values it depends on.
 */
#include "QXBeatBadManUI.h"

#include "BeatBadManData.h"
#include "GameLogicInfo.h"
#include "QXBadGayCell.h"
#include "QXBeatHelpListUI.h"
#include "QXFightScene.h"
#include "QXGameGuider.h"
#include "QXGuidDialog.h"
#include "QXYesNoDialog.h"
#include "ScreenTest.h"
#include "ValueOf.h"

namespace {

class BadMen : public test::ScreenTest {
protected:
    // The progress has to be in the record before the dialog is built, because the rows are made
    // from it.
    void open(uint16_t progress) {
        role.record().bad_man_progress = progress;
        QXBeatBadManUI::CleanSceneRef();
        QXBeatBadManUI::showDialog();
        wait(1);
    }
    std::vector<uint32_t> shownLadder() {
        std::vector<uint32_t> ids;
        for (QXBadGayCell* row : findAll<QXBadGayCell>()) ids.push_back(row->badManId());
        return ids;
    }
    /// A reward reply of the bad-man kind that grants nothing, in the role's own values.
    std::string emptyReward(uint16_t badManId) {
        std::string body(18, '\0');
        body[0] = 5;
        body[1] = static_cast<char>(badManId);
        const uint32_t experience = role.getExpr(), coins = role.getCoin();
        std::memcpy(&body[5], &experience, 4);
        std::memcpy(&body[9], &coins, 4);
        body[13] = static_cast<char>(role.getStrength());
        const auto energy = static_cast<uint16_t>(role.getEnergy());
        std::memcpy(&body[14], &energy, 2);
        body[16] = static_cast<char>(role.getStar());
        return body;
    }
    /// Through the helper list to the fight, whose record never comes, and back.
    void fightWithoutRecord(uint16_t badManId) {
        ladder.helpers.assign(QXBeatHelpListUI::kMostShown, helper_info{7, 800003, {}, 30000, 11301, 1});
        tap("m_pVisitButton1");
        wait(1);
        tap("onBeat");
        wait(0.2);
        deliver(Cmd::BeatMan, 0, emptyReward(badManId));
        wait(0.5);
        ASSERT_TRUE(find<QXFightScene>());
        takeErrors();
        engine::director().popScene();
        wait(1);
    }
    // A reference to the game's own data, so filling helpers here is what the helper list shows.
    QXGame::BeatBadManData& ladder = QXGame::Logic().badMan();
};

TEST_F(BadMen, TheLadderEndsWithTheLockedNextAndTheCurrentIsChosen) {
    open(2);
    // Progress 2 gives the beaten 1, the current 2 and the locked 3.
    EXPECT_EQ(shownLadder(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_TRUE(shows("打败[噪音哥]"));
    EXPECT_TRUE(find<engine::Node>("m_pSelectImage"));
    // The second tab is not open, and changes nothing.
    tap("m_pTypeButton2");
    EXPECT_TRUE(shows("该功能暂未开放，敬请期待！"));
    EXPECT_EQ(shownLadder(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(BadMen, AFightWhoseRecordNeverCameWinsNothing) {
    connect();
    open(1);
    deliver(Cmd::PassStar, 0, std::string(2, '\0'));
    wait(0.5);
    // With eight on offer, the list asks for none.
    ladder.helpers.assign(QXBeatHelpListUI::kMostShown, helper_info{7, 800003, {}, 30000, 11301, 0});
    // The last fight was a win; this one's record will not come.
    QXGame::Logic().fight().won = true;
    // Together with the win and the three stars, this is what a finished, successful fight leaves
    // behind. If the return to the ladder trusted it, bad man 1 would count as beaten.
    QXGame::Logic().fight().buildFailed = false;
    QXGame::Logic().fight().scoreStars = 3;
    tap("m_pVisitButton1");
    wait(1);
    tap("onBeat");
    wait(0.2);
    deliver(Cmd::BeatMan, 0, emptyReward(1));
    wait(0.5);
    ASSERT_TRUE(find<QXFightScene>());
    takeErrors();
    engine::director().popScene();
    wait(1);
    // Progress, stars and rows are checked separately, since a false win could show in any of
    // them.
    EXPECT_EQ(valueOf(role.record().bad_man_progress), 1u);
    EXPECT_EQ(ladder.GetPassStarByID(1).stars, 0);
    EXPECT_EQ(shownLadder(), (std::vector<uint32_t>{1, 2}));
}

TEST_F(BadMen, PastTheTenthTheGuideMissionPointsTheWayBack) {
    connect();
    open(11);
    deliver(Cmd::PassStar, 0, std::string(2, '\0'));
    wait(0.5);
    Utility::QXGameGuider& guider = Guider();
    // Both mission ids must agree for the guide to react on the way back; it then clears the one
    // to be checked to 0.
    guider.m_iGuidMissionId = guider.m_iCheckMissionId = 12;
    fightWithoutRecord(11);
    wait(0.5);
    EXPECT_TRUE(find<QXGuidDialog>());
    EXPECT_EQ(guider.m_iCheckMissionId, 0u);
    EXPECT_FALSE(find<QXYesNoDialog>());
}

}  // namespace
