// Answers read after the screen that asked for them was closed, or with none ever open: whatever the server granted
// or charged is in the client's books all the same, once and only once.
#include <functional>

#include "CampaignRecords.h"
#include "ClientBooks.h"
#include "GameLogicInfo.h"
#include "GrabGiftPlayerData.h"
#include "MeetGirlData.h"
#include "MissionState.h"
#include "NetCampaign.h"
#include "NetFestival.h"
#include "NetGuild.h"
#include "NetHydrangea.h"
#include "NetRivals.h"
#include "OfferScreen.h"
#include "PlayerInfoManager.h"
#include "ServerTest.h"
#include "ValueOf.h"

namespace {

/// The first girl of a first offer, and the gifts that she wants.
constexpr const char* kFirstGirlsGifts[] = {"card 200301", "card 200501"};
constexpr uint32_t kHalfAnHour = 1800;
constexpr uint32_t kGift = 200301;
constexpr uint32_t kMother = 11301, kProtection = 144201, kEugenics = 144301;

class ScreenlessAnswers;

struct Case {
    const char* name;
    /// Sets the role up, then sends the request and reads its answer with no screen open.
    std::function<void(ScreenlessAnswers&)> play;
};

[[maybe_unused]] void PrintTo(const Case& answered, std::ostream* out) {
    *out << answered.name;
}

class ScreenlessAnswers : public test::ServerTest, public testing::WithParamInterface<Case> {
public:
    ScreenlessAnswers() { enterNewRole(); }

    /// The first girl of the first offer; returns her id.
    uint32_t meet() {
        stage("progress 2");  // her first girl is rescued
        test::OfferScreen offer;
        QXGame::UI().connectGirl = &offer;
        EXPECT_EQ(NetWorker::RequestEnterConnectGirl(), kRequestSent);
        settle();
        const uint32_t girlId = offer.offered.girls.at(0).girl_id;
        EXPECT_EQ(ask(NetWorker::RequestMeetGirl({girlId})), 0);
        QXGame::UI().connectGirl = nullptr;
        stage("diamonds 500");
        return girlId;
    }

    /// A met girl, given her gifts half an hour ago.
    void adopt(MetGirlOperation option) {
        const uint32_t girlId = meet();
        for (const char* gift : kFirstGirlsGifts) stage(gift);
        ASSERT_EQ(ask(NetWorker::RequestMeetGirlOpt({kGiveGirlGifts, girlId})), 0);
        // Nobody comes for her gifts while she waits.
        stage("others quiet");
        if (option == kAdoptGirl) passTime(kHalfAnHour);

        ASSERT_EQ(ask(NetWorker::RequestMeetGirlOpt({option, girlId})), 0);
        EXPECT_FALSE(logic.metGirls().getMGirlInfoPtr(girlId)) << "she is a card now";
        EXPECT_EQ(owned(kGift), 0u);
    }

    /// An option that is paid in diamonds.
    void buy(MetGirlOperation option) {
        const uint32_t girlId = meet();
        ASSERT_EQ(ask(NetWorker::RequestMeetGirlOpt({option, option == kOpenGirlSlot ? 0 : girlId})), 0);
        EXPECT_LT(role.getDiamond(), 500u);
    }

    /// A new offer, in diamonds or with a free refresh; what the balance counts comes back on entry.
    void refresh(req_refresh_pgirl::Kind kind) {
        constexpr auto kGirlPoints = ExchangePointTypeEnum::GirlPoints;
        constexpr auto kFreeRefreshes = FreeNumTypeEnum::GirlRefresh;
        stage("progress 2");  // her first girl is rescued
        stage("diamonds 500");
        const uint32_t points = role.getExchangePoint(kGirlPoints), free = role.getFreeNum(kFreeRefreshes);
        ASSERT_GT(free, 0u);
        ASSERT_EQ(NetWorker::RequestRefreshGirl({kind}), kRequestSent);
        settle();  // the offer's screen would end the wait
        if (kind == req_refresh_pgirl::kPaid) {
            EXPECT_LT(role.getDiamond(), 500u);
            EXPECT_GT(role.getExchangePoint(kGirlPoints), points);
        } else {
            EXPECT_EQ(role.getFreeNum(kFreeRefreshes), free - 1);
        }
        const uint32_t refreshes = role.getFreeNum(kFreeRefreshes);
        const uint32_t pointsAfter = role.getExchangePoint(kGirlPoints);
        restart();
        enter();
        EXPECT_EQ(role.getFreeNum(kFreeRefreshes), refreshes);
        EXPECT_EQ(role.getExchangePoint(kGirlPoints), pointsAfter);
    }

