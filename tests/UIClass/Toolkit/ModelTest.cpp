/*
 * Puts a figure on the screen and checks its pictures, blinking, death, taps and flags by the
 * child nodes that are present at a given moment. The fixture is the figure's delegate as well and
 * counts the clicks reported to it. Blinking is random and is therefore sampled over many looks,
 * while the other changes are checked at fixed times.
 */
#include "ModelTables.h"
#include "QXMainModelUI.h"
#include "QXSayDialog.h"
#include "ScreenTest.h"

namespace {

// The woman is drawn as one whole picture, the man as a head and a body.
constexpr uint32_t kWoman = 20101, kMan = 101;

class Model : public test::ScreenTest, public QXMainModelUIDelegate {
protected:
    void OnModelClicked(QXMainModelUI*) override { ++clicks; }

    /// Out of that many looks, half a second apart.
    static int timesClosed(int looks) {
        // Counts looks and not blinks: eyes that close and open between two looks are missed, and
        // a long blink can count twice.
        int closed = 0;
        for (; looks > 0; --looks) {
            wait(0.5);
            closed += find("m_pClosedEyes") != nullptr;
        }
        return closed;
    }

    QXMainModelUI* model = place(QXMainModelUI::CreateModel(kWoman));
    int clicks = 0;
};

TEST_F(Model, IsOnePictureOrHeadAndBody) {
    EXPECT_TRUE(find("m_pWhole") && !find("m_pHead") && !find("m_pBody"));

    // Set before the model changes, to show that the tint of low glamour carries over to the new
    // head.
    model->SetGlamour(-50);
    model->SetModel(kMan, "man_3_body.png");
    EXPECT_FALSE(find("m_pWhole"));
    EXPECT_EQ(find<engine::Sprite>("m_pBody")->frame(), engine::pictures().frame("man_3_body.png"));
    EXPECT_EQ(find("m_pHead")->color(), (engine::Color{155, 255, 155}));
    // The table measures the eyes in quarters of a point down from the top of the head: an offset
    // of 40 would put them 10 points below it.
    const float depth = find("m_pHead")->boxInWorld().top() - find("m_pClosedEyes")->boxInWorld().top();
    EXPECT_FLOAT_EQ(depth * 4, QXModelTable::getInstance()->getData(kMan)->eyeOffset);

    model->SetModel(0);
    EXPECT_TRUE(findAll<engine::Sprite>().empty());
}

TEST_F(Model, BlinksNowAndThenUnlessToldOtherwise) {
    // A fixed seed for drand48's family keeps the blinks, and so the count, the same from run to
    // run.
    srand48(1);
    wait(0.25);
    const int closed = timesClosed(100);
    EXPECT_GT(closed, 2);
    EXPECT_LT(closed, 25);

    model->setForceShutEye(true);
    EXPECT_EQ(timesClosed(5), 5);
    model->setForceShutEye(false);
    model->EnableBlink(false);
    // Blinking stays switched off although the model is replaced.
    model->SetModel(kMan);
    EXPECT_EQ(timesClosed(30), 0);
}

TEST_F(Model, DiesAndCanBeRevivedHalfWay) {
    model->SetModelState(EMainModelState::Dead);
    // Short enough that the death is still under way. The revival must undo the half-done fade and
    // leave no mark behind.
    wait(0.3);
    model->SetModelState(EMainModelState::Normal);
    wait(1);
    ASSERT_TRUE(find("m_pWhole"));
    EXPECT_EQ(find("m_pWhole")->opacity(), engine::kOpaque);
    EXPECT_FALSE(find("m_pHead") || find("m_pDeathMark"));

    model->SetModelState(EMainModelState::Dead);
    wait(2.1);
    EXPECT_FALSE(find("m_pWhole"));
    EXPECT_EQ(find("m_pDeathMark")->position().y, 0);
}

TEST_F(Model, TakesTapsOnlyWhenClickableAndASilhouetteStaysBlack) {
    model->SetDelegate(this);
    // On the figure, but it is not clickable yet; the next tap is allowed but lands beside it.
    // Neither may count.
    tap({240, 160});
    model->SetClickable(true);
    tap({100, 160});
    EXPECT_EQ(clicks, 0);
    model->ShowShadow(true, true);
    tap({240, 160});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(find("m_pWhole")->color(), engine::kBlack);
}

TEST_F(Model, ItsFlagsSayWhatHeDid) {
    model->ShowRelationFlag(2);
    EXPECT_FALSE(find("m_pFlag2"));
    tap("m_pFlag1");
    EXPECT_TRUE(shows("他调戏了你妹子！"));
    // The same node now has other words, so m_pFlag1 is a place in the row and not a fixed deed.
    model->ShowRelationFlag(3);
    tap("m_pFlag1");
    EXPECT_TRUE(shows("他抢了你礼物！"));
}

}  // namespace
