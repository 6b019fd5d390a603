// What comes from outside and is none of the game's making: hostile texts, a data update, another account.
#include "Bytes.h"
#include "Commands.h"
#include "DataBase.h"
#include "EmailData.h"
#include "Game.h"
#include "GameLogicInfo.h"
#include "LoginRecords.h"
#include "Proxy.h"
#include "Sight.h"
#include "ZipArchive.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"

namespace test {
namespace {

// Appends whole copies until there are enough bytes, then cuts to exactly `size`. The cut counts
// bytes, so it may split a character: a text of 15 bytes fits 120 exactly eight times, but would
// end mid-character at 2000 if its characters take three bytes each. An empty text would never end
// the loop.
std::string repeated(const std::string& text, size_t size) {
    std::string all;
    while (all.size() < size) all += text;
    return all.substr(0, size);
}

/// A label has the first characters as they stand. It is drawn too, for its glyphs' sake.
void expectShown(Game& game, const std::string& text) {
    constexpr size_t kCompared = 16;
    // Both sides are decoded before they are compared, so the 16 counts characters and the cut
    // cannot fall inside one. The wanted start is worked out once, when the lambda is made, as the
    // wait below may call it many times.
    const auto hasIt = [start = engine::decodeUtf8(text).substr(0, kCompared)](const engine::Node& node) {
        return engine::decodeUtf8(desktop::textOf(node)).starts_with(start);
    };
    game.player.waitUntil([&] { return !desktop::Player::find(hasIt).empty(); }, "nothing shows " + text);
    game.play("wait 1");
    engine::director().screenshot();
}

/// The whole of a long text reaches the player: a label has its last characters too, however many come before.
void expectWhole(const std::string& text) {
    constexpr size_t kCompared = 16;
    const std::u32string all = engine::decodeUtf8(text);
    // The smaller of the two lengths is taken off, because the subtraction is unsigned: with 5
    // characters, 5 - 16 would wrap round and `substr` would throw. As it is, 5 - 5 gives 0 and
    // the whole text is compared.
    const std::u32string end = all.substr(all.size() - std::min(all.size(), kCompared));
    const auto hasIt = [&](const engine::Node& node) {
        return engine::decodeUtf8(desktop::textOf(node)).ends_with(end);
    };
    // This looks once and does not wait, so the text must already be on the screen; the test calls
    // `expectShown` first for that reason.
    EXPECT_FALSE(desktop::Player::find(hasIt).empty()) << "the end of " << text << " is not shown";
}

class HostilePeer : public testing::TestWithParam<const char*> {};

// The names reach the client through the proxy, which writes them over fields of the server's own
// messages, while the notice is given to the server to send. The checks then follow the order in
// which the game shows them: the notice, the server list, the main screen after login, and a
// fight.
TEST_P(HostilePeer, HasItsNamesAndTextsShownAsText) {
    constexpr size_t kNoticeSize = 2000;
    // Names fill their fields to the last byte, with no closing NUL.
    const std::string serverName = repeated(GetParam(), sizeof online_info::name);
    const std::string roleName = repeated(GetParam(), sizeof(RoleName));
    const std::string notice = repeated(GetParam(), kNoticeSize);

    Game::launch([&](Game& game) {
        // The proxy must outlive every step below, since both replies are changed as they pass:
        // the server list before the login, the role during it.
        const Proxy proxy(game.launcher, [&](Passing& message) {
            // What the client sends goes through as it is; only the server's replies are
            // rewritten.
            if (message.way == Passing::Way::ToServer) return;
            const Cmd command{message.header.command};
            // The list's body begins with a 32-bit number, and the records follow it. Only the
            // first record gets the name. The copy is exactly as long as the field, so the message
            // keeps its size and the neighbouring fields their values.
            if (command == Cmd::GameServerList)
                serverName.copy(&message.body[sizeof(uint32_t) + offsetof(online_info, name)], serverName.size());
            // Here the record starts at the first byte of the body, so the offset of the field is
            // enough.
            if (command == Cmd::UseRole) roleName.copy(&message.body[offsetof(role_base_info, name)], roleName.size());
        });
        game.launcher.server().tell("notice " + notice);
        game.play("server role 阿海");
        // The order matters: this waits for the notice to open, and `expectWhole` then examines
        // the same dialog before the tap closes it.
        expectShown(game, notice);
        expectWhole(notice);
        game.play("tap onYes");
        game.play("wait-gone QXYesNoDialog");
        expectShown(game, serverName);
        game.play("include parts/login-again.txt");
        expectShown(game, roleName);
        game.play("include parts/open-map.txt\ntap m_girl1\nfollow QXFightScene\nwait 2");
        expectShown(game, roleName);
    });
}

// The first text is made of markup, a character reference and printf conversions, each of which
// would vanish or change if it were interpreted. The second is not well-formed UTF-8. Neither may
// contain a NUL, because the parameter is a C string and would end there.
INSTANTIATE_TEST_SUITE_P(Short, HostilePeer,
                         testing::Values("</label><label/link='user:1'>[../x]&#0;%n%s%999999d",
                                         "\xff\xe4\xb8\xc0\x80\xf8\x88\xed\xa0\x80\x01名\xf4\x90\x80\x80"));

/// Where a label's letters lie in the world. A line is a quarter of its type higher than the letters, half of that
/// above and half below, which is left out.
engine::Rect lettersOf(const engine::Label& label) {
    // A line is 1.25 times its type, and half of the extra quarter is 0.125, which is a tenth of
    // 1.25. For type of 20 the line is 25 high, and 2.5 goes at either edge, which leaves 20.
    constexpr float kLeading = 0.1f;
    engine::Rect box = label.worldTransform().apply(label.textBox());
    // The position moves before the height shrinks, since both steps need the full height. A box
    // at 100 that is 25 high becomes one at 102.5 that is 20 high.
    box.y += kLeading * box.height;
    box.height -= 2 * kLeading * box.height;
    return box;
}

// An action on an ancestor moves the label as well, so the whole chain up to the root is asked. A
// label under an ancestor that never stops moving is therefore never judged.
bool isAtRest(const engine::Node* node) {
    for (; node; node = node->parent())
        if (node->actionCount() != 0) return false;
    return true;
}

/// The child of the scene that holds it: the screen, or a dialog over it.
const engine::Node* layerOf(const engine::Node* node) {
    while (node->parent() && node->parent()->parent()) node = node->parent();
    // The climb has stopped where the parent is the root, or at the root itself if it began there.
    // From a label in a cell in a dialog in the scene, this is the dialog.
    return node;
}

// A node also holds itself, which is how the overlap check skips a label compared with itself. A
// null `inner` gives false.
bool holds(const engine::Node& outer, const engine::Node* inner) {
    for (; inner; inner = inner->parent())
        if (inner == &outer) return true;
    return false;
}

/// How a screen may show a long text by design.
struct Leeway {
    /// Its players stand in a room wider than the screen.
    bool scrolls = false;
    /// A line too long for its row shrinks to fit it.
    bool shrinks = false;
};

/// Names what is wrong with the labels that show a text that starts so: letters under the least size of type, off
/// the screen or outside the window that clips them, or over those of another label of the same screen or dialog.
std::string misplacedLabelsOf(std::u32string_view start, Leeway leeway) {
    constexpr float kSlack = 1;
    // `lettersOf` keeps 0.8 of a line that is 1.25 times its type, so the letters' height comes to
    // 1.0 times the type. Dividing by this turns a measured height back into a size of type.
    constexpr float kLeastPoints = 9, kLettersHeight = 1.25f * 0.8f;
    const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - kSlack && inner.right() <= outer.right() + kSlack && inner.y >= outer.y - kSlack &&
               inner.top() <= outer.top() + kSlack;
    };
    // All resting labels with text are gathered, not just those with the wanted one, because any
    // of them may lie under it. The casts from node to label further down rely on this filter.
    const std::vector<engine::Node*> shown = desktop::Player::find([](const engine::Node& node) {
        const auto* label = dynamic_cast<const engine::Label*>(&node);
        return label && !desktop::textOf(node).empty() && isAtRest(label);
    });
    std::string faults;
    for (const engine::Node* node : shown) {
        const auto& label = static_cast<const engine::Label&>(*node);
        // The wanted characters may stand anywhere in the label, so a name within a longer line
        // counts too.
        if (engine::decodeUtf8(label.text()).find(start) == std::u32string::npos) continue;
        const engine::Rect letters = lettersOf(label);
        // The room begins as the whole scene and shrinks to what each clipping ancestor leaves of
        // it. Scroll views are passed over, so a row that is partly scrolled out of its list is no
        // fault as long as it stays within the rest.
        engine::Rect room = engine::director().runningScene()->localBox();
        for (const engine::Node* outer = label.parent(); outer; outer = outer->parent())
            if (outer->clips() && !dynamic_cast<const engine::ScrollView*>(outer))
                room = room.intersection(outer->boxInWorld());
        const std::string where = label.name() + " '" + label.text() + "'";
        // The 0.05 allows for rounding: letters 8.96 high pass as 9, and 8.9 are reported.
        if (!leeway.shrinks && letters.height / kLettersHeight < kLeastPoints - 0.05f)
            faults += where + " is too small to read\n";
        if (!leeway.scrolls && !inside(letters, room)) faults += where + " runs off its room\n";
        for (const engine::Node* other : shown) {
            // A label is not compared with itself, with a label inside it or around it, or with
            // one on another layer, since a dialog covers the screen beneath by design.
            if (holds(*other, &label) || holds(label, other) || layerOf(other) != layerOf(&label)) continue;
            const engine::Rect overlap = letters.intersection(lettersOf(static_cast<const engine::Label&>(*other)));
            // Both directions must exceed the slack, so labels that merely touch are accepted: an
            // overlap 30 wide and 0.5 high is none. Where both labels show the wanted text, the
            // pair is named twice, once from either side.
            if (overlap.width > kSlack && overlap.height > kSlack)
                faults += where + " lies over " + other->name() + " '" + desktop::textOf(*other) + "'\n";
        }
    }
    return faults;
}

/// A player whose name and lines come from another, as they stand: his name shows as text where it belongs.
class HostileOther : public testing::TestWithParam<const char*> {
protected:
    // The ids run from 800001 to 800040. The scripts name some of them directly, such as 800003
    // and 800004, so the range must keep covering those.
    static constexpr uint32_t kFirstOther = 800001, kOthers = 40;