    /// With gifts that she does not want, worth an hour each.
    void pacify() {
        const uint32_t girlId = meet();
        stage("card 200101 2");
        stage("card 200201");
        pacify_mgirl request{.girl_id = girlId};
        request.gifts.push_back({200101, 2});
        request.gifts.push_back({200201, 1});
        ASSERT_EQ(ask(NetWorker::RequestPacifyGift(request)), 0);
        EXPECT_EQ(owned(200101), 0u);
        EXPECT_GT(logic.metGirls().getMGirlInfoPtr(girlId)->stay_seconds + 0, 3 * 3600u);
    }

    /// Fights the gift's holders in turn, as one strong enough to beat some of them.
    void grab() {
        stage("level 40");
        stage("star 7");
        stage("equip 11504 201");
        stage("equip 1702 1");
        stage("star 3");
        stage("energy 500");
        restart();
        enter();
        ASSERT_EQ(ask(NetRivals::RequestGetGrabGiftOpponent({kGift, 0, {}})), 0);
        logic.grabGift().currentGift = kGift;
        int wins = 0;
        for (const QXGame::SPlayerInfo* holder : logic.grabGift().GetOpponentInfoForGift(kGift)->players) {
            ASSERT_EQ(ask(NetRivals::RequestFightOpponent(holder->brief, player_fight_req::kGrabGiftFight, kGift,
                                                          player_fight_req::kGrabGift)),
                      0);
            wins += logic.fight().won ? 1 : 0;
            EXPECT_EQ(test::clientBooks(), serverBooks()) << "after fight " << wins;
        }
        EXPECT_GT(wins, 0);
    }

    /// Twice, once with props and once with the visitor, the first attempt failing or succeeding and the other not.
    void bear(bool firstSucceeds) {
        stage("card 11301");
        stage("card 144201");
        stage("card 144301");
        stage("strength 50");
        stage("visitor 11001");
        const size_t cards = role.inventory().getAllDCards().size();
        const auto attempt = [this](bool succeeds, const req_birth_child& request) {
            stage(succeeds ? "birth succeeds" : "birth fails");
            ASSERT_EQ(NetWorker::RequestBirthChild(request), kRequestSent);
            settle();
        };
        attempt(firstSucceeds, {true, kMother, kProtection, kEugenics});
        EXPECT_EQ(owned(kProtection), 0u);
        EXPECT_EQ(owned(kEugenics), 0u);
        attempt(!firstSucceeds, {false, 11001, 0, 0});
        EXPECT_EQ(role.GetFortuneGirl(), 0u) << "the visitor gives one try";
        EXPECT_EQ(role.inventory().getAllDCards().size(), cards + 1) << "one child";
    }

    /// With all three stars on the first rescue task or the first bad man, and twelve sweep items.
    void sweep(bool badMan) {
        stage("card 145102 12");
        if (badMan) stage("level 45");
        stage(badMan ? "stars badman 1 3" : "stars 1 3");
        stage("energy 100");
        stage("strength 50");
        enter();
        ASSERT_EQ(ask(badMan ? NetCampaign::RequestBeatClean(1, 10) : NetCampaign::RequestPropelClean(1, 1)), 0);
        EXPECT_EQ(owned(kSweepItemId), badMan ? 2u : 11u);
    }

    void rename() {
        constexpr uint32_t kRenameCard = 142101;
        stage("card 142101");
        enter();
        use_change_name_prop_req request{.template_id = kRenameCard};
        request.name.assign("新名字");
        ASSERT_EQ(ask(NetWorker::RequestChangeName(request)), 0);
        EXPECT_EQ(owned(kRenameCard), 0u);
    }

