/*
 * Plays the birth screen by taps and hand-made server replies, then compares what was sent, shown
 * and spent. A test sets up the role, the lucky girl or the tutorial step first, since the screen
 * is built from them when `open` pushes its scene. `attempt` then taps for a birth, answers it and
 * waits the result out. Sent messages pile up until `sent()` is read, so a count of one covers
 * every tap since the last read.
 */
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "QXBirthChildUI.h"
#include "QXDropCardDialog.h"
#include "QXGameGuider.h"
#include "QXGirlShowBirth.h"
#include "QXGirlSkillTipDialog.h"
#include "QXGuidDialog.h"
#include "QXIconCardUI.h"
#include "QXMicroCardUI.h"
#include "QXPropUseDialog.h"
#include "ScreenTest.h"
#include "Toolkit.h"

using namespace test;

namespace {

constexpr uint32_t kMother = 11301;  // 6 strength, 50%, and 5% more for each failure
constexpr uint32_t kProtection = 144201;
constexpr uint32_t kNewCard = 90001;
constexpr const char* kNoGirlHint = "先去结识一位女神，再来迎接宝宝吧";  // no line of the screen's own
// The card id fills bytes 43 to 46, the last four of the 47, so a reply cut to 46 bytes breaks off
// inside it.
const std::string kNewborn = record(47, {{0, u32(7)}, {8, u32(1401)}, {43, u32(kNewCard)}});

class Birth : public ScreenTest {
protected:
    // A girl given to `CreateInstance` wins over `first`: the starting girl's test leaves `first`
    // at `kMother` and still sees 5001. `first` has to be set before the scene is pushed, as the
    // screen picks its girl on entering.
    void open(const engine::Ref<QXBirthChildUI>& layer = QXBirthChildUI::CreateInstance(), uint32_t first = kMother) {
        connect();
        screen = layer.get();
        screen->m_iFirstGirl = first;
        PushScene(engine::Scene::with(layer));
        wait(0.1);
    }
    // The 2.1 seconds outlast the birth's animation, during which the controls take no taps; a
    // shorter wait would lose the next tap.
    void attempt(int result, const std::string& reply = {}) {
        tap({422, 16});
        deliver(Cmd::BirthChild, result, reply);
        wait(2.1);
    }
    // Stops after 20 taps, so a guide that never closes fails the test instead of hanging it.
    void readGuide() {
        for (int taps = 0; taps < 20 && find<QXGuidDialog>(); ++taps) tap({240, 160}), wait(0.2);
    }

    /// With no girl to choose, the figure stands empty: no name, no cost, a picture that cannot be tapped.
    static void expectNoGirl() {
        const auto* figure = find<QXGirlShowBirth>();
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->templateId(), 0u);
        EXPECT_TRUE(shows("0 点体力"));
        EXPECT_FALSE(shows(kNoGirlHint));
        EXPECT_FALSE(find<QXIconCardUI>());
        EXPECT_EQ(textOf("m_protectProb"), "");
    }

    // Plain pointer into the pushed scene, valid only while that scene holds the layer.
    QXBirthChildUI* screen = nullptr;
};

TEST_F(Birth, ATapOnTheListChangesTheGirlAndTakesThePropOut) {
    open(QXBirthChildUI::CreateInstance(), 11001);
    EXPECT_EQ(find<QXGirlShowBirth>()->templateId(), 11001u);
    screen->onCardSelect(role.inventory().getSCard(kProtection));
    EXPECT_EQ(textOf("m_protectProbAdd"), "+20%");

    // The list tap must drop the chosen prop along with the girl, or its +20% would be carried
    // over to the next one.
    tap({32, 200});
    EXPECT_NE(find<QXGirlShowBirth>()->templateId(), 11001u);
    EXPECT_FALSE(shows("+20%"));
}

TEST_F(Birth, TheFirstGirlIsNotListed) {
    for (const Card* girl : role.inventory().getAllGirls())
        if (girl->getTemplateId() != 5001) {
            role.inventory().unequipCard(girl->getId());
            role.inventory().consumeCard(std::vector{girl->getId()});
        }
    ASSERT_EQ(role.inventory().getAllGirls().size(), 1u);
    // `open` still asks for `kMother`, who is gone by now, so the screen has to cope with a first
    // girl that the player doesn't hold.
    open();
    expectNoGirl();
    tap("onBirth");
    EXPECT_TRUE(sent().empty());
}

TEST_F(Birth, OnlyATrueAttemptCostsStrengthPropsAndTheLuckyGirl) {
    role.SetFortuneGirl(kMother);
    open(QXBirthChildUI::CreateInstance(kMother));
    screen->onCardSelect(role.inventory().getSCard(kProtection));
    const auto holdings = [&] {
        return std::tuple(role.getStrength(), role.getLeftSCardNum(kProtection), role.GetFortuneGirl());
    };
    const auto [strength, props, luckyGirl] = holdings();

    // A refusal and an unreadable success both have to leave strength, props and the lucky girl as
    // they were.
    attempt(ResultCode::CardSlotsFull);
    EXPECT_EQ(sent().at(0).body, u8(0) + u32(kMother) + u32(kProtection) + u32(0));
    attempt(0, kNewborn.substr(0, 46));
    takeErrors();
    EXPECT_EQ(holdings(), std::tuple(strength, props, luckyGirl));
    // Neither counted as a failure, which would have raised the chance to 55%.
    EXPECT_EQ(textOf("m_protectProb"), "成功概率50%");

    // A real failure takes all three: 6 strength, one prop and the lucky girl, who is reset to 0.
    attempt(ResultCode::BirthFailed);
    EXPECT_EQ(holdings(), std::tuple(strength - 6, props - 1, 0u));
    EXPECT_TRUE(shows("女神已经离你而去了"));
    expectNoGirl();
}