    /// Of the name, the characters looked for; it may end in an ellipsis where it is too long for its place.
    static constexpr size_t kCompared = 6;

    void expectName(Game& game, const std::string& screen, Leeway leeway = {}) {
        const std::u32string start = engine::decodeUtf8(m_name).substr(0, kCompared);
        // Waiting comes first because the lists may fill after their screen has opened. It asks
        // only that the name is somewhere; where it lies is judged afterwards.
        game.player.waitUntil(
            [&] {
                return !desktop::Player::find([&](const engine::Node& node) {
                            return engine::decodeUtf8(desktop::textOf(node)).find(start) != std::u32string::npos;
                        }).empty();
            },
            screen + " shows no " + m_name);
        // Labels in motion are left out of the judgement, so without this pause one that is still
        // sliding in would go unchecked.
        game.play("wait 1");
        engine::director().screenshot();
        // Comparing with an empty string, rather than asking whether it is empty, makes a failure
        // print each fault with the label's name and text.
        EXPECT_EQ(misplacedLabelsOf(start, leeway), "") << screen;
    }

    /// Every computer-run player has the name, and says the line when he speaks; their guilds have it too.
    void stage(Game& game) {
        // Name and line go into the script as they stand, one command a line, so a parameter with
        // a line break in it would be torn into two commands.
        game.play("server others quiet\nserver others guilds " + m_line);
        for (uint32_t id = kFirstOther; id < kFirstOther + kOthers; ++id)
            game.play("server others name " + std::to_string(id) + " " + m_name + "\nserver others say " +
                      std::to_string(id) + " " + m_line);
    }