    /// Copies for diamonds, then stacks for coins.
    void handIn() {
        for (const char* cards : {"card 1401 2", "card 1402", "card 143101 5", "diamonds 100", "coins 5000"})
            stage(cards);
        enter();
        std::vector<card_num_info> copies;
        for (const uint32_t templateId : {1401u, 1402u})
            for (const Card* card : role.inventory().getCardsByTemplateId(templateId))
                copies.push_back({card->getId(), 1});
        ASSERT_EQ(ask(NetFestival::RequestCollectExchange(4, copies)), 0);
        EXPECT_EQ(role.getDiamond(), 40u);
        EXPECT_EQ(test::clientBooks(), serverBooks());
        ASSERT_EQ(ask(NetFestival::RequestCollectExchange(9, {{143101, 5}})), 0);
        EXPECT_EQ(owned(143101), 0u);
    }

    /// One spare barista fed to another for experience, or three for a grade.
    void feed(bool forGrade) {
        constexpr uint32_t kBarista = 11001;
        stage("card 11001 4");
        stage("coins 100000");
        enter();
        std::vector<uint32_t> spare;
        for (const Card* card : role.inventory().getCardsByTemplateId(kBarista))
            if (card->asEquipment()->getLocation() == 0) spare.push_back(card->getId());
        ASSERT_EQ(spare.size(), 4u);
        const size_t cards = role.inventory().getAllDCards().size();
        const CardFeeding feeding{{.card_id = spare[0]}, {spare.begin() + 1, spare.begin() + (forGrade ? 4 : 2)}};
        ASSERT_EQ(ask(forGrade ? NetWorker::RequestUpgrade(feeding) : NetWorker::RequestEnhance(feeding)), 0);
        EXPECT_EQ(role.inventory().getAllDCards().size(), cards - feeding.entries.size());
        EXPECT_LT(role.getCoin(), 100000u);
    }

    /// With both options, which cannot fail.
    void raiseStar() {
        constexpr uint32_t kPastryCook = 11101, kStardust = 143101;
        for (const char* staged : {"card 11101", "card 143101 2", "diamonds 100"}) stage(staged);
        enter();
        const Equipment* cook = role.inventory().getCardsByTemplateId(kPastryCook).at(0)->asEquipment();
        const auto grown = [cook] { return std::tuple(cook->getStar(), cook->getPotential()); };
        const auto before = grown();
        constexpr uint8_t kBothOptions = card_upstar_info::kRaiseChance | card_upstar_info::kKeepPotential;
        ASSERT_EQ(ask(NetWorker::RequestUpstar({cook->getId(), kStardust, kBothOptions})), 0);
        EXPECT_EQ(owned(kStardust), 1u);
        EXPECT_LT(role.getDiamond(), 100u);
        EXPECT_NE(grown(), before);
    }

    /// A roll for diamonds, then its save, which the card keeps on entry.
    void train() {
        stage("card 11101");
        stage("diamonds 100");
        enter();
        const Equipment* cook = role.inventory().getCardsByTemplateId(11101).at(0)->asEquipment();
        const uint32_t cookId = cook->getId();
        const RepGlmInfo before = cook->getRepGlm();
        for (const auto action : {card_train_info::kRoll, card_train_info::kSave})
            ASSERT_EQ(ask(NetWorker::RequestTrain({cookId, card_train_info::kDiamonds, action})), 0) << int{action};
        EXPECT_LT(role.getDiamond(), 100u);
        const RepGlmInfo trained = role.inventory().getDCard(cookId)->getRepGlm();
        EXPECT_NE(valueOf(trained), valueOf(before));
        restart();
        enter();
        EXPECT_EQ(valueOf(role.inventory().getDCard(cookId)->getRepGlm()), valueOf(trained));
    }

