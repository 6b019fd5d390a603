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

namespace test {
namespace {

std::string repeated(const std::string& text, size_t size) {
    std::string all;
    while (all.size() < size) all += text;
    return all.substr(0, size);
}

/// A label has the first characters as they stand. It is drawn too, for its glyphs' sake.
void expectShown(Game& game, const std::string& text) {
    constexpr size_t kCompared = 16;
    const auto hasIt = [start = engine::decodeUtf8(text).substr(0, kCompared)](const engine::Node& node) {
        return engine::decodeUtf8(desktop::textOf(node)).starts_with(start);
    };
    game.player.waitUntil([&] { return !desktop::Player::find(hasIt).empty(); }, "nothing shows " + text);
    game.play("wait 1");
    engine::director().screenshot();
}

class HostilePeer : public testing::TestWithParam<const char*> {};

TEST_P(HostilePeer, HasItsNamesAndTextsShownAsText) {
    constexpr size_t kNoticeSize = 2000;
    // Names fill their fields to the last byte, with no closing NUL.
    const std::string serverName = repeated(GetParam(), sizeof online_info::name);
    const std::string roleName = repeated(GetParam(), sizeof(RoleName));
    const std::string notice = repeated(GetParam(), kNoticeSize);

    Game::launch([&](Game& game) {
        const Proxy proxy(game.launcher, [&](Passing& message) {
            if (message.way == Passing::Way::ToServer) return;
            const Cmd command{message.header.command};
            if (command == Cmd::GameServerList)
                serverName.copy(&message.body[sizeof(uint32_t) + offsetof(online_info, name)], serverName.size());
            if (command == Cmd::UseRole) roleName.copy(&message.body[offsetof(role_base_info, name)], roleName.size());
        });
        game.launcher.server().tell("notice " + notice);
        game.play("server role 阿海");
        expectShown(game, notice);
        game.play("expect ……\ntap onYes");
        game.play("wait-gone QXYesNoDialog");
        expectShown(game, serverName);
        game.play("include parts/login-again.txt");
        expectShown(game, roleName);
        game.play("include parts/open-map.txt\ntap m_girl1\nfollow QXFightScene\nwait 2");
        expectShown(game, roleName);
    });
}

INSTANTIATE_TEST_SUITE_P(Short, HostilePeer,
                         testing::Values("</label><label/link='user:1'>[../x]&#0;%n%s%999999d",
                                         "\xff\xe4\xb8\xc0\x80\xf8\x88\xed\xa0\x80\x01名\xf4\x90\x80\x80"));

TEST(DataUpdate, IsFetchedBehindTheSplashAndStaysInForce) {
    std::string row = "10004\tnew@kelmora.invalid";
    for (char& byte : row) byte ^= TableBase::kScrambleByte;
    const std::string archive = scratchDir() / "data.zip";
    KXFoundation::FileSystem::SaveFile(
        archive,
        zipOf({{"ConfigDoc/"}, {"ConfigDoc/Common/"}, {"ConfigDoc/Common/QXNoticeTable.bin", u32(row.size()) + row}}));

    // The error dialog shows that row of the table.
    const std::string showRow = "wait-for QXServerSelectCell\nserver drop\nexpect new@kelmora.invalid";
    Game::launch(
        [&](Game& game) { game.play("server update data " + archive + "\nwait-for QXGameSplash\n" + showRow); });
    Game::launch([&](Game& game) { game.play(showRow); });
}

TEST(TwoAccounts, ShareAProcessAndNothingElse) {
    Game::launch([](Game& game) {
        const auto mails = [] { return QXGame::Logic().mail().systemMails.size(); };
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
        const Books first = Game::books();

        switchTo("second");
        game.enterNewRole("阿凯");
        game.play("expect 阿凯\nexpect-no 阿海");
        EXPECT_EQ(mails(), 0u);
        EXPECT_EQ(Game::books().find("template 11001"), Books::npos);
        game.monkey.play(100);
        game.findWayHome();

        switchTo("player");
        game.play("include parts/login-again.txt\nexpect 阿海");
        EXPECT_EQ(mails(), 1u);
        EXPECT_NE(first.find("template 11001"), Books::npos);
        EXPECT_EQ(Game::books(), first);
    });
}

}  // namespace
}  // namespace test