TEST_F(Birth, NothingCanBeTappedUntilTheChildIsShown) {
    open();
    tap("onBirth");
    deliver(Cmd::BirthChild, 0, kNewborn);
    // These taps come after the reply but before the child appears: birth again, close, another
    // girl, and the prop list. Each has its own check below.
    for (const engine::Point control : {engine::Point{422, 16}, {457, 294}, {32, 200}, {410, 207}}) tap(control);
    wait(2.1);

    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(find<QXGirlShowBirth>()->templateId(), kMother);
    EXPECT_FALSE(find<QXSelectListUI>());
    EXPECT_TRUE(role.inventory().getDCard(kNewCard) && find<QXDropCardDialog>());
    // 7 is what the one birth leaves of 13 strength.
    EXPECT_EQ(role.getStrength(), 7u);
}

// The nursery shows the girl's titles, whose tips show the way to the nursery.
TEST_F(Birth, AWayToTheNurseryFromItLeadsBackToIt) {
    open();
    const size_t scenes = engine::director().sceneCount();
    QXGirlSkillTipDialog::ShowDialog(QXGame::SChenHaoDesc{.text = "", .titleId = 20001, .active = true}, 201, nullptr);
    find<QXGirlSkillTipDialog>()->onSuggusetClick(kWantedCanBeBorn, kMother, kMother);
    wait(1);
    // An unchanged count means that no second nursery was stacked on the first.
    EXPECT_EQ(engine::director().sceneCount(), scenes);
    EXPECT_FALSE(find<QXGirlSkillTipDialog>());
    EXPECT_TRUE(find<QXBirthChildUI>());
}

TEST_F(Birth, TheTutorialLeadsToOneBirthAndOut) {
    QXGame::Logic().guide.step = kGuidStepMoreRescues;
    open();
    ASSERT_TRUE(find<QXGuidDialog>());
    readGuide();
    attempt(0, kNewborn);

    tap({457, 294});  // puts the newborn's picture away
    wait(0.5);
    // With the tutorial's birth done, a second one must not go out; the count of one covers both
    // taps.
    tap({422, 16});
    EXPECT_EQ(sent().size(), 1u);
    tap({457, 294});
    wait(0.1);
    EXPECT_FALSE(find<QXBirthChildUI>());
}

// The rescue tasks' guide goes on; only a step that no guide sets ends there.
TEST_F(Birth, ShortOfStrengthTheRescueTasksKeepTheirTutorial) {
    QXGame::Logic().guide.step = kGuidStepMoreRescues;
    // One short of the 6 that `kMother` costs, so the tap offers a strength prop and sends
    // nothing.
    role.setStrength(5);
    open();
    readGuide();
    tap("onBirth");
    EXPECT_EQ(Guider().GetCurrentGuidStep(), kGuidStepMoreRescues);
    EXPECT_TRUE(find<QXPropUseDialog>());
    EXPECT_TRUE(sent().empty());
}

TEST_F(Birth, ShortOfStrengthTheBirthStepEnds) {
    QXGame::Logic().guide.step = static_cast<EGameGuidStep>(8);
    role.setStrength(5);
    open();
    tap("onBirth");
    EXPECT_EQ(Guider().GetCurrentGuidStep(), kGuidStepNone);
    EXPECT_TRUE(find<QXPropUseDialog>());
}

}  // namespace

/// Another player's starting girl, won in the bar, is the lucky girl like any other: the screen shows her with the
/// children of her own birth row, and her one try goes out.
TEST_F(Birth, TheStartingGirlWonInTheBarIsShownForHerTry) {
    constexpr uint32_t kStartingGirl = 5001;
    role.SetFortuneGirl(kStartingGirl);
    open(QXBirthChildUI::CreateInstance(kStartingGirl));
    EXPECT_EQ(find<QXGirlShowBirth>()->templateId(), kStartingGirl);
    EXPECT_EQ(findAll<QXIconCardUI>().size(), 1u);
    EXPECT_GT(findAll<QXMicroCardUI>().size(), 2u) << "her children stand beside the two prop slots";

    attempt(ResultCode::BirthFailed);
    // Without a chosen prop, its place in the body holds 0.
    EXPECT_EQ(sent().at(0).body, u8(0) + u32(kStartingGirl) + u32(0) + u32(0));
    EXPECT_EQ(role.GetFortuneGirl(), 0u);
    EXPECT_TRUE(shows("女神已经离你而去了"));
    expectNoGirl();
}