    // The name fills its field to the last byte, with no closing NUL.
    const std::string m_name = repeated(GetParam(), sizeof(RoleName));
    // The line is cut at 120 bytes, not characters, so it too may end in the middle of a
    // character.
    const std::string m_line = repeated(GetParam(), 120);
};

/// A screen that shows other players, from the main screen and back to it.
struct Visit {
    const char* screen;
    const char* there;
    // This must end on the main screen, because the next visit's `there` starts from it.
    const char* back;
    Leeway leeway = {};
};

// All visits run in turn in one launch, so what an entry does to the server is still in force for
// those after it: the clock stays advanced by the recharge ranking and again by the tyrant, and
// the VIP level from the auto grab remains. Moving an entry may thus change what later ones meet.
const Visit kVisits[] = {
    {"chat window", "tap onChat\nwait-for QXChatUI", "tap onClose\nwait-gone QXChatUI", {.shrinks = true}},
    {"relations hub", "tap onSociaty\nwait-for QXConnectionUI", "tap onClose\nwait-gone QXConnectionUI"},
    {"enemies and provokers", "tap onSociaty\nwait-for QXConnectionUI\ntap m_pTypeButton2\nwait 1",
     "tap m_pTypeButton3\nwait 1\ntap onClose\nwait-gone QXConnectionUI"},
    {"chat strip and ticker", "server chat 25 800004 开场白\nwait 1.5", "wait 4", {.shrinks = true}},
    {"wolf", "tap onSaveGirl\nwait-for QXActivitySaveGirl", "tap onClose\nwait-gone QXActivitySaveGirl"},
    {"guild list",
     "tap onSociaty\nwait-for QXConnectionUI\ntap m_pTypeButton4\ntap m_pVisitButton4\nwait-for QXSociatyDialog",
     "tap onClose\nwait-gone QXSociatyDialog\ntap onClose\nwait-gone QXConnectionUI"},
    {"ranking board", "tap onRank\nwait-for QXRankList", "tap onClose\nwait-gone QXRankList"},
    {"arena", "tap onRank\nwait-for QXRankList\ntap onRank\nwait-for QXRankScene\nwait-for m_pRankModel4",
     "tap onClose\nwait-for QXRankList\ntap onClose\nwait-gone QXRankList"},
    {"contest", "tap onContest\nwait-for QXContestUI", "tap onClose\nwait-for QXMainUILayer"},
    {"bad men's helpers", "tap onFightBoss\nwait-for QXBeatBadManUI\ntap m_pVisitButton1\nwait-for QXBeatHelpListUI",
     "tap onClose\nwait-gone QXBeatHelpListUI\ntap onClose\nwait-for QXMainUILayer"},
    {"bar",
     "tap onFlirtGirl\nwait-for QXBarScene\ntap bar3\nwait-for QXFlirtGirlUI\nwait-gone QXWaitingDialog",
     "tap onClose\nwait-for QXBarScene\ntap onClose\nwait-for QXMainUILayer",
     {.scrolls = true}},
    {"bar opponent",
     "tap onFlirtGirl\nwait-for QXBarScene\ntap bar3\nwait-for QXFlirtGirlUI\nwait-gone QXWaitingDialog\ntap 53 120\n"
     "wait-for QXFlirtGirlDialog",
     "tap onCancel\nwait-gone QXFlirtGirlDialog\ntap onClose\nwait-for QXBarScene\ntap onClose\nwait-for QXMainUILayer",
     {.scrolls = true}},
    {"investment map", "tap onInvest\nwait-for QXInvest", "tap onClose\nwait-for QXMainUILayer"},
    {"house", "tap onInvest\nwait-for QXInvest\ntap house10\nwait-for QXHouseInfoDialog",
     "tap onClose\nwait-gone QXHouseInfoDialog\ntap onClose\nwait-for QXMainUILayer"},
    {"festival ranking", "tap onFestival\nwait-for QXFestival\nwait-for QXFestivalListCell",
     "tap onClose\nwait-gone QXFestival"},
    {"contest ranking", "tap onContest\nwait-for QXContestUI\ntap onRank\nwait-for QXContestRank",
     "tap onClose\nwait-gone QXContestRank\ntap onClose\nwait-for QXMainUILayer"},
    {"recharge ranking",
     "server others active\nserver clock +200\nserver others quiet\ntap onRechargeRank\nwait-for QXRechargeRank",
     "tap onClose\nwait-for QXMainUILayer"},
    {"tyrant", R"(tap onActivity
                  wait-for QXActivityFrameUI
                  drag 32 10 32 250
                  wait 1
                  tap 32 31
                  wait-for QXActivityBeatRich
                  tap m_pGoButton
                  wait-for QXBeatRichScene
                  server others active
                  server clock +25
                  server others quiet
                  wait 3)",
     "tap onClose\nwait-gone QXBeatRichScene\ntap onClose\nwait-for QXMainUILayer"},
    {"grab gift", "tap onGifts\nwait-for QXReincarnateScene\ntap onGift\ntap onYes\nwait-for QXGrabGiftUI",
     "tap onClose\nwait-for QXReincarnateScene\ntap onClose\nwait-for QXMainUILayer"},
    {"auto grab",
     R"(server vip 2
                     tap onGifts
                     wait-for QXReincarnateScene
                     tap onGift
                     tap onYes
                     wait-for QXGrabGiftUI
                     tap onAutoFight
                     wait-for QXAutoFightDialog
                     tap m_pRightButton
                     expect 开始抢夺
                     wait 2)",
     "tap onCancel\nwait-gone QXAutoFightDialog\ntap onClose\nwait-for QXReincarnateScene\ntap onClose\n"
     "wait-for QXMainUILayer",
     {.shrinks = true}},
    {"hydrangea", "server hydrangea throw 1\nserver hydrangea take 1\ntap onBall\nwait-for QXActivityHydrangea",
     "tap onClose\nwait-for QXMainUILayer"},
    {"garden", "tap onSociaty\nwait-for QXConnectionUI\ntap m_pVisitButton2\nwait-for QXMakeMoneyUI",
     "tap onClose\nwait-gone QXMakeMoneyUI\nwait-for QXMainUILayer"},
    {"mail", R"(tap onSociaty
                wait-for QXConnectionUI
                tap m_pVisitButton1
                wait-for QXEmailWriteDialog
                tap m_pDescInput
                type 你好，最近怎么样？
                tap onSend
                wait-gone QXEmailWriteDialog
                tap onClose
                wait-gone QXConnectionUI
                wait 10
                tap onEmail
                wait-for QXEmailUI)",
     "tap onClose\nwait-for QXMainUILayer"},
};