    /// A ball of the first grade, grabbed and opened at once for its price.
    void openBall() {
        stage("others quiet");
        const uint32_t ball = static_cast<uint32_t>(std::stoul(stage("hydrangea throw 1")));
        for (const char* staged : {"level 60", "star 4", "diamonds 100"}) stage(staged);
        enter();
        ASSERT_EQ(ask(NetHydrangea::RequestGrabHydrangea(ball)), 0);
        ASSERT_EQ(ask(NetHydrangea::RequestAdoptHydrangea(ball, true)), 0);
        EXPECT_EQ(role.getDiamond(), 80u);
    }

    /// Founded with diamonds to spare, and raised a level.
    void foundGuild() {
        stage("diamonds 1000");
        enter();
        create_bloc_req request{};
        request.name.assign("海风集团");
        request.description.assign("一起守护暮歌岛。");
        ASSERT_EQ(ask(NetGuild::RequestCreateSociaty(request)), 0);
        ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::SociatyUplevel)), 0);
        EXPECT_EQ(role.getDiamond(), 500u);
    }

    void pickUp() {
        ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterGift)), 0);
        const uint32_t coins = role.getCoin();
        ASSERT_EQ(ask(NetWorker::RequestBuyGift(GiftOptType::PickUp, CostTypeEnum::Coins)), 0);
        EXPECT_LT(role.getCoin(), coins);
        EXPECT_EQ(owned(logic.giftBoard().lastThrow.old_card), 1u);
    }
};

TEST_P(ScreenlessAnswers, LeaveTheClientsBooksAsTheServersAre) {
    GetParam().play(*this);
    if (HasFatalFailure()) return;
    EXPECT_EQ(test::clientBooks(), serverBooks());
    const uint32_t strength = role.getStrength(), energy = role.getEnergy();

    restart();
    enter();
    EXPECT_EQ(role.getStrength(), strength);
    EXPECT_EQ(role.getEnergy(), energy);
}

INSTANTIATE_TEST_SUITE_P(
    , ScreenlessAnswers,
    testing::Values(Case{"AdoptionInTime", [](ScreenlessAnswers& t) { t.adopt(kAdoptGirl); }},
                    Case{"AdoptionForDiamonds", [](ScreenlessAnswers& t) { t.adopt(kAdoptGirlForDiamonds); }},
                    Case{"KeepingHerLonger", [](ScreenlessAnswers& t) { t.buy(kKeepGirlLonger); }},
                    Case{"AnOpenedSlot", [](ScreenlessAnswers& t) { t.buy(kOpenGirlSlot); }},
                    Case{"APaidRefresh", [](ScreenlessAnswers& t) { t.refresh(req_refresh_pgirl::kPaid); }},
                    Case{"AFreeRefresh", [](ScreenlessAnswers& t) { t.refresh(req_refresh_pgirl::kFree); }},
                    Case{"Pacifying", [](ScreenlessAnswers& t) { t.pacify(); }},
                    Case{"GrabbedGifts", [](ScreenlessAnswers& t) { t.grab(); }},
                    Case{"BirthThenFailure", [](ScreenlessAnswers& t) { t.bear(true); }},
                    Case{"FailureThenBirth", [](ScreenlessAnswers& t) { t.bear(false); }},
                    Case{"ARescueSwept", [](ScreenlessAnswers& t) { t.sweep(false); }},
                    Case{"ABadManSwept", [](ScreenlessAnswers& t) { t.sweep(true); }},
                    Case{"ARenameCard", [](ScreenlessAnswers& t) { t.rename(); }},
                    Case{"CollectionsHandedIn", [](ScreenlessAnswers& t) { t.handIn(); }},
                    Case{"AFeeding", [](ScreenlessAnswers& t) { t.feed(false); }},
                    Case{"AnUpgrade", [](ScreenlessAnswers& t) { t.feed(true); }},
                    Case{"AStarRaised", [](ScreenlessAnswers& t) { t.raiseStar(); }},
                    Case{"ATrainingSaved", [](ScreenlessAnswers& t) { t.train(); }},
                    Case{"ABallOpenedAtOnce", [](ScreenlessAnswers& t) { t.openBall(); }},
                    Case{"GiftPickedUp", [](ScreenlessAnswers& t) { t.pickUp(); }},
                    Case{"AGuildFoundedAndRaised", [](ScreenlessAnswers& t) { t.foundGuild(); }}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
