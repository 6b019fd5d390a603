// Levels, grades, stars and training, as the server books them.
#include "ServerTest.h"
#include "ValueOf.h"

using namespace test;

namespace {

constexpr uint32_t kFirstGirl = 5001, kBarista = 11001, kPastryCook = 11101, kTent = 140101;
constexpr uint32_t kStardust = 143101, kPurse = 141201;

class Enhancing : public ServerTest {
protected:
    void SetUp() override {
        enterNewRole();
        stage("coins 100000");
        stage("diamonds 100");
    }
    // Every test here must also leave the error log empty, even when it provokes refusals.
    void TearDown() override { EXPECT_EQ(log.errors(), ""); }

    // Returns the ids of all copies that the role owns, including any held before the call.
    std::vector<uint32_t> give(uint32_t templateId, int count = 1) {
        stage("card " + std::to_string(templateId) + " " + std::to_string(count));
        std::vector<uint32_t> ids;
        for (const Card* card : role.inventory().getCardsByTemplateId(templateId)) ids.push_back(card->getId());
        return ids;
    }
    /// After a restart, what the client has is the server's word.
    const dynamic_card_info& stored(uint32_t cardId) {
        restart();
        enter();
        return role.inventory().getDCard(cardId)->getInfo();
    }
    int train(uint32_t cardId, card_train_info::Action action) {
        return ask(NetWorker::RequestTrain({cardId, card_train_info::kDiamonds, action}));
    }
};

TEST_F(Enhancing, RefusesMaterialsThatThePriceRulesWouldTake) {
    const auto baristas = give(kBarista, 3);
    const uint32_t fed = baristas[0], a = baristas[1], b = baristas[2];
    const uint32_t equipped = role.inventory().getGirlCard(kFirstGirlSlot)->getId();
    const uint32_t tent = give(kTent)[0];

    // Naming a card twice, the card being improved or an equipped girl all give 4994. A card of
    // the wrong kind, one not owned and an empty list have codes of their own.
    const std::pair<std::vector<uint32_t>, int> cases[] = {
        {{a, b, a}, 4994},    {{a, b, fed}, 4994}, {{a, b, equipped}, 4994},
        {{a, b, tent}, 5015}, {{a, b, 999}, 5005}, {{}, 5012},
    };
    for (const auto& [materials, code] : cases) {
        EXPECT_EQ(ask(NetWorker::RequestEnhance({{.card_id = fed}, materials})), code);
        EXPECT_EQ(ask(NetWorker::RequestUpgrade({{.card_id = fed}, materials})), code);
    }
    EXPECT_EQ(int{stored(fed).level}, 1);
    EXPECT_EQ(owned(kBarista), 3u);
    EXPECT_EQ(role.getCoin(), 100000u);
}

TEST_F(Enhancing, AFedCardShowsTheLevelThatTheServerBooks) {
    const auto baristas = give(kBarista, 6);
    const uint32_t fed = baristas[0];
    ASSERT_EQ(ask(NetWorker::RequestEnhance({{.card_id = fed}, {baristas.begin() + 1, baristas.end()}})), 0);
    // Read before stored(), which restarts and so replaces the client's own result with the
    // server's.
    const int shown = role.inventory().getDCard(fed)->getLevel();
    EXPECT_GT(shown, 1);
    EXPECT_EQ(int{stored(fed).level}, shown);
}

TEST_F(Enhancing, AnUpgradeTakesExactlyThreeCardsOfItsStarAndItsPrice) {
    const auto ids = give(kBarista, 5);
    const uint32_t lesser = give(kFirstGirl)[0];
    const auto upgrade = [&](std::vector<uint32_t> materials) {
        return ask(NetWorker::RequestUpgrade({{.card_id = ids[0]}, materials}));
    };
    EXPECT_EQ(upgrade({ids[1], ids[2]}), 5016);
    EXPECT_EQ(upgrade({ids[1], ids[2], ids[3], ids[4]}), 5014);
    // There are four cards here as well, but the code is for the lesser star, so the stars are
    // checked before the surplus.
    EXPECT_EQ(upgrade({ids[1], ids[2], ids[3], lesser}), 5015);
    // One coin under the price and then one over it: at 4000 the second attempt leaves 1.
    stage("coins 3999");
    EXPECT_EQ(upgrade({ids[1], ids[2], ids[3]}), 5003);
    stage("coins 4001");
    EXPECT_EQ(upgrade({ids[1], ids[2], ids[3]}), 0);

    EXPECT_EQ(int{stored(ids[0]).grade}, 2);
    // Three of the five were used, which leaves the upgraded card and one spare.
    EXPECT_EQ(owned(kBarista), 2u);
    EXPECT_EQ(role.getCoin(), 1u);
}

TEST_F(Enhancing, AStarUpNeedsAFittingPropAndTheDiamondsOfItsOptions) {
    constexpr uint32_t kFiveStarGirl = 11301;
    constexpr uint8_t kBothOptions = card_upstar_info::kRaiseChance | card_upstar_info::kKeepPotential;
    const uint32_t cook = give(kPastryCook)[0];
    give(kStardust, 2);
    give(kPurse);
    EXPECT_EQ(ask(NetWorker::RequestUpstar({cook, kPurse, 0})), 5020);
    EXPECT_EQ(ask(NetWorker::RequestUpstar({give(kFiveStarGirl)[0], kStardust, 0})), 5020);
    // The two options together cost 32 diamonds, so 31 is refused and 33 leaves 1. The refused
    // attempts must not use up stardust: one of the two remains.
    stage("diamonds 31");
    EXPECT_EQ(ask(NetWorker::RequestUpstar({cook, kStardust, kBothOptions})), 4995);
    stage("diamonds 33");
    EXPECT_EQ(ask(NetWorker::RequestUpstar({cook, kStardust, kBothOptions})), 0);  // 92 % and 20 % cannot fail

    EXPECT_EQ(uint32_t{stored(cook).potential}, 10u);
    EXPECT_EQ(owned(kStardust), 1u);
    EXPECT_EQ(role.getDiamond(), 1u);
}

TEST_F(Enhancing, ARollIsSavedOnceAndOnlyOnItsOwnCard) {
    const auto ids = give(kPastryCook, 2);
    const rep_glm_info before = role.inventory().getDCard(ids[0])->getRepGlm();
    EXPECT_EQ(train(ids[0], card_train_info::kRoll), 0);
    EXPECT_EQ(train(ids[0], card_train_info::kCancel), 0);
    // A cancelled roll is gone, so there is nothing to save and the attributes stay as they were.
    EXPECT_EQ(train(ids[0], card_train_info::kSave), 5026);
    EXPECT_EQ(valueOf(stored(ids[0]).attributes), before);

    EXPECT_EQ(train(ids[0], card_train_info::kRoll), 0);
    // The pending roll belongs to the first card. The refusal on the second must not discard it,
    // as the save after it still succeeds, once.
    EXPECT_EQ(train(ids[1], card_train_info::kSave), 5026);
    EXPECT_EQ(train(ids[0], card_train_info::kSave), 0);
    EXPECT_EQ(train(ids[0], card_train_info::kSave), 5026);
    EXPECT_NE(valueOf(stored(ids[0]).attributes), before);
    // Two rolls, a cancel and four attempts to save have cost 10 diamonds in all.
    EXPECT_EQ(role.getDiamond(), 90u);
}

}  // namespace
