/*
 * Checks the widgets that draw a card, from the large card down to icons, slots and radios, by the
 * texts, pictures and colours found in the scene. The fixture is the delegate of cards and radios
 * and notes their reports in order, so a test can compare whole sequences of clicks. Many tests
 * set one widget to several cards or states in turn, because what the last one showed must not
 * stay behind. Cards come from the role's inventory or from a template id, and some tests change a
 * card's info directly before the widget reads it.
 */
#include "ActivityData.h"
#include "CardLook.h"
#include "CardTables.h"
#include "GameLogicInfo.h"
#include "GirlRecords.h"
#include "GrowthTables.h"
#include "QXCheerDialog.h"
#include "QXDynamicCardUI.h"
#include "QXFlagIconCardUI.h"
#include "QXIconCardUI.h"
#include "QXLittleSkillIcon.h"
#include "QXMainModelUI.h"
#include "QXMicroCardUI.h"
#include "QXProgressBar.h"
#include "QXPropCardUI.h"
#include "QXRadioUI.h"
#include "QXReincarnateData.h"
#include "QXReincarnateGirl.h"
#include "QXReincarnateIcon.h"
#include "QXUserInfoCard.h"
#include "RewardCards.h"
#include "RewardTables.h"
#include "ScreenTest.h"
#include "Toolkit.h"

namespace {

constexpr uint32_t kGirl = 11001, kGirlsModel = 20101, kSixStarGirl = 11401, kRibbon = 150101, kSong = 160101;
// kUnknown has no card behind it: setting it must log an error.
constexpr uint32_t kDaisy = 200101, kUnknown = 999;

class CardFaces : public test::ScreenTest, public QXCardUIDelegate, public QXRadioUIDelegate {
protected:
    void OnCardClicked(engine::Node*, ECardUIType kind) override { clicks.push_back(kind); }
    void onRadioSelected(int index) override { radios.push_back(index); }

    // Compares frames, not names, and is false when no sprite of that member name is in the scene.
    static bool showsPicture(std::string_view member, std::string_view picture) {
        const auto* sprite = find<engine::Sprite>(member);
        return sprite && sprite->frame() == engine::pictures().frame(picture);
    }
    static int count(std::string_view picture) {
        const engine::Frame frame = engine::pictures().frame(picture);
        return std::ranges::count(findAll<engine::Sprite>(), frame, &engine::Sprite::frame);
    }