// One launch serves all the screens: the role is first given what opens them, then the others get
// their names, and then each visit goes there, checks the name and comes back. A visit that ends
// on the wrong screen would upset all that follow.
TEST_P(HostileOther, HasHisNameShownAsTextOnEveryScreenOfPlayers) {
    Game::launch([&](Game& game) {
        // The role logs out and in again after the server commands, so that what they set holds
        // from the login on. The activity window is awaited and closed after either login; left
        // open, it would lie over the main screen on which the visits begin.
        game.play(R"(server role 阿海
                     include parts/login-again.txt
                     server level 60
                     server star 8
                     server equip 11504 201
                     server equip 1702 1
                     server relation 800003 1
                     server relation 800004 6
                     server invest seat 1 10 weakest
                     server tyrant open
                     server activity 29 86400
                     server reincarnate card 5001 60 0 2
                     server energy 30
                     wait-for QXActivityFrameUI
                     tap onClose
                     wait-gone QXActivityFrameUI
                     include parts/logout.txt
                     include parts/login-again.txt
                     wait-for QXActivityFrameUI
                     tap onClose
                     wait-gone QXActivityFrameUI)");
        stage(game);
        // Another player speaks before the first visit, which is to the chat window, so that there
        // is a line with his name to find.
        game.play("server chat 25 800003 " + m_line);
        for (const Visit& visit : kVisits) {
            game.play(visit.there);
            expectName(game, visit.screen, visit.leeway);
            game.play(visit.back);
        }

        // His name in the chat window opens the dialog on him, and nothing else.
        game.play("tap onChat\nwait-for QXChatUI\nwait 1");
        const std::u32string start = engine::decodeUtf8(m_name).substr(0, kCompared);
        game.player.tapNode(
            [&](const engine::Node& node) {
                // In a rich label the name is a node of its own, below the label. Asking that the
                // node starts with the name avoids tapping one that only mentions it further on.
                return node.parent() && node.parent()->className() == "QXRichLabel" &&
                       engine::decodeUtf8(desktop::textOf(node)).starts_with(start);
            },
            1, "no name to tap in the chat window");
        // The first parameter brings link markup of its own. Were it obeyed, the tap might open
        // something other than the dialog on the player, hence the look for the card dialog as
        // well.
        game.play("wait-for QXChatChooseDialog\nexpect-none QXGirlCardDialog");
        expectName(game, "player link", {.shrinks = true});
        game.play("tap 240 40\nwait-gone QXChatChooseDialog\ntap onClose\nwait-gone QXChatUI");
    });
}

