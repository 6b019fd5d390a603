/*
 * Drives the relations hub and the guild founding form by taps and judges them by the messages
 * they send and the texts they show. Where a test needs known roles or a guild, it puts them into
 * the sociaty state before open, which connects, shows the hub and plays the server's answers to
 * its first requests. After that the test taps, reads what went out through sentOf and may deliver
 * a reply. Reading empties the record of sent messages, so each check sees just what went out
 * since the last one.
 */
#include "BodyReader.h"
#include "Bytes.h"
#include "Countdown.h"
#include "GameLogicInfo.h"
#include "QXConnectionUI.h"
#include "QXSociatyCreateDialog.h"
#include "QXTableView.h"
#include "QXTextInputUI.h"
#include "ScreenTest.h"
#include "SociatyData.h"
#include "ValueOf.h"
#include "engine/Button.h"
#include "engine/TextField.h"

using namespace test;

namespace {

constexpr uint16_t kOptRelation = 0x2688, kSearch = 0x2689, kUpgrade = 0x1839, kBriefs = 0x2691;

class RelationsHub : public test::ScreenTest {
protected:
    // The destructor also runs after a test that stopped at a failed ASSERT, so this static
    // clean-up is not skipped then.
    ~RelationsHub() override { QXConnectionUI::CleanSceneRef(); }

    QXGame::SociatyData& sociaty() { return QXGame::Logic().sociaty(); }
    // One count byte, then the raw memory of each record. The records must therefore be plain data
    // laid out as on the wire, and more than 255 of them would overflow the count.
    template <class Record>
    static std::string listOf(const std::vector<Record>& records) {
        std::string bytes = u8(static_cast<uint8_t>(records.size()));
        for (const Record& record : records) bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
        return bytes;
    }
    /// Answers the relation list, and the briefs if they are asked for.
    QXConnectionUI* open(Utility::EConnectionSubType sub, std::vector<opponent_brief_info> briefs = {}) {
        connect();
        // Copied before the hub opens, so the answer repeats what the test set up even if the hub
        // changes the list.
        const std::vector<relation_info> relations = sociaty().relations;
        QXConnectionUI* hub = QXConnectionUI::showDialog(sub, kConnectionHub, nullptr);
        wait(0.1);
        // Drops what connecting and opening sent, so that the check for kBriefs below sees just
        // what the relation list caused.
        sent();
        deliver(Cmd::RelationList, 0, listOf(relations));
        wait(0.1);
        if (!sentOf(kBriefs).empty()) deliver(Cmd::BriefList, 0, listOf(briefs));
        wait(0.1);
        return hub;
    }
    // Takes all messages out of the record, including those of other commands, which are lost. Two
    // commands can't be checked by two calls in a row.
    std::vector<test::SentMessage> sentOf(uint16_t command) {
        std::vector<test::SentMessage> found;
        for (auto& message : sent())
            if (message.command == command) found.push_back(message);
        return found;
    }
};

TEST_F(RelationsHub, ADeleteFromTheEnemiesIsSentAsTheFriendListsAndAsksFirst) {
    const opponent_brief_info enemy = player(2);
    sociaty().UpdateRole({&enemy, 1});
    sociaty().UpdateRelations(std::vector<relation_info>{{enemy.role_id, kRelationEnemy, {}}});
    open(Utility::kConnectionEnemies, {enemy});
    tap("m_pOptButton2");
    EXPECT_TRUE(shows("你确定要删除"));
    tap("onYes");
    const auto changes = sentOf(kOptRelation);
    ASSERT_EQ(changes.size(), 1u);
    // The relation was set up as kRelationEnemy, yet the request must carry kRelationFriend with
    // the enemy's id.
    EXPECT_EQ(changes[0].body, u8(relation_opt_req::kRemove) + u8(kRelationFriend) + u32(enemy.role_id));
    takeErrors();
}

TEST_F(RelationsHub, AfterAChangeTheFirstRowIsChosenAndTheViewGoesBackToTheOldOne) {
    std::vector<opponent_brief_info> friends;
    std::vector<relation_info> relations;
    for (int i = 1; i <= 6; ++i) {
        friends.push_back(player(i));
        relations.push_back({friends.back().role_id, kRelationFriend, {}});
    }
    sociaty().UpdateRole(friends);
    sociaty().UpdateRelations(relations);
    open(Utility::kConnectionFriends, friends);
    auto* cards = find<QXTableView>("m_pCardTable");
    ASSERT_TRUE(cards);
    cards->ScrollTo(3, false);
    const engine::Rect view = cards->boxInWorld();
    // Columns are 135 wide, so 3.5 of them reach the middle of row 3; the offset, negative once
    // scrolled, shifts that into the view.
    tap({view.x + cards->GetOffset().x + 3.5f * 135, view.centre().y});
    tap("m_pOptButton2");  // delete row 3
    EXPECT_TRUE(shows(std::string(friends[3].name.view())));
    tap("onYes");
    ASSERT_EQ(sentOf(kOptRelation).size(), 1u);
    deliver(Cmd::OptRelation, 0);
    wait(2.5);

    // Five rows remain, 675 wide, so the offset can't go below view.width - 675. Row 3 at the left
    // edge would need -405, which is past that limit in any view wider than 270.
    EXPECT_EQ(cards->GetOffset().x, view.width - 5 * 135.f) << "row 3 as near the left edge as the limits allow";
    // No row is tapped first, so the name in the question tells which row the hub chose by itself.
    tap("m_pOptButton2");
    EXPECT_TRUE(shows("你确定要删除(" + std::string(friends[0].name.view()) + ")")) << "row 0 is chosen";
    takeErrors();
}

TEST_F(RelationsHub, ASearchGoesByNameOrBrowsesOnFromTheHighestIdShown) {
    QXConnectionUI* hub = open(Utility::kConnectionSearch);
    // An empty field that merely serves as the argument: the search goes out when the keyboard
    // leaves the field.
    engine::TextField keyboardGone;
    hub->onFieldDetach(keyboardGone);
    auto searches = sentOf(kSearch);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].body, u8(search_friend_req::kSuggestions) + zeros(54));

    std::vector<opponent_brief_info> page;
    for (int i = 0; i < 10; ++i) page.push_back(player(i));
    deliver(Cmd::SearchFriends, 0, listOf(page));
    wait(0.1);
    hub->onFieldDetach(keyboardGone);
    searches = sentOf(kSearch);
    ASSERT_EQ(searches.size(), 1u);
    // The id follows the kind byte and four more bytes, and is that of the last entry on the page
    // just shown.
    EXPECT_EQ(BodyReader(searches[0].body.substr(5)).read<uint32_t>(), valueOf(page.back().role_id));

    tap("m_pTextInput");
    find<QXTextInputUI>("m_pTextInput")->setString("追光");
    hub->onFieldDetach(keyboardGone);
    searches = sentOf(kSearch);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].body.substr(0, 1), u8(search_friend_req::kByName));
    // The name starts at byte 9, and its two characters take three bytes each in UTF-8.
    EXPECT_EQ(searches[0].body.substr(9, 6), "追光");
    takeErrors();
}