    std::vector<ECardUIType> clicks;
    std::vector<int> radios;
};

TEST_F(CardFaces, ALargeCardShowsItsFigureOrItsPicture) {
    // Seven stars share five places: the two beyond five take the first picture, and the remaining
    // three keep the second.
    card(kGirl)->getInfo().star = 7;
    QXDynamicCardUI* face = place(QXDynamicCardUI::CreateCard(card(kGirl)));
    EXPECT_EQ(find<QXMainModelUI>()->getModelId(), kGirlsModel);
    EXPECT_EQ(count("Common.plist:cmZiXingXing.png"), 2);
    EXPECT_EQ(count("Common.plist:cmHuangXingXing.png"), 3);

    // The same widget goes from a girl to a ribbon, so the figure, the style and the reincarnation
    // icon must all be taken away.
    face->SetCard(kRibbon);
    EXPECT_FALSE(find<QXMainModelUI>() || find("m_pStyle") || find<QXReincarnateIcon>());
    EXPECT_EQ(textOf("m_pLevel"), "LV1");
    EXPECT_TRUE(showsPicture("m_pPicture", "icon_150101.png"));
    EXPECT_TRUE(showsPicture("m_pTypeTag", "CardUI.plist:cardBiaoqian8.png"));
    face->SetCard(kSong);
    EXPECT_TRUE(showsPicture("m_pTypeTag", "CardUI.plist:cardBiaoqian7.png"));

    face->SetCard(kUnknown);
    EXPECT_NE(takeErrors(), "");
    // The song shown before stays when the new id is unknown, whereas a null card below clears the
    // face.
    EXPECT_EQ(textOf("m_pCardName"), "哼小曲");
    face->SetCard(nullptr);
    EXPECT_FALSE(find("m_pCardName"));
}

TEST_F(CardFaces, ALevelUpCountsOneLevelAStep) {
    card(kGirl)->getInfo().level = 10;
    QXDynamicCardUI* face = place(QXDynamicCardUI::CreateCard(card(kGirl)));
    // Level 9 lies below the current 10, so no animation may start.
    face->ShowLevelUp(9, 0, 5, 0.2f);
    EXPECT_EQ(face->actionCount(), 0u);

    face->ShowLevelUp(12, 30, 5, 0.2f);
    // Puts the checks in the middle of the 0.2 second steps: they fall at 0.1, 0.3 and 0.5
    // seconds, for levels 10, 11 and 12.
    wait(0.1);
    for (const char* level : {"LV10", "LV11", "LV12"}) {
        EXPECT_EQ(textOf("m_pLevel"), level);
        wait(0.2);
    }
    uint32_t need = 0;
    ASSERT_TRUE(QXUplevelExprTable::getInstance()->getNeedExpr(kCardGirl, 13, need));
    // The bar counts in percent, so 30 points give 30 * 100 / need, where need is looked up for
    // level 13, the one after the last shown.
    EXPECT_FLOAT_EQ(find<QXProgressBar>()->progress(), 3000.f / need);
    EXPECT_EQ(face->actionCount(), 0u);
}

TEST_F(CardFaces, TheHighestLevelNeedsNoRowAndAConsumedCardIsStillShown) {
    card(kGirl)->getInfo().level = 200;
    card(kGirl)->getInfo().grade = 4;
    QXDynamicCardUI* face = place(QXDynamicCardUI::CreateCard(card(kGirl)));
    // The face must go on showing the card after it has left the inventory, and the reset below
    // still reads its level.
    role.inventory().consumeCard(std::array{card(kGirl)->getId()});
    face->ResetLevelAndExp();
    EXPECT_EQ(textOf("m_pLevel"), "LV200");
    EXPECT_EQ(find<QXProgressBar>()->progress(), 0);

    tap("onQualityTip");
    EXPECT_TRUE(shows("极品(升级上限200)"));
    tap("onSpeedTip");
    EXPECT_TRUE(shows("慢速(成长速度缓慢)"));
}

TEST_F(CardFaces, MarksFollowTheRolesStarAndSlots) {
    QXDynamicCardUI* face = place(QXDynamicCardUI::CreateCard(nullptr));
    // The two girls are opposites: the first is barred by her stars and has no equip mark, while
    // the second sits in a slot and has the mark but no bar.
    for (const Equipment* shown : {card(kSixStarGirl), role.inventory().getGirlCard(kFirstGirlSlot)}) {
        face->SetCard(shown);
        face->CheckLockShow(true);
        face->ShowEuipTip(true);
        const bool barred = shown == card(kSixStarGirl);
        EXPECT_EQ(shows("6星认证可装备"), barred);
        EXPECT_EQ(find("m_pEquipMark") == nullptr, barred);
    }
}

TEST_F(CardFaces, ATapGoesThroughUnclickableCards) {
    const opponent_brief_info someone = player(0);
    // All are placed at one spot, later ones on top. The last, the user card, takes no clicks
    // until it is told to, so the first tap falls through to the icon card.
    const std::array<CardWidget*, 5> pile = {
        place(QXDynamicCardUI::CreateCard(kGirl)), place(QXPropCardUI::CreateCard(kDaisy)),
        place(QXMicroCardUI::CreateCard(kGirl)), place(QXIconCardUI::CreateCard(kGirl)),
        place(QXUserInfoCard::CreateCard(&someone))};
    for (CardWidget* widget : pile) widget->SetDelegate(this);
    for (int top = 3; top >= 0; --top) {
        tap({240, 160});
        pile[top]->SetClickable(false);
    }
    // Nothing is clickable now, so this tap must leave no entry: six taps give five clicks.
    tap({240, 160});
    pile.back()->SetClickable(true);
    tap({240, 160});
    using enum ECardUIType;
    EXPECT_EQ(clicks, (std::vector{Icon, Micro, Prop, Dynamic, UserInfo}));
}

TEST_F(CardFaces, AMicroCardCountsAndStandsForAnEmptySlot) {
    QXMicroCardUI* face = place(QXMicroCardUI::CreateCard(kDaisy));
    EXPECT_FALSE(find("m_pLevel"));
    // The needed number comes first and the owned one second, but the text puts the owned one in
    // front. Too few is red, enough is green.
    face->SetShowCorner(true, 5, 3);
    EXPECT_EQ(textOf("m_pCorner"), "3/5");
    EXPECT_EQ(find("m_pCorner")->color(), (engine::Color{255, 50, 50}));
    face->SetShowCorner(true, 5, 5);
    EXPECT_EQ(find("m_pCorner")->color(), (engine::Color{50, 255, 50}));

    face->SetCard(nullptr);
    face->ShowEquipState(kCardGirl);
    EXPECT_TRUE(showsPicture("m_pBackItem", "CardEquip2.plist:ceHuoQu8.png"));
    face->SetShadow(kCardEugenicProp);
    EXPECT_TRUE(showsPicture("m_pShadow", "CardUI.plist:cardYouShengKa.png"));
    // With no card set, the type is that of the shadow.
    EXPECT_EQ(face->getQXCardType(), kCardEugenicProp);
    // Locking the slot replaces the shadow with the level that opens it.
    face->SetToLock(30);
    EXPECT_TRUE(shows("30级开放"));
    EXPECT_FALSE(find("m_pShadow"));
}

TEST_F(CardFaces, ALockedGirlSlotNamesTheLevelThatOpensIt) {
    QXIconCardUI* icon = place(QXIconCardUI::CreateCard(nullptr));
    // The text names the next step above the role's level: 50 gives 51, but 51 has reached that
    // step and gives 101. At 151 no step is left and the text is empty.
    for (const auto& [level, text] : {std::pair{50, "51级开放"}, {51, "101级开放"}, {151, ""}}) {
        role.setLevel(level);
        icon->SetToSlot(ESlotType::LockedGirl, 0);
        EXPECT_EQ(textOf("m_pCardName"), text);
    }
}

TEST_F(CardFaces, AFlagCardCountsDownInItsLargestUnit) {
    QXFlagIconCardUI* icon = place(LoadLayout<QXFlagIconCardUI>());
    icon->SetDelegate(this);
    mgirl_info girl{};
    girl.girl_id = 77;
    girl.template_id = kGirl;
    // The unit changes exactly at its limit and the rest is cut off: 3599 seconds are 59 minutes,
    // and one more makes an hour.
    for (const auto& [seconds, text] : {std::pair{59, "59s"}, {3599, "59m"}, {3600, "1h"}}) {
        girl.stay_seconds = seconds;
        icon->SetCard(&girl);
        EXPECT_EQ(textOf("m_pCountdown"), text);
    }
    girl.state = mgirl_info::kBeingAdopted;
    // The stay time is still 3600 from the loop, so the "2m" below can come only from the adoption
    // time.
    girl.adoption_seconds = 120;
    icon->SetCard(&girl);
    // Wiped before the checks, so the icon must have kept its own copy of the id and the times.
    girl = {};
    EXPECT_EQ(textOf("m_pCountdown"), "2m");
    EXPECT_EQ(icon->getId(), 77u);
    tap("onClicked");
    EXPECT_EQ(clicks, std::vector{ECardUIType::MetGirl});
}

TEST_F(CardFaces, ANewOrderShowsHalfWayThroughTheSpin) {
    QXReincarnateIcon* icon = place(LoadLayout<QXReincarnateIcon>());
    icon->SetOrder(2, 4);
    icon->ChangeOrder(3);
    // The spin has not reached its middle at 0.4 seconds and has passed it at 0.6, so the old
    // order still shows here and the new one at the next check.
    wait(0.4);
    EXPECT_EQ(textOf("m_pCurOrder"), "2阶");
    wait(0.2);
    EXPECT_EQ(textOf("m_pCurOrder"), "3阶");
    EXPECT_EQ(count("CardUI.plist:cardOrderLit.png"), 4);
    EXPECT_TRUE(find<QXCheerDialog>());
}

TEST_F(CardFaces, AnUnknownSkillShowsNothing) {
    place(QXLittleSkillIcon::CreateCell(999'999, true));
    EXPECT_NE(takeErrors(), "");
    EXPECT_FALSE(find("m_pSkillIcon"));
}

TEST_F(CardFaces, RadiosShareTheWidthAndReportOnlyAChange) {
    QXRadioUI* row = scene().add(engine::make<QXRadioUI>());
    row->setSize({200, 28});
    row->SetDelegate(this);
    row->SetWithNames({"甲", "乙", "丙", "丁"}, 12);
    // Four radios share a width of 200, 50 each, so the fourth begins at 150.
    EXPECT_EQ(find("radio4")->position().x, 150);
    for (const char* name : {"radio2", "radio2", "radio4"}) tap(name);
    // Indices run from 0 to 3, though the names count from 1. 4 is out of range: it may neither
    // report nor take away the selection.
    row->SetSelected(4);
    EXPECT_EQ(radios, (std::vector{1, 3}));
    EXPECT_EQ(count("Common.plist:cmDanXuanYes.png"), 1);
}

}  // namespace

TEST_F(CardFaces, AReincarnationPageShowsFavourOrderAndCoolDown) {
    auto& list = QXGame::Logic().reincarnation();
    list.ResetData(QXGame::EReincarnateType::Girl);
    // A reference into the card itself, so the changes to the count further down are what the page
    // finds when it reads the card again.
    dynamic_card_info& girl = card(kGirl)->getInfo();
    girl.reincarnation_count = 1;
    girl.reincarnation_max = 3;
    const auto& record = dynamic_cast<const SlaveCardRecord&>(*QXCardTable::getInstance()->getData(kGirl));
    const uint32_t most = QXReincarnateProbTable::getInstance()->getMaxFavor(record.star, record.quality, 1);
    ASSERT_GT(most, 0u);
    const uint32_t now = QXGame::Logic().activity().GetServerTime();
    // The cool-down ends three seconds from now, and the favour is 50 above what the order needs.
    list.entries.push_back({girl.card_id, 1, most + 50, now + 3});

    QXReincarnateGirl* page = place(LoadLayout<QXReincarnateGirl>());
    page->SetCard(0);
    EXPECT_EQ(textOf("m_pLevelNum"), std::to_string(most + 50) + "/" + std::to_string(most));
    EXPECT_FLOAT_EQ(find<QXProgressBar>("m_pLevelBar")->progress(), 100);  // more than enough stays full
    EXPECT_EQ(textOf("m_pCurOrder"), "1阶");
    EXPECT_TRUE(showsPicture("m_pHeart", "Common.plist:cmTaoXin.png"));
    wait(1.1);
    // About one of the three seconds has passed, so two are left.
    EXPECT_EQ(textOf("m_pTimer"), Role::getTimeStr(2, true));
    wait(1);
    EXPECT_TRUE(showsPicture("m_pHeart", "Common.plist:cmLieTaoXin.png"));

    girl.reincarnation_count = 2;
    // The count was raised by hand above; this plays the spin, and the wait lets it pass the point
    // at which the new order appears.
    page->ShowQXReincarnateOver();
    wait(1.2);
    EXPECT_EQ(textOf("m_pCurOrder"), "2阶");

    girl.reincarnation_count = 3;  // at the top there is nothing left to gather
    page->ShowQXReincarnateOver();
    EXPECT_EQ(textOf("m_pLevelNum"), "0/0");

    // The list holds a single entry, so index 1 is past its end and the page hides itself.
    page->SetCard(1);
    EXPECT_FALSE(page->isVisible());
}

TEST_F(CardFaces, RewardCardsShowTheFirstGiftsAndHideTheRest) {
    const std::array cards{place(QXMicroCardUI::CreateCard(kGirl)), place(QXMicroCardUI::CreateCard(kGirl)),
                           place(QXMicroCardUI::CreateCard(kGirl))};
    ShowRewards(cards, std::vector<card_num_info>{{kDaisy, 2}, {0, 5}}, this);
    EXPECT_TRUE(cards[0]->isVisible());
    EXPECT_FALSE(cards[1]->isVisible()) << "a gift of no card";
    EXPECT_FALSE(cards[2]->isVisible()) << "a card past the gifts";
    EXPECT_EQ(textOf("m_pCorner"), "x2");
    // The three cards lie on one another, so the click must come from the one that is still
    // visible.
    tap({240, 160});
    EXPECT_EQ(clicks, std::vector{ECardUIType::Micro});

    // The cast picks the overload for a gift package. Null must also hide the first card, which
    // was visible until now.
    ShowRewards(cards, static_cast<const GiftPackageRecord*>(nullptr));
    EXPECT_TRUE(std::ranges::none_of(cards, &engine::Node::isVisible)) << "no package";
}
