/*
 * Checks the dialogs that present cards: rewards shown one after another, the flash sale, the
 * newborn card, the card picker and the plain button dialog. The fixtures are themselves the
 * delegates and record what they are told, so a test acts by taps and waits and then compares the
 * record with what it expects. Much depends on timing, as the waits are placed before and after
 * the moment at which a dialog or icon should come or go. The scene on top matters too, since
 * several tests push, pop or replace scenes while a dialog is open or waiting.
 */
#include "QXDialogManager.h"
#include "QXDropCardDialog.h"
#include "QXDynamicCardUI.h"
#include "QXFlashGirlCard.h"
#include "QXFlyIconUI.h"
#include "QXSelectListUI.h"
#include "SRewardTemplateData.h"
#include "ScreenTest.h"
#include "Toolkit.h"

namespace {

constexpr uint32_t kBarista = 11001, kCaptain = 11002, kFlorist = 11003, kChild = 1101, kDaisy = 200101;
using Cards = QXSelectListUI::Cards;

class Rewards : public test::ScreenTest, public QXCardRewardDialogDelegate {
protected:
    void onRewardShowFinished() override { ++finished; }
    int finished = 0;
};

TEST_F(Rewards, CardsArePresentedOneByOneAndThenItemsRise) {
    Card* daisies = role.inventory().getSCard(kDaisy);
    QXGame::Screens().showCardRewards({0, {card(kBarista), daisies, card(kCaptain)}});
    // The cards leave the inventory while their rewards still wait, and both names are expected
    // below regardless. The presentation may not depend on the inventory still holding them.
    role.inventory().consumeCard(std::array{card(kCaptain)->getId()});
    role.inventory().consumeItemCard(kDaisy, 1000);

    // The daisies stand between the two cards in the list, but no item icon may appear until both
    // cards have been closed.
    for (const char* name : {"苏晚晴", "江小鱼"}) {
        wait(0.5);
        EXPECT_EQ(textOf("m_pCardName"), name);
        EXPECT_FALSE(find<QXFlyIconUI>());
        tap("onQualityTip");  // even that closes it
    }
    wait(0.1);
    EXPECT_FALSE(find<QXCardRewardDialog>());
    EXPECT_TRUE(shows("小雏菊") && shows("x1"));
    wait(1.5);
    // The icon has risen to its resting place about 1.6 seconds after the last card closed, and is
    // gone half a second later.
    EXPECT_EQ(find<QXFlyIconUI>()->position(), (engine::Point{240, 210}));
    wait(0.5);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Rewards, EachEntryOfAStackFliesAsOneOfItsOwn) {
    Card* daisies = role.inventory().getSCard(kDaisy);
    QXGame::Screens().showCardRewards({0, {daisies, daisies}});
    wait(0.1);
    // The first icon starts at once and the second half a second later: one after 0.1 seconds, two
    // after 0.6.
    EXPECT_EQ(findAll<QXFlyIconUI>().size(), 1u);
    EXPECT_TRUE(shows("x1") && !shows("x2"));
    wait(0.5);
    ASSERT_EQ(findAll<QXFlyIconUI>().size(), 2u);
    EXPECT_FALSE(shows("x2"));
}

TEST_F(Rewards, AnotherCallersCardWaitsItsTurnInItsOwnScene) {
    // A second caller with a count of its own, so that a report sent to the wrong delegate shows.
    struct Other : QXCardRewardDialogDelegate {
        void onRewardShowFinished() override { ++finished; }
        int finished = 0;
    } other;
    QXDialogManager& dialogs = QXDialogManager::GetSingletion();
    dialogs.ShowCardReward(kBarista, this);
    dialogs.ShowCardReward(kCaptain, &other);
    dialogs.ShowCardReward(kFlorist, this);  // in place of the first
    wait(0.5);
    EXPECT_EQ(textOf("m_pCardName"), "夏栀");
    tap({10, 10});
    // The replaced first card brings no report of its own: two calls by this caller give one
    // finish, and closing it lets the other caller's card appear at once.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(textOf("m_pCardName"), "江小鱼");
    tap({10, 10});
    EXPECT_EQ(std::pair(finished, other.finished), std::pair(1, 1));

    // One that waits in a covered scene is shown when that scene is uncovered.
    dialogs.ShowCardReward(kBarista, this);
    // Both counts stand at 1 here. This card queues behind the one above and belongs to the scene
    // that is about to be covered.
    dialogs.ShowCardReward(kCaptain, &other);
    PushScene(engine::make<engine::Scene>());
    wait(0.1);
    dialogs.ShowCardReward(kFlorist, this);
    tap({10, 10});
    wait(0.1);
    EXPECT_FALSE(find<QXCardRewardDialog>()) << "not over the scene that covers its own";
    // Closing the florist's card raises this caller's count to 2, while the other caller, whose
    // card still waits, stays at 1.
    EXPECT_EQ(std::pair(finished, other.finished), std::pair(2, 1));
    engine::director().popScene();
    wait(0.1);
    EXPECT_EQ(textOf("m_pCardName"), "江小鱼");
    tap({10, 10});
    EXPECT_EQ(std::pair(finished, other.finished), std::pair(2, 2));

    // One that waited in a scene that has gone since is not shown, but its caller hears that it is away.
    dialogs.ShowCardReward(kBarista, this);
    dialogs.ShowCardReward(kCaptain, &other);
    engine::director().replaceScene(engine::make<engine::Scene>());
    wait(0.1);
    dialogs.ShowCardReward(kFlorist, this);
    tap({10, 10});
    EXPECT_FALSE(find<QXCardRewardDialog>());
    // One tap raises both counts, from 2 to 3: this caller's card was closed, and the other's was
    // given up unshown.
    EXPECT_EQ(std::pair(finished, other.finished), std::pair(3, 3));
}

TEST_F(Rewards, AFlashSaleRevealsItsCardAndReportsOnce) {
    QXFlashGirlCard* sale = place(QXFlashGirlCard::CreateCard(kDaisy));
    // A sale card stays hidden until setData has given it a card.
    EXPECT_FALSE(sale->isVisible());
    sale->setData(kBarista);
    sale->showCardReward(this);
    wait(0.7);
    // The reveal ends between 0.7 and 0.8 seconds: the picture is fully white just before the
    // reward dialog opens.
    EXPECT_EQ(find("m_pWhole")->color(), engine::kWhite);
    EXPECT_FALSE(find<QXCardRewardDialog>());
    wait(0.1);
    EXPECT_TRUE(find<QXCardRewardDialog>());
    tap({10, 10});
    // The dialog closed at the first tap, so this one must not bring a second report.
    tap({10, 10});
    EXPECT_EQ(finished, 1);
}

TEST_F(Rewards, OnlyAChildIsShownAsNewborn) {
    // A card that is no child is refused with a logged error and no dialog.
    EXPECT_FALSE(QXDropCardDialog::showDropCard(kBarista));
    EXPECT_NE(takeErrors(), "");
    QXDropCardDialog::showDropCard(kChild);
    EXPECT_TRUE(shows("小豆芽"));
    tap({10, 10});
    wait(0.15);
    EXPECT_FALSE(find<QXDropCardDialog>());
}

class Picker : public test::ScreenTest, public QXSelectUIDelegate {
protected:
    // A cancelled single choice is kept as a list holding one null, which differs from the empty
    // list of a cancelled multiple choice.
    void onCardSelect(Card* chosen) override { answers.push_back({chosen}); }
    void onMultiSelect(bool confirmed, const Cards& chosen) override {
        answers.push_back(confirmed ? chosen : Cards{});
    }