TEST_F(RelationsHub, ALeaderMayUpgradeWithNoMemberShown) {
    role.record().guild_leader_id = kRoleId;
    role.setDiamond(1000);
    bloc_info own{.guild_id = kRoleId, .level = 1, .member_count = 1};
    own.name.assign("海风集团");
    sociaty().UpdateSociaty({&own, 1});
    sociaty().allyListStamp = QXGame::LocalNow();
    open(Utility::kConnectionAllies);
    auto* upgrade = find<engine::Button>("m_pOptButton3");
    ASSERT_TRUE(upgrade);
    // No relation was set up, so there is no row to choose, and the button must be enabled all the
    // same.
    EXPECT_TRUE(upgrade->isEnabled());
    tap("m_pOptButton3");
    tap("onYes");
    EXPECT_EQ(sentOf(kUpgrade).size(), 1u);
    takeErrors();
}

/// An application accepted while the founding form is open leaves it a founding form.
TEST_F(RelationsHub, TheCreateDialogFoundsOrEditsAsItOpened) {
    role.setDiamond(1000);
    QXSociatyCreateDialog::ShowDialog(nullptr);
    wait(0.5);
    find<QXTextInputUI>("m_pNameInput")->setString("星河骑士团");
    find<QXTextInputUI>("m_pDescInput")->setString("一起守护暮歌岛的每一朵花。");
    // Comes between opening and pressing. The question must still be the one for founding, so the
    // form may not look up the current guild when it is pressed.
    sociaty().SetOwnGuild(4242);
    tap("m_pOpt");
    wait(0.1);
    EXPECT_TRUE(shows("是否创建"));
    EXPECT_FALSE(shows("是否修改"));
}

}  // namespace
