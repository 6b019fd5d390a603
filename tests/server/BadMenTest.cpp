// The ladder of bad men as the server keeps it: who may be fought, with whose help, and what fights and sweeps cost.
#include "BeatBadManData.h"
#include "CampaignRecords.h"
#include "NetCampaign.h"
#include "NetSocial.h"
#include "ServerTest.h"
#include "SocialRecords.h"
#include "ValueOf.h"

using namespace test;

namespace {

constexpr uint32_t kEnergyOfTheFirst = 10;

// The fixture goes through the client's own ladder data where it can, so fights and helper lists
// take the path the game takes. offerHelpers() must come before a fight, since a fight names one
// of the listed helpers by index.
class BadMen : public ServerTest {
protected:
    void SetUp() override {
        enterNewRole();
        // Strong enough to beat the first bad men with any helper.
        stage("level 45");
        stage("star 8");
        stage("equip 11503 201");
        stage("equip 1701 1");
        enter();
    }
    void TearDown() override { EXPECT_EQ(log.errors(), ""); }

    QXGame::BeatBadManData& ladder() { return logic.badMan(); }

    // CheckGetHelper() tells whether a request went out, and its answer is turned into the status
    // that ask() expects.
    int offerHelpers() { return ask(QXGame::Logic().badMan().CheckGetHelper() ? kRequestSent : kRequestNotSent); }
    int fight(uint16_t badManId, int helper = 0) {
        // The list is rebuilt first, so that the index found below fits the role's present
        // progress.
        ladder().ReloadBadMan();
        const auto index = std::ranges::find(ladder().badMen, badManId) - ladder().badMen.begin();
        // Cleared so that heard[0] is the first message of this fight.
        heard.clear();
        // A bad man who is not in the client's list has no index to fight by. The bare request,
        // with 1 as the helper's key, lets the server itself refuse him.
        if (index == static_cast<long>(ladder().badMen.size())) return ask(NetCampaign::RequestBeatMan(1, badManId));
        EXPECT_TRUE(ladder().RequestBeatMan(static_cast<uint32_t>(index), helper));
        return ask(kRequestSent);
    }
    int sweep(uint16_t badManId, uint8_t count) { return ask(NetCampaign::RequestBeatClean(badManId, count)); }
};

TEST_F(BadMen, ANewRoleMayFightTheFirstAndAWinOpensTheNextForGood) {
    EXPECT_EQ(uint16_t{role.record().bad_man_progress}, 1u);
    ASSERT_EQ(offerHelpers(), 0);
    EXPECT_EQ(ladder().helpers.size(), 8u);
    // A bad man not yet opened and one that does not exist get the same refusal.
    EXPECT_EQ(fight(2), ResultCode::NoBadManRecord);
    EXPECT_EQ(fight(999), ResultCode::NoBadManRecord);

    const uint32_t energy = role.getEnergy();
    ASSERT_EQ(fight(1), 0);
    // The record comes before the reply, whose end starts the playback.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], 0x2a12);
    EXPECT_EQ(heard[1], 0x2a11);
    ASSERT_TRUE(role.fightRecord().won);
    EXPECT_FALSE(role.fightRecord().outcomeMismatch);
    EXPECT_EQ(role.getEnergy(), energy - kEnergyOfTheFirst);
    // The helper who fought leaves the list, eight to seven.
    EXPECT_EQ(ladder().helpers.size(), 7u);

    restart();
    enter();
    EXPECT_EQ(valueOf(role.record().bad_man_progress), 2u);
    EXPECT_EQ(role.getEnergy(), energy - kEnergyOfTheFirst);
    // Beating an older one again opens nothing more.
    ASSERT_EQ(offerHelpers(), 0);
    // Progress is already 2, so another win over the first leaves it there, though the fight
    // itself is accepted.
    ASSERT_EQ(fight(1), 0);
    enter();
    EXPECT_EQ(valueOf(role.record().bad_man_progress), 2u);
}

TEST_F(BadMen, ARefusedFightSpendsNothingAndAHelperServesOnce) {
    ASSERT_EQ(offerHelpers(), 0);
    // fight() takes helper 0 by default, so this is the key that the successful fight below uses
    // up.
    const uint16_t used = ladder().helpers[0].helper_id;
    // One below the 10 that the first bad man costs.
    stage("energy 9");
    EXPECT_EQ(fight(1), ResultCode::NotEnoughEnergy);
    enter();
    EXPECT_EQ(role.getEnergy(), 9u);
    EXPECT_EQ(uint16_t{role.record().bad_man_progress}, 1u);

    stage("energy 100");
    ASSERT_EQ(offerHelpers(), 0);
    ASSERT_EQ(fight(1), 0);
    // The used helper is gone from the client's list, so his old key can only be sent by the bare
    // request.
    EXPECT_EQ(ask(NetCampaign::RequestBeatMan(used, 1)), ResultCode::NoHelperData);
    // The others keep their keys, and the list is filled up again.
    const uint16_t kept = ladder().helpers[0].helper_id;
    ASSERT_EQ(offerHelpers(), 0);
    // Seven were left and one is added, while the first keeps both his place and his key.
    EXPECT_EQ(ladder().helpers.size(), 8u);
    EXPECT_EQ(valueOf(ladder().helpers[0].helper_id), kept);
}

TEST_F(BadMen, AStrangerBefriendedIsAFriendInTheNextList) {
    ASSERT_EQ(offerHelpers(), 0);
    ASSERT_EQ(valueOf(ladder().helpers[0].is_friend), 0);
    const uint32_t stranger = ladder().helpers[3].role_id;
    // The stranger helps first and so drops out of the list. Once befriended he is back at its
    // head, marked as a friend.
    ASSERT_EQ(fight(1, 3), 0);
    EXPECT_EQ(ask(NetSocial::RequestOptFriends({relation_opt_req::kAdd, kRelationFriend, stranger})), 0);
    ASSERT_EQ(offerHelpers(), 0);
    ASSERT_FALSE(ladder().helpers.empty());
    EXPECT_EQ(uint32_t{ladder().helpers[0].role_id}, stranger);
    EXPECT_EQ(valueOf(ladder().helpers[0].is_friend), 1);
    // A role cannot befriend itself.
    EXPECT_EQ(ask(NetSocial::RequestOptFriends({relation_opt_req::kAdd, kRelationFriend, role.GetRoleID()})),
              ResultCode::NoSuchTarget);
}

// The conditions are met one after another, so each refusal has a single cause: no stars, two
// stars, too few items, too little energy. Only then does a sweep go through.
TEST_F(BadMen, SweepsWantThreeStarsTheirItemsAndTheirEnergy) {
    stage("card 145102 12");
    EXPECT_EQ(sweep(1, 10), ResultCode::SweepNeedsThreeStars);
    stage("stars badman 1 2");
    EXPECT_EQ(sweep(1, 10), ResultCode::SweepNeedsThreeStars);
    stage("stars badman 1 3");
    // Thirteen sweeps need thirteen items, and the role holds twelve.
    EXPECT_EQ(sweep(1, 13), ResultCode::NotEnoughSweepCards);
    // Ten sweeps cost ten times 10 energy, so 99 is one short.
    stage("energy 99");
    EXPECT_EQ(sweep(1, 10), ResultCode::NotEnoughEnergy);
    enter();
    // None of the four refusals took an item.
    EXPECT_EQ(owned(kSweepItemId), 12u);

    stage("energy 100");
    const uint32_t coins = role.getCoin();
    ASSERT_EQ(sweep(1, 10), 0);
    EXPECT_GT(valueOf(logic.sweep.coins), 0);
    restart();
    enter();
    // Ten of the twelve items are spent, one a sweep, and all 100 energy with them.
    EXPECT_EQ(owned(kSweepItemId), 2u);
    EXPECT_EQ(role.getEnergy(), 0u);
    EXPECT_GT(role.getCoin(), coins);
    // The second bad man has not been beaten in this test, so there is nothing to sweep.
    EXPECT_EQ(sweep(2, 1), ResultCode::NoBadManRecord);
}

}  // namespace