// The last is an ordinary name. It shows whether a misplaced label is due to the length alone,
// without odd characters.
INSTANTIATE_TEST_SUITE_P(Short, HostileOther,
                         testing::Values("<label color='#FFFF0000' link='user:1'>%n%s%999999d</label>&amp;",
                                         "\xff\xe4\xb8\xc0\x80\xf8\x88\xed\xa0\x80\x01名\xf4\x90\x80\x80",
                                         "晚风守望者"));

// The first launch fetches the archive and must show the new row in the same run; the second gets
// no update command, so it can show the row only from what the first one left in the data folder.
TEST(DataUpdate, IsFetchedBehindTheSplashAndStaysInForce) {
    std::string row = "10004\tnew@kelmora.invalid";
    // The table's bytes are stored XORed with this constant. The same operation undoes it, and the
    // length does not change.
    for (char& byte : row) byte ^= TableBase::kScrambleByte;
    const std::string archive = scratchDir() / "data.zip";
    // The table's content is the length of its row followed by the scrambled row: 25 here, of
    // which 5 are the number, 1 the tab and 19 the text. The length itself is not scrambled. The
    // folders have entries of their own, ahead of the file in them.
    KXFoundation::FileSystem::SaveFile(
        archive,
        zipOf({{"ConfigDoc/"}, {"ConfigDoc/Common/"}, {"ConfigDoc/Common/QXNoticeTable.bin", u32(row.size()) + row}}));

    // The error dialog shows that row of the table.
    const std::string showRow = "wait-for QXServerSelectCell\nserver drop\nexpect new@kelmora.invalid";
    // The splash is awaited after the update command and before the server list, so the row is
    // looked for only once the game has come back from it.
    Game::launch(
        [&](Game& game) { game.play("server update data " + archive + "\nwait-for QXGameSplash\n" + showRow); });
    Game::launch([&](Game& game) { game.play(showRow); });
}