    static void tapCard(int index) { tap(findAll<QXDynamicCardUI>().at(index)->boxInWorld().centre()); }
    static bool canConfirm() { return find<engine::Button>("m_menuConfirm")->isEnabled(); }

    const Cards offered = {card(kBarista), card(kCaptain), card(kFlorist)};
    std::vector<Cards> answers;
};

TEST_F(Picker, ReportsTheLastCardTappedOrNone) {
    for (const char* button : {"onConfirm", "onCancel"}) {
        QXSelectListUI::popup(this, offered, false);
        wait(0.6);
        EXPECT_EQ(textOf("m_pNeedCardTip"), "0/1");
        tapCard(0);
        tapCard(1);
        // The second tap moves the selection instead of adding to it, since one card is the limit.
        EXPECT_EQ(std::ranges::count_if(findAll<QXDynamicCardUI>(), &QXDynamicCardUI::IsSelected), 1);
        tap(button);
        EXPECT_FALSE(find<QXSelectListUI>());
    }
    EXPECT_EQ(answers, (std::vector<Cards>{{offered[1]}, {nullptr}}));
}

TEST_F(Picker, RefusesMoreThanTheMaximum) {
    // Opens with two of two chosen already, so the next card tapped is one too many.
    QXSelectListUI::ShowMultiSelect(this, offered, {offered[0], offered[1]}, 2);
    wait(0.6);
    tapCard(2);
    EXPECT_TRUE(shows(Text2(412)));
    EXPECT_FALSE(canConfirm());
    tapCard(0);
    // One is left after a chosen card is given back, which shows that the refused card was never
    // counted.
    EXPECT_EQ(textOf("m_pNeedCardTip"), "1/2");
    tapCard(2);
    tap("onConfirm");
    EXPECT_EQ(answers, (std::vector<Cards>{{offered[1], offered[2]}}));
}

/// A dialog of nothing but its blocker and buttons.
class BareDialog : public QXDialog {
public:
    BareDialog() {
        m_noTouchLayer = add(engine::make<QXNoTouchLayer>());
        int type = 0;
        for (engine::Button** button : {&m_pCloseButton, &m_pLeftButton, &m_pMidButton, &m_pRightButton}) {
            // The lambda copies type before the increment below, so numbers and places go
            // together: close is 0 at x 100, left 1 at 200, middle 2 at 300, right 3 at 400.
            const auto press = [this, type](auto*) { choose(QXDialogButtonType(type)); };
            *button = add(engine::make<engine::Button>(engine::Frame(), press));
            (*button)->setPosition({100.f * ++type, 160});
        }
    }
};

class CardDialog : public test::ScreenTest, public QXDialogDelegate {
protected:
    void onButtonClick(QXDialogButtonType button) override { pressed.push_back(button); }

