// The monkey, let loose on five kinds of account.
#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <span>

#include "ActivityData.h"
#include "CardTables.h"
#include "ChatRecords.h"
#include "Commands.h"
#include "Format.h"
#include "Game.h"
#include "GameLogicInfo.h"
#include "InvestData.h"
#include "Proxy.h"
#include "QXCardType.h"
#include "QXHouseUI.h"
#include "QXLinkLayer.h"
#include "QXNodeLoaderLibrary.h"
#include "Role.h"
#include "Sight.h"
#include "engine/Clock.h"
#include "engine/Director.h"

namespace test {
namespace {

enum class Account { Fresh, AtTutorialsEnd, Rich, AtLogin, InFirstWeek };

struct Outing {
    Account account;
    unsigned seed;
    unsigned steps;
    /// While the monkey plays, now and then an answer is held back a little longer than the game waits for it, as on
    /// a slow line or a busy server, and the game plays on under its spinner. (A push is never held: nothing waits
    /// for it, so the game's time would run on meanwhile far faster than a player's.)
    bool slowLine = false;
    /// It walks until the server's clock has passed a whole day, an hour after each walk, so that every event of the
    /// calendar and everything that the computer-run players do comes by; it counts the pushes that it met. While
    /// the investment map's event runs, it makes for it, and comes back to it every ten minutes.
    bool throughADay = false;
};

constexpr unsigned kOneAnswerHeldIn = 10;
constexpr auto kAnswerHeldFor = std::chrono::milliseconds(2050);

constexpr unsigned kSecondsADay = 86400;
constexpr unsigned kSecondsAnHour = 3600;
/// How often a player who waits for the next hour looks whether the investment map's event has begun.
constexpr unsigned kLooksAnHour = 6;
/// Long enough for a payment of the event to fall and for others to come to it.
constexpr double kWatchSeconds = 6 * 60;
/// Where a chat push's body holds its kind.
constexpr size_t kEventKindAt = 4;

/// The first girl's place goes to one with the cards under her that let her cleanse in a fight.
void leadWithACleansingGirl(Game& game) {
    for (const unsigned card : {11001, 110201, 160201})
        game.launcher.server().tell(Utility::Format("equip %u %u", card, unsigned{kFirstGirlSlot}));
}

/// Everything is open to it, and it owns some of every kind of card. The arena's strongest have just beaten it, which
/// its records tell, and it holds a hydrangea ball and a house on the investment map.
void enterRichRole(Game& game) {
    constexpr unsigned kEveryNthCard = 4, kCopies = 2, kStack = 30;
    game.enterNewRole();
    game.play(R"(server level 90
                 server star 7
                 server vip 6
                 server progress 20
                 server coins 50000000
                 server diamonds 200000
                 server mail copies 3 with 11001 1 岛上的礼物
                 server tyrant open
                 server rank place 1
                 server rank challenged 4
                 server hydrangea hold 1
                 server invest seat 1 10 me
                 server equip 1702 1)");
    leadWithACleansingGirl(game);
    // The activities that come and go: the rebates, the half prices, the second recharge and the recharge ranking.
    for (const unsigned activity : {17, 18, 19, 27, 29})
        game.launcher.server().tell(Utility::Format("activity %u %u", activity, kSecondsADay));
    unsigned count = 0;
    for (const CardRecord& card : QXCardTable::getInstance()->rows()) {
        const bool stacks = !QXCardType::isEquippedType(card.type);
        if (stacks || ++count % kEveryNthCard == 0)
            game.launcher.server().tell(Utility::Format("card %u %u", card.id, stacks ? kStack : kCopies));
    }
    game.play("server drop");
    game.reconnect();
}

/// A returning player's account, which the monkey plays from the splash on: the notice, the list of game servers, on
/// which it has no role yet but on the first, and the app's own sign-in. (A client too old for every server would
/// leave it no way in but an update, which the app cannot make.)
void stageLoginScreen(Game& game) {
    game.play(R"(server notice 今晚八点，灯塔下有烟花。
                 server role 阿海
                 server servers 0 3 4)");
}

/// A role in its first week, where the operator shows the week's rewards, with a card to rename it in its package,
/// which is short enough for the monkey to come upon it, and a girl who cleanses in the fights that it plays.
void enterFirstWeek(Game& game) {
    game.play("server switch 7_login_show 1");
    game.enterNewRole();
    game.play("server age 0\nserver card 142101 1");
    leadWithACleansingGirl(game);
    game.play("include parts/logout.txt\ninclude parts/login-again.txt");
}

bool isShown(std::string_view className) {
    const engine::Scene* scene = engine::director().runningScene();
    return scene && std::ranges::any_of(scene->children(), [&](const auto& child) {
               return child->className() == className && child->isVisible();
           });
}

/// The area of the investment map's event that runs, as the client has heard of it; 0 while none runs.
uint32_t eventArea() {
    const QXGame::ActivityData& activity = QXGame::Logic().activity();
    return activity.speculate.areaId != 0 ? activity.speculate.areaId : activity.circusee.areaId;
}

/// The node or the nearest node around it of that class, if there is one.
const engine::Node* outerOf(const engine::Node& node, std::string_view className) {
    for (const engine::Node* outer = &node; outer; outer = outer->parent())
        if (outer->className() == className) return outer;
    return nullptr;
}

bool isWithin(const engine::Node& node, std::string_view className) {
    return outerOf(node, className) != nullptr;
}

/// The area number that an entry of the map's list of areas shows.
std::string areaNumberIn(const engine::Node& node) {
    if (node.name() == "m_pNumber") return desktop::textOf(node);
    for (const auto& child : node.children())
        if (std::string number = areaNumberIn(*child); !number.empty()) return number;
    return {};
}

bool showsTheEventArea() {
    return isShown("QXInvest") && eventArea() != 0 && QXGame::Logic().invest().openAreaId == eventArea();
}

/// A house that the player may try to take, from where he holds one: it pays him the speculation's coins.
bool mayTake(const engine::Node& house, uint32_t area) {
    const own_house_info& own = Role::getInstance()->record().house;
    const auto index = static_cast<uint8_t>(house.tag());
    return !(own.area_id == area && own.house_index == index) &&
           MayAttackHouse(index, own.area_id, own.house_index, static_cast<uint16_t>(area));
}

/// Closes a dialog or leaves a screen.
bool isWayBack(const engine::Node& node) {
    const auto* button = dynamic_cast<const engine::Button*>(&node);
    return button && std::ranges::any_of(std::array{"Close", "Quit", "Back"}, [&](const char* word) {
               return button->handlerName().find(word) != std::string::npos;
           });
}

/// While the investment map's event runs, a rich player makes for it: back to the main screen, and from there, or
/// from the guild war's page in the activity centre, to the map and the event's area. There, in the speculation, he
/// takes a house, and in the guild war, he heals and bombs them.
bool leadsToTheEvent(const engine::Node& node) {
    const uint32_t area = eventArea();
    if (area == 0) return false;
    const bool war = QXGame::Logic().activity().circusee.areaId == area;
    if (!isShown("QXInvest")) {
        if (desktop::isCalled(node, "onInvest")) return true;
        if (war && isWithin(node, "QXActivitySimpleUI")) return desktop::isCalled(node, "onGo");
        if (war && isWithin(node, "QXActivityFrameUI") &&
            node.name() == "tab" + std::to_string(QXGame::kGuildWarActivity))
            return true;
        // The main screen's own are those of its slides.
        return isWayBack(node) && !isWithin(node, "QXMainUILayer");
    }
    if (const engine::Node* entry = outerOf(node, "QXInvestAreaCell"))
        return areaNumberIn(*entry) == std::to_string(area) && !showsTheEventArea();
    if (!showsTheEventArea()) return false;
    if (const engine::Node* house = outerOf(node, "QXHouseUI"))
        return desktop::isCalled(node, "onHouseClick") && (war || mayTake(*house, area));
    // Take, heal, bomb.
    return isWithin(node, "QXHouseInfoDialog") &&
           (node.name() == "m_pOpt1" || (war && (node.name() == "m_pOpt5" || node.name() == "m_pOpt6")));
}

/// Who watches the guild war stays on its area; in the speculation, one who holds a house there.
bool staysAtTheEvent() {
    const own_house_info& own = Role::getInstance()->record().house;
    return showsTheEventArea() &&
           (QXGame::Logic().activity().circusee.areaId == eventArea() || own.area_id == eventArea());
}

/// Random taps; who comes to the event's area on the way stays a while, as a player who watches the war or holds a
/// house in the speculation's area would.
void walk(Game& game, unsigned steps, bool staysAtEvents) {
    if (!staysAtEvents) return game.monkey.play(steps);
    for (bool stayed = false; steps > 0; --steps) {
        game.monkey.play(1);
        if (!stayed && staysAtTheEvent()) {
            game.player.wait(kWatchSeconds);
            stayed = true;
        }
    }
}

/// An hour, but a player who hears that the investment map's event has begun comes back at once, and while it runs
/// he comes back after a sixth of the hour.
void passAnHour(Game& game) {
    for (unsigned look = 0; look < kLooksAnHour; ++look) {
        const bool eventRan = eventArea() != 0;
        game.play(Utility::Format("skip %u\nwait 1", kSecondsAnHour / kLooksAnHour));
        if (eventRan || eventArea() != 0) break;
    }
    game.play("wait 1");
}

/// The pushes that only the world's own doings bring, over a day.
constexpr std::array<std::pair<Cmd, const char*>, 10> kPushesOfTheDay{{
    {Cmd::SpeculateReward, "the speculation's reward"},
    {Cmd::CircuseeReward, "the spectating reward"},
    {Cmd::HouseHp, "the guild war's hit points"},
    {Cmd::ActivityEnter, "an arrival at the map's event"},
    {Cmd::CircuseeOver, "the guild war's end"},
    {Cmd::NewInform, "a new notice"},
    {Cmd::SwitchWorldMsg, "the world chat's switch"},
    {Cmd::VIPFreeDataFresh, "the VIP free uses' refresh"},
    {Cmd::TyrantPresent, "the tyrant's present"},
    {Cmd::WeekFestivalReward, "the week festival's reward"},
}};

class RandomTaps : public testing::TestWithParam<Outing> {};

TEST_P(RandomTaps, BreakNothing) {
    constexpr unsigned kStepsFromHome = 200, kWalksBetweenAudits = 5;
    constexpr unsigned kFramesBetweenPictures = 400;  // headless frames are not drawn otherwise
    const Outing outing = GetParam();
    const auto play = [&](Game& game) {
        // The line holds nothing back while the script audits: it would let the game's time run on meanwhile.
        bool monkeyPlays = false;
        std::mutex holding;
        const auto letMonkeyPlay = [&](bool plays) {
            const std::lock_guard lock(holding);
            monkeyPlays = plays;
        };
        std::optional<Proxy> line;
        std::map<std::string, unsigned> pushesMet;
        if (outing.throughADay)
            line.emplace(game.launcher, [&](Passing& message) {
                if (message.way != Passing::Way::ToClient) return;
                const uint16_t command = message.header.command;
                std::string name = Utility::Format("0x%04x", unsigned{command});
                // A system event's kind, which says what another player did.
                if (command == uint16_t(Cmd::ChatPush) && message.body.size() > kEventKindAt &&
                    (uint8_t(message.body[kEventKindAt]) & kEventKindBit) != 0)
                    name += Utility::Format(" event %u", unsigned(uint8_t(message.body[kEventKindAt])));
                const std::lock_guard lock(holding);
                ++pushesMet[name];
            });
        if (outing.slowLine)
            line.emplace(game.launcher, [&, random = std::minstd_rand(outing.seed),
                                         asked = std::deque<uint16_t>()](Passing& message) mutable {
                const uint16_t command = message.header.command;
                if (message.way == Passing::Way::ToServer) return asked.push_back(command);
                // Answers come in the order of their requests.
                const auto request = std::ranges::find(asked, command);
                if (request == asked.end()) return;
                asked.erase(asked.begin(), request + 1);
                const std::lock_guard lock(holding);
                if (monkeyPlays && random() % kOneAnswerHeldIn == 0) std::this_thread::sleep_for(kAnswerHeldFor);
            });
        if (outing.account == Account::AtTutorialsEnd) {
            game.playTutorial();
            // Alone on its page of the package, where the monkey may come upon it.
            game.play("server card 142101 1");
            // A fight that it loses may not be skipped, so it watches her cleanse.
            leadWithACleansingGirl(game);
            game.play("include parts/logout.txt\ninclude parts/login-again.txt");
        }
        if (outing.account == Account::Rich) enterRichRole(game);
        if (outing.account == Account::AtLogin) stageLoginScreen(game);
        if (outing.account == Account::InFirstWeek) enterFirstWeek(game);
        // Once the rich role stands on the investment map, a guild war is won with a girl, who offers herself there.
        game.launcher.onFrame = [&game, girlOffered = outing.account != Account::Rich, frames = 0u]() mutable {
            if (++frames % kFramesBetweenPictures == 0) engine::director().screenshot();
            if (!girlOffered && isShown("QXInvest")) {
                girlOffered = true;
                game.launcher.server().tell("circusee 13002");
            }
        };
        for (const auto& entry : QXNodeLoaderLibrary::getSigleton().entries())
            std::printf("registered: %s\n", entry.name.c_str());
        const std::time_t dayEnds = engine::Clock::unixTime() + kSecondsADay;
        const auto playsOn = [&](unsigned done) {
            return outing.throughADay ? engine::Clock::unixTime() < dayEnds : done < outing.steps;
        };
        if (outing.throughADay) game.monkey.follow(leadsToTheEvent);
        unsigned done = 0;
        for (unsigned walks = 1; playsOn(done); ++walks) {
            const unsigned steps = outing.throughADay ? kStepsFromHome : std::min(kStepsFromHome, outing.steps - done);
            letMonkeyPlay(true);
            walk(game, steps, outing.throughADay);
            done += steps;
            // The main screen's own buttons are tried from there alone, and a walk seldom leads back to it.
            game.findWayHome();
            letMonkeyPlay(false);
            if (outing.slowLine) game.player.wait(1);  // for what the line held back last to arrive
            if (outing.throughADay) passAnHour(game);
            if (walks % kWalksBetweenAudits != 0 && playsOn(done)) continue;
            // The others soon fight the rich role for its ball, and win; at each new login it holds one again.
            if (outing.account == Account::Rich) game.play("server hydrangea hold 1");
            game.expectSameBooksOnBothSides();
            // After every audit, so that a run that is stopped still tells what it saw.
            for (const std::string& name : game.monkey.classesSeen()) std::printf("seen: %s\n", name.c_str());
            std::fflush(stdout);
        }
        std::printf("total: %u random steps\n", done);
        const std::lock_guard lock(holding);
        for (const auto& [name, count] : pushesMet) std::printf("total: %u messages %s\n", count, name.c_str());
        if (outing.throughADay)
            for (const auto& [command, what] : kPushesOfTheDay) {
                const auto met = pushesMet.find(Utility::Format("0x%04x", unsigned(command)));
                std::printf("total: %u times met %s\n", met == pushesMet.end() ? 0 : met->second, what);
            }
    };
    Game::launch(play, outing.seed);
}

constexpr std::array kFirstAccounts{Account::Fresh, Account::AtTutorialsEnd, Account::Rich};

std::vector<Outing> outings(unsigned firstSeed, unsigned count, unsigned steps,
                            std::span<const Account> accounts = kFirstAccounts, bool slowLine = false) {
    std::vector<Outing> all;
    for (unsigned seed = firstSeed; seed < firstSeed + count; ++seed)
        all.push_back({accounts[seed % accounts.size()], seed, steps, slowLine});
    return all;
}

std::string nameOf(const testing::TestParamInfo<Outing>& info) {
    constexpr std::array kNames{"Fresh", "AtTutorialsEnd", "Rich", "AtLogin", "InFirstWeek"};
    return kNames[size_t(info.param.account)] + std::to_string(info.param.seed);
}

engine::Point middleOfTopmost(std::string_view name) {
    const auto nodes = desktop::Player::find([&](const engine::Node& node) { return desktop::isCalled(node, name); });
    if (nodes.empty()) throw std::runtime_error("nothing called " + std::string(name));
    return desktop::middleOf(*nodes.back());
}

// What the monkey found, played again in a few touches.

TEST(RandomTaps, CloseAShopUnderItsNewSpinner) {
    Game::launch([](Game& game) {
        game.enterNewRole();
        const engine::Point shop = middleOfTopmost("onShop");
        game.player.press(shop);
        game.player.release(shop, shop);
        // The finger is down before the shop asks for its goods, and comes up after.
        const engine::Point close = middleOfTopmost("onClose");
        game.player.press(close);
        game.play("wait-for QXWaitingDialog");
        game.player.release(close, close);
        game.play("wait-gone QXShopUI\nwait 3\nexpect-none QXWaitingDialog");
    });
}

TEST(RandomTaps, ARechargePageRebuiltUnderTheShopTakesNoTaps) {
    Game::launch([](Game& game) {
        game.play(R"(server role 阿凯
                     server activity 29 86400
                     include parts/login-again.txt
                     tap onActivity
                     wait-for QXActivityFrameUI
                     drag 32 300 32 80
                     tap tab29
                     wait-for QXActivityRechargeRewardCell
                     tap onRecharge
                     wait-for QXShopUI
                     tap 181 48
                     tap onAppConfirm
                     expect 充值已到账
                     wait 1
                     tap onNo
                     wait 3)");
        const auto cards = desktop::Player::find([](const engine::Node& node) {
            if (!desktop::isCalled(node, "onClicked")) return false;
            for (const engine::Node* outer = &node; outer; outer = outer->parent())
                if (outer->className() == "QXActivityRechargeReward") return true;
            return false;
        });
        ASSERT_FALSE(cards.empty());
        for (engine::Node* card : cards) {
            const engine::Point middle = desktop::middleOf(*card);
            game.player.press(middle);
            EXPECT_FALSE(dynamic_cast<engine::Button&>(*card).isPressed());
            game.player.release(middle, middle);
        }
    });
}

/// Presses the visible buttons inside rows of the class that a dialog covers: none of them may take the touch.
void expectCoveredButtons(Game& game, std::string_view rowClass) {
    const auto buttons = desktop::Player::find([&](const engine::Node& node) {
        const auto* button = dynamic_cast<const engine::Button*>(&node);
        if (!button || !button->isEnabled()) return false;
        for (const engine::Node* outer = &node; outer; outer = outer->parent()) {
            if (!outer->isVisible()) return false;
            if (outer->className() == rowClass) return true;
        }
        return false;
    });
    ASSERT_FALSE(buttons.empty());
    // Each press cancels the one before; a release would close the dialog and let the rows be built.
    engine::Point middle;
    for (engine::Node* button : buttons) {
        middle = desktop::middleOf(*button);
        game.player.press(middle);
        EXPECT_FALSE(dynamic_cast<engine::Button&>(*button).isPressed()) << rowClass;
    }
    game.player.release(middle, middle);
}

TEST(RandomTaps, VipGoodsRebuiltAfterAPurchaseWaitForItsReward) {
    Game::launch([](Game& game) {
        game.play(R"(server role 阿凯
                     include parts/login-again.txt
                     server diamonds 9999
                     server vip 6
                     tap onShop
                     wait-for QXFlashGirlCard
                     tap m_pTypeButton4
                     expect 青铜贵宾礼包
                     tap 60 42
                     wait-for QXCardRewardDialog
                     wait 1)");
        expectCoveredButtons(game, "QXShopVIPGoodsCell");
        // The last release has closed the reward, and the goods show what is left.
        game.play(R"(wait 1
                     expect-no 青铜贵宾礼包)");
    });
}

TEST(RandomTaps, RankingRewardsRebuiltUnderTheShopTakeNoTaps) {
    Game::launch([](Game& game) {
        game.play(R"(server role 阿凯
                     server activity 29 86400
                     server others quiet
                     include parts/login-again.txt
                     tap onEmail
                     wait-for QXEmailUI
                     tap onClose
                     wait-for QXMainUILayer
                     tap onRechargeRank
                     wait-for QXRechargeRankRewardCell
                     tap onRank
                     wait-for QXShopUI
                     tap 181 48
                     tap onAppConfirm
                     expect 充值已到账
                     wait 1
                     tap onNo
                     wait 3)");
        expectCoveredButtons(game, "QXRechargeRankRewardCell");
    });
}

TEST(RandomTaps, MailThatComesUnderADialogWaitsForIt) {
    Game::launch([](Game& game) {
        game.enterNewRole();
        game.play(R"(server progress 20
                     server mail with 11001 1 岛上的礼物
                     wait 1
                     tap onEmail
                     wait-for QXEmailUI
                     tap m_pTypeButton2
                     wait-for QXEmailCell
                     tap onClicked
                     tap m_pOptButton2
                     wait-for QXYesNoDialog
                     server mail with 11001 1 灯塔的礼物
                     wait 3)");
        expectCoveredButtons(game, "QXEmailCell");
        // Once the question is answered, the list shows the new mail.
        game.play(R"(tap onNo
                     wait 2)");
        const auto rows = desktop::Player::find(
            [](const engine::Node& node) { return node.className() == "QXEmailCell" && node.isVisible(); });
        EXPECT_EQ(rows.size(), 2u);
    });
}

/// The players' and cards' links in the lines of the chat window.
std::vector<engine::Node*> chatLinks() {
    return desktop::Player::find([](const engine::Node& node) {
        if (!dynamic_cast<const QXLinkLayer*>(&node)) return false;
        for (const engine::Node* outer = &node; outer; outer = outer->parent())
            if (outer->className() == "QXChatUI") return true;
        return false;
    });
}

/// A new role at level 60, on the main screen after the activity centre that greets it has been closed.
void enterAtLevel60(Game& game) {
    game.play(R"(server role 阿凯
                 include parts/login-again.txt
                 server level 60
                 include parts/logout.txt
                 include parts/login-again.txt
                 wait-for QXActivityFrameUI
                 tap onClose
                 wait-gone QXActivityFrameUI)");
}

TEST(RandomTaps, ChatLinksUnderTheGirlsOfferTakeNoTaps) {
    Game::launch([](Game& game) {
        enterAtLevel60(game);
        game.play(R"(server others quiet
                     server others name 800003 柳岸听风
                     server chat 25 800003 <label>有人一起去渔港吗？</label>
                     tap onInvest
                     wait-for QXInvest)");
        // The finger is on the chat's tipper when the offer comes, and is lifted under it: the chat stays shut.
        const engine::Point tipper = middleOfTopmost("onChat");
        game.player.press(tipper);
        game.play("server circusee 13002 0 47\nwait-for QXActivityGirlChooseDialog");
        game.player.release(tipper, tipper);
        game.play(R"(wait 1
                     expect-none QXChatUI
                     wait-gone QXActivityGirlChooseDialog
                     tap onChat
                     wait-for QXChatUI
                     expect 有人一起去渔港吗)");
        // The same with a player's name in the chat.
        ASSERT_FALSE(chatLinks().empty());
        const engine::Point name = desktop::middleOf(*chatLinks().front());
        game.player.press(name);
        game.play("server circusee 13002\nwait-for QXActivityGirlChooseDialog\nwait 1");
        game.player.release(name, name);
        game.play("wait 1\nexpect-none QXChatChooseDialog");
        // A line that comes meanwhile rebuilds the rows under the offer, after its blocker.
        game.play("server chat 25 800003 <label>我在灯塔下等你。</label>\nwait 2");
        const auto links = chatLinks();
        ASSERT_GT(links.size(), 1u);
        for (engine::Node* link : links) {
            const engine::Point middle = desktop::middleOf(*link);
            game.player.press(middle);
            game.player.release(middle, middle);
            game.play("wait 0.5\nexpect-none QXChatChooseDialog");
        }
        game.play("tap onYes\nexpect 等待结果揭晓");
    });
}

TEST(RandomTaps, AFingerDownWhenTheGirlsOfferComesTapsNothingUnderIt) {
    Game::launch([](Game& game) {
        enterAtLevel60(game);
        game.play("tap onInvest\nwait-for QXInvest");
        // A house of the map, then the map's own close: pressed before the offer comes and lifted under it.
        for (const std::string_view name : {"onHouseClick", "onClose"}) {
            const auto buttons = desktop::Player::find([&](const engine::Node& node) {
                return desktop::isCalled(node, name) && dynamic_cast<const engine::Button*>(&node);
            });
            ASSERT_FALSE(buttons.empty()) << name;
            auto& button = dynamic_cast<engine::Button&>(*buttons.back());
            const engine::Point middle = desktop::middleOf(button);
            game.player.press(middle);
            EXPECT_TRUE(button.isPressed()) << name;
            game.play("server circusee 13002 0 47\nwait-for QXActivityGirlChooseDialog");
            EXPECT_FALSE(button.isPressed()) << name;
            game.player.release(middle, middle);
            game.play(R"(wait 1
                         expect-none QXHouseInfoDialog
                         wait-gone QXActivityGirlChooseDialog
                         expect-none QXHouseInfoDialog
                         wait-for QXInvest)");
        }
        // With the offer gone, the same press is a tap again.
        game.play("tap onHouseClick\nwait-for QXHouseInfoDialog");
    });
}

INSTANTIATE_TEST_SUITE_P(Short, RandomTaps, testing::ValuesIn(outings(0, 3, 500)), nameOf);
INSTANTIATE_TEST_SUITE_P(Long, RandomTaps, testing::ValuesIn(outings(3, 27, 4000)), nameOf);
constexpr std::array kAtLogin{Account::AtLogin};
INSTANTIATE_TEST_SUITE_P(LongFromLogin, RandomTaps, testing::ValuesIn(outings(30, 3, 4000, kAtLogin)), nameOf);
constexpr std::array kInFirstWeek{Account::InFirstWeek};
INSTANTIATE_TEST_SUITE_P(LongInFirstWeek, RandomTaps, testing::ValuesIn(outings(33, 1, 4000, kInFirstWeek)), nameOf);
/// A rich role through a day of the server's clock, walking until it has passed.
INSTANTIATE_TEST_SUITE_P(LongThroughADay, RandomTaps, testing::Values(Outing{Account::Rich, 41, 0, false, true}),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(LongOnASlowLine, RandomTaps, testing::ValuesIn(outings(34, 6, 4000, kFirstAccounts, true)),
                         nameOf);

}  // namespace
}  // namespace test