// The first account gets a mail, coins and a card, and its books are noted. The second must see
// none of that, then plays at random; back on the first, everything must be as noted.
TEST(TwoAccounts, ShareAProcessAndNothingElse) {
    Game::launch([](Game& game) {
        // The logic is asked anew at each call, so the count is that of whichever account is in
        // the game at the time.
        const auto mails = [] { return QXGame::Logic().mail().systemMails.size(); };
        // The new account is set before the logout and the tap that changes the user. This stops
        // short of entering the game, since the caller either creates a role or logs in with an
        // existing one.
        const auto switchTo = [&](const std::string& account) {
            game.play("account " + account + R"(
                       include parts/logout.txt
                       wait-for QXServerSelectCell
                       wait 2
                       tap onChangeUser
                       wait 2)");
        };
        game.enterNewRole("阿海");
        game.play(R"(server progress 2
                     server coins 20000
                     server mail 给阿海的信
                     tap onConnectGirl
                     tap m_buttonConnect1
                     wait-for m_blackLayer
                     follow)");
        // The books are taken before the switch, as the static call reads whatever account is
        // current.
        const Books first = Game::books();

        switchTo("second");
        game.enterNewRole("阿凯");
        game.play("expect 阿凯\nexpect-no 阿海");
        EXPECT_EQ(mails(), 0u);
        EXPECT_EQ(Game::books().find("template 11001"), Books::npos);
        // Random play changes the second account, so that anything written to the wrong one would
        // show in the first's books at the end. The monkey may stop on any screen, and the way
        // home leads back to where the logout can begin.
        game.monkey.play(100);
        game.findWayHome();

        switchTo("player");
        game.play("include parts/login-again.txt\nexpect 阿海");
        EXPECT_EQ(mails(), 1u);
        // This gives the earlier check its worth: had the first account never owned the card, its
        // absence from the second would prove nothing.
        EXPECT_NE(first.find("template 11001"), Books::npos);
        EXPECT_EQ(Game::books(), first);
    });
}

}  // namespace
}  // namespace test