    // The reference keeps the dialog alive after it has left its scene, so that its parent can
    // still be asked for.
    engine::Ref<BareDialog> dialog = engine::make<BareDialog>();
    std::vector<QXDialogButtonType> pressed;
};

TEST_F(CardDialog, HasTheButtonsOfItsTypeAndClosesAfterOne) {
    dialog->SetDelegate(this);
    dialog->SetDialogType(ECardDialogType::SellReceive);
    dialog->ShowDialog();
    wait(0.6);
    tap({300, 160});
    dialog->SetDialogType(ECardDialogType::EnhanceUnloadReplace);
    // A type that does not exist logs an error and leaves the buttons of the type before it in
    // place.
    dialog->SetDialogType(ECardDialogType(5));
    EXPECT_NE(takeErrors(), "");
    tap({300, 160});
    // The same point was tapped under two types, and just one press of the middle button may come
    // of it.
    EXPECT_EQ(pressed, std::vector{QXDialogButtonType::Middle});
    EXPECT_FALSE(dialog->parent());
}

TEST_F(CardDialog, LeavesACoveredSceneToBeShownAgain) {
    dialog->ShowDialog();
    // Taken before the push, because scene() means the scene on top from then on.
    const engine::Scene& covered = scene();
    PushScene(engine::make<engine::Scene>());
    frame();
    dialog->ShowDialog();
    wait(0.6);
    EXPECT_EQ(dialog->parent(), &scene());
    EXPECT_TRUE(covered.children().empty());
    // Shown again in the scene where it already stands, the dialog must keep its full size and not
    // begin to open anew.
    dialog->ShowDialog();
    EXPECT_EQ(dialog->scaleX(), 1);
}

}  // namespace
