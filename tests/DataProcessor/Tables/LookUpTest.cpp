/*
 * Checks the questions the game asks of its tables: prices, limits, random picks and records
 * joined from several tables. Each test starts with empty tables, fills a few rows through fill
 * and calls the look-up on the shared instance. Some records take names or counts from other
 * tables as they load, so the tables they refer to must be filled first. Where chance is involved,
 * a fixed seed makes the draws repeat.
 */
#include <gtest/gtest.h>

#include <set>

#include "ActivityTables.h"
#include "BuildingTables.h"
#include "CampaignTables.h"
#include "CardTables.h"
#include "FightTables.h"
#include "GirlTables.h"
#include "GrowthTables.h"
#include "ModelTables.h"
#include "OurRandom.h"
#include "QXCommonConfigTable.h"
#include "RewardTables.h"
#include "Role.h"
#include "RoleTables.h"
#include "ShopTables.h"
#include "TableLoader.h"
#include "TableRows.h"
#include "TitleTables.h"

namespace {

using test::fill;
using Ids = std::set<uint32_t>;

// Each cell is written with a tab before it, and the very first tab is cut off. An argument may
// itself hold tabs, so zeros(3) adds three cells.
template <class... Cells>
std::string line(const Cells&... cells) {
    std::ostringstream out;
    ((out << '\t' << cells), ...);
    return out.str().substr(1);
}

// The count must be at least 1, since the recursion ends there and would run on from 0.
std::string zeros(int count) {
    return count == 1 ? "0" : line(0, zeros(count - 1));
}

// Gathers the distinct results of 200 draws from one seed. A test can so compare the whole set of
// what may come, which shows both missing and forbidden results.
template <class Draw>
auto outcomes(Draw draw) {
    OurRandom::setSeed(7);
    std::set<decltype(draw())> seen;
    for (int i = 0; i < 200; ++i) seen.insert(draw());
    return seen;
}

// The tables are shared instances that outlive a test, so they are emptied first. Several tests
// ask for defaults and errors that appear only while a table has no rows.
class LookUps : public testing::Test {
protected:
    LookUps() { TableLoader::clearAll(); }

    static QXCardTable& fillCards() {
        return fill<QXCardTable>({
            "1\t2\t小晴\t0\t\t3\t2\t1\t3\t1|2|3|4\t1\t101\t102\t500",
            "2\t11\t别墅\t0\t\t3\t0\t1\t5\t99|3",
            "3\t101\t玫瑰\t0\t\t1\t60\t\t",
            "4\t1002\t钱袋\t0\t\t1\t1\t2\t2\t500\t\t",
            "5\t1002\t红包\t0\t\t1\t1\t2\t3\t500\t\t",
            "6\t1003\t星石\t0\t\t1\t1\t0\t2\t25\t\t",
        });
    }

    /// Task n has girl 500 + n, whom tasks 2 and 3 never drop. Group 2 is one task too long.
    static QXPropelTaskTable& fillTasks() {
        // Both scene tables must be filled before the tasks, because a task whose scene is missing
        // is refused.
        fill<QXTileSceneTable>({line(4, "", "near", 100, 0, "mid|more", 50, -9, "far", 15, zeros(7))});
        fill<QXPropelSceneTable>({line(1, "", 0, 4, 1, 400, "0|1|2|1", "0|71|5|72")});
        std::vector<std::string> tasks;
        // The list gives the group of each task, and id counts along from 1: task 1 is in group 1,
        // tasks 2 to 6 are in group 2 and task 7 is in group 3.
        for (int id = 1; const int group : {1, 2, 2, 2, 2, 2, 3}) {
            tasks.push_back(line(id, 1, 99, 9, group, "章" + std::to_string(group), id, "", "", 0, 1, 0, 0, "", 0,
                                 500 + id, id == 2 || id == 3 ? 0 : 10, 0, group));
            ++id;
        }
        return fill<QXPropelTaskTable>(tasks);
    }
};

TEST_F(LookUps, NewCardsRollOrderedRanges) {
    fill<QXAttributeTable>({"1\t\t1\t30|30", "2\t\t2\t20|20", "3\t\t9\t1|100", "4\t\t4\t8|8"});
    const QXCardTable& cards = fillCards();
    // Starting from ones shows that an untouched field is reset: the third ends as 0. Attribute 1
    // fills the second field and attribute 2 the first, by their type and not by their order on
    // the card.
    rep_glm_info rolled{1, 1, 1, 1};
    OurRandom::setSeed(1);
    EXPECT_EQ(cards.createCardAttr(1, rolled), 0);
    EXPECT_EQ(rolled, (rep_glm_info{20, 30, 0, 8}));
    // The other three ranges have equal ends, such as 30|30, and use up no random number. Only
    // 1|100 does.
    EXPECT_EQ(OurRandom::count, 1u) << "an attribute that feeds nothing is still drawn";
    EXPECT_EQ(cards.createCardAttr(3, rolled), 4998);
    EXPECT_EQ(cards.createCardAttr(99, rolled), 5006);
    EXPECT_EQ(rolled, rep_glm_info{});
}

TEST_F(LookUps, CardsAnswerByTheirKind) {
    const QXCardTable& cards = fillCards();
    EXPECT_EQ(cards.getSacrificeFactor(1), 1.2f);
    EXPECT_EQ(cards.getSacrificeFactor(2), 1.0f);

    // There is no row for one reincarnation, so the card's own skill 102 stays until the second
    // brings 202. The row for 0 is not used.
    fill<QXReincarnateGirlTable>({"1\t0\t1|1\t0|0", "1\t2\t201|202\t0|0"});
    const auto* girl = cards.getAs<GirlCardRecord>(1);
    EXPECT_EQ(girl->getSkills(0)[1], 102u);
    EXPECT_EQ(girl->getSkills(1)[1], 102u);
    EXPECT_EQ(girl->getSkills(2)[1], 202u);

    // The first three prices serve card 1 and the last three card 2, which is of another type.
    // Card 3 has no matching row and gets the fallback of 10000.
    const auto& costs = fill<QXIdentifyCostTable>({"3\t11\t12\t13\t21\t22\t23"});
    EXPECT_EQ(costs.getIdentifyCost(1), 12u);
    EXPECT_EQ(costs.getIdentifyCost(2), 22u) << "quality 0 takes the middle column";
    EXPECT_EQ(costs.getIdentifyCost(3), 10000u);

    // The names are looked up while the row loads, so the cards must be there already. Of the ids
    // 2, 1, 99 and 0, the girl and the unknown card both give "error card", and 0 gives an empty
    // name.
    const auto* skill = fill<QXFightMagicTable>({"1\t1\t0\t-300\t\t2\t1\t99\t0\t"}).getData(1);
    EXPECT_EQ(skill->damageBonus, -300);
    EXPECT_EQ(skill->cardNames, (std::array<std::string, 4>{"别墅", "error card", "error card", ""}));
    const auto* title = fill<QXTitleTable>({"1\t1\t\t1\t99\t0\t0\t0\t\t0\t0\t1"}).getData(1);
    EXPECT_EQ(title->cardNames, (std::array<std::string, 5>{"小晴", "NULL"}));
}

TEST_F(LookUps, PropsAreUsedByTheirKind) {
    // The capture fills the card table once, when the lambda is created, and not at each call.
    const auto prop = [&cards = fillCards()](uint32_t id) { return cards.getAs<PropCardRecord>(id); };
    Role role;
    role.setCoin(20);
    uint32_t out = 0;
    // The three refused uses must leave the coins alone: the later total of 520 is the initial 20
    // plus a single 500. On success out receives the new total, not the gain.
    EXPECT_EQ(prop(5)->beUsedByUser(&role, &out), 4010);
    EXPECT_EQ(prop(6)->beUsedByUser(&role, &out), 4009);
    EXPECT_EQ(prop(4)->beUsedByUser(&role, nullptr), 4009);
    EXPECT_EQ(prop(4)->beUsedByUser(&role, &out), 0);
    EXPECT_EQ(out, 520u);
    EXPECT_EQ(role.getCoin(), 520u);
    EXPECT_EQ(prop(6)->beUsed(nullptr, &out), 0);
    EXPECT_EQ(out, 25u);
}

TEST_F(LookUps, TrainingStopsAtTheCapOfTheCardsKind) {
    const auto& table = fill<QXTrainCostTable>({"3\t5\t900\t1|1\t-2|-2\t100\t102"});
    uint32_t price = 0;
    rep_glm_info gains{};
    EXPECT_EQ(table.train(2, 4, CostTypeEnum::Diamonds, 0, price, gains), 5027);
    // The four gains of 1 lift 98 to 102. That is just within the cap of a girl, 102, but over the
    // cap of 100 for type 11, so the same training fails below and its gains are cleared.
    EXPECT_EQ(table.train(2, 3, CostTypeEnum::Diamonds, 98, price, gains), 0);
    EXPECT_EQ(price, 5u);
    EXPECT_EQ(gains, (rep_glm_info{1, 1, 1, 1}));
    EXPECT_EQ(table.train(11, 3, CostTypeEnum::Diamonds, 98, price, gains), 5028);
    EXPECT_EQ(gains, rep_glm_info{});
    EXPECT_EQ(table.train(11, 3, CostTypeEnum::Coins, 0, price, gains), 0);
    EXPECT_EQ(price, 900u);
    // The range -2|-2 shows that a gain may be negative and keeps its sign.
    EXPECT_EQ(static_cast<int>(gains.b_max), -2);
}

TEST_F(LookUps, CompositeKeysTakeTheirPartsInTheRightOrder) {
    fill<QXAttributeTable>({"1\t\t1\t3|3", "2\t\t2\t4|4"});
    const auto& growth = fill<QXUplevelAttrTable>({"2\t5\t1\t1|2|99"});
    EXPECT_EQ(growth.getUpstarGrowthRoom(2, 1, 5), 600u);
    // The row holds 2, 5, 1 while the call takes 2, 1, 5. Arguments in the order of the row find
    // nothing and give 0.
    EXPECT_EQ(growth.getUpstarGrowthRoom(2, 5, 1), 0u);

    uint32_t need = 0;
    // The mirrored second row catches swapped keys: they would return 20 instead of 70.
    EXPECT_TRUE(fill<QXUplevelExprTable>({"7\t2\t70", "2\t7\t20"}).getNeedExpr(2, 7, need));
    EXPECT_EQ(need, 70u);

    // The row for step 1 answers for a card with 0 reincarnations, hence the 0 for a card that has
    // one.
    const auto& steps = fill<QXReincarnateProbTable>({"5\t2\t1\t50\t100|300\t2000|10000"});
    EXPECT_EQ(steps.getMaxFavor(5, 2, 0), 300u);
    EXPECT_EQ(steps.getMaxFavor(5, 2, 1), 0u);
    // The chance rises in straight lines between the points, beginning at 0: favour 50 is halfway
    // to 100 and gives 1000, and 200 is halfway from 100 to 300 and gives 2000 + 8000 / 2 = 6000.
    // Above 300 it stays at 10000.
    for (const auto& [favor, chance] : {std::pair{50u, 1000u}, {100, 2000}, {200, 6000}, {301, 10000}})
        EXPECT_EQ(steps.getRecord(5, 2, 1)->chanceAt(favor), chance);
}

TEST_F(LookUps, BuildingsOpenInOrder) {
    const auto& levels = fill<QXEducationTable>({line(1, 5, 0, zeros(12), 77, 0, 0), line(2, 10, 0, zeros(15)),
                                                 line(3, 30, zeros(16)), line(4, 20, zeros(16))});
    // Level 1 is open even below its requirement of 5. At 25 the search stops at level 3, which
    // needs 30, although level 4 would need only 20.
    EXPECT_EQ(levels.getMaxUplevel(1), 1);
    EXPECT_EQ(levels.getMaxUplevel(25), 2);
    EXPECT_EQ(levels.getData(1)->GetCost(4), 77u);
    EXPECT_EQ(levels.getData(1)->GetCost(5), 0u);
}

TEST_F(LookUps, SettingsHaveDefaults) {
    auto& settings = fill<QXCommonConfigTable>({"26\t\t1\t9", "60\t\t2\t甲|乙", "61\t\t2\t1|2|3|4|5", "70\t\t1\t12"});
    // A setting that holds a number gives an empty text, but a missing one gives a null pointer,
    // which a caller must check before making a string of it.
    EXPECT_STREQ(settings.getSValue(26), "");
    EXPECT_EQ(settings.getSValue(27), nullptr);
    EXPECT_EQ(settings.firstIdentifyThreshold(), 4);
    EXPECT_EQ(settings.secondIdentifyThreshold(), 9);

    // A list shorter than the target leaves the remaining entries as they were, so the caller's c
    // and d survive. The fifth value of the longer list is ignored.
    SFRuleDesc rules = {"a", "b", "c", "d"};
    settings.getSFRuleDesc(rules);
    EXPECT_EQ(rules, (SFRuleDesc{"甲", "乙", "c", "d"}));
    SFPropId props;
    settings.getSFPropId(props);
    EXPECT_EQ(props, (SFPropId{1, 2, 3, 4}));

    uint32_t times[4], seconds, windows;
    settings.getFightTyrantData(times, seconds, windows);
    // Without further rows the duration falls back to 1800 seconds and one window counts. Adding
    // row 73 makes it two.
    EXPECT_EQ(std::tuple(times[0], seconds, windows), std::tuple(12, 1800, 1));
    settings.addRow("73\t\t1\t30");
    settings.getFightTyrantData(times, seconds, windows);
    EXPECT_EQ(std::tuple(times[3], windows), std::tuple(30, 2));
}

TEST_F(LookUps, PricesRiseInStepsUpToALimit) {
    const auto& shop =
        fill<QXShopTable>({"10001\t\t10\t0\t5", "10002\t\t20\t3\t10", "1\t\t8\t0\t0\t5\t0|0\t1\t2\t3\t0"});
    // Item 10001 has no free steps and costs 10 + 2 * 5 = 20 after two purchases. Item 10002 stays
    // at 20 until three are bought, then costs 30. Item 1 keeps its price of 8 until its limit
    // refuses the fifth purchase. A refusal sets the price to 0.
    const std::array<int, 4> cases[] = {
        // id, purchases so far, result, price
        {10001, 2, 0, 20}, {10002, 2, 0, 20}, {10002, 3, 0, 30}, {1, 3, 0, 8}, {1, 4, 6121, 0}, {2, 0, 6144, 0},
    };
    for (const auto& [id, bought, result, expected] : cases) {
        uint32_t price = 0;
        EXPECT_EQ(shop.getPrice(id, bought, price), result) << id;
        EXPECT_EQ(static_cast<int>(price), expected) << id;
    }
    EXPECT_TRUE(shop.getData(1)->checkStar(9));
    EXPECT_FALSE(shop.getData(1)->checkLevel(0));
}

TEST_F(LookUps, RechargeListsSwapTheSixthAndSeventh) {
    auto& options = fill<QXRechargeTable>({"20\t30\t0\t1", "21\t35\t0\t1", "22\t90\t0\t3", "23\t6\t0\t2"});
    // The table is captured by reference, so later calls see rows added in between. The ids are
    // joined without a separator: the "23" below is the single option 23.
    const auto listed = [&](bool activityRunning) {
        std::vector<PropRewardPair> list;
        options.getAllRewardList(list, activityRunning);
        std::string ids;
        for (const PropRewardPair& option : list) ids += std::to_string(option.id);
        return ids;
    };
    for (int id = 1; id <= 6; ++id) options.addRow(line(id, 6, 0, 0));
    EXPECT_EQ(listed(false), "123456");
    // The swap needs a seventh option. With six the order is left alone.
    options.addRow(line(7, 6, 0, 0));
    EXPECT_EQ(listed(false), "1234576");
    EXPECT_EQ(listed(true), "23");

    uint32_t id, price;
    options.getWeeklyCardPrice(id, price);
    EXPECT_EQ(std::pair(id, price), std::pair(21u, 35u));
}

TEST_F(LookUps, AMapPageHoldsFourTasksAndNamesItsNeighbours) {
    QXPropelTaskTable& tasks = fillTasks();
    EXPECT_FALSE(tasks.addRow(line(8, zeros(9), 2, zeros(8)))) << "its scene is missing";
    // Scene 1 lists the kinds 0|1|2|1, and its two entries of kind 1 are the fights counted here.
    EXPECT_EQ(tasks.getData(1)->fightCount, 2u);

    TaskGroupSceneData page;
    ASSERT_EQ(tasks.getGroupInfo(2, page), 0);
    // Group 2 has the tasks 2 to 6, and the page takes the first four, so task 6 does not appear.
    EXPECT_EQ(page.taskIds, (std::array<uint32_t, 4>{2, 3, 4, 5}));
    EXPECT_EQ(page.girlIds, (std::array<uint32_t, 4>{502, 503, 504, 505}));
    EXPECT_EQ(page.previous.name + page.current.name + page.next.name, "章1章2章3");
    EXPECT_EQ(std::tuple(page.taskText, page.background, page.backgroundOffset), std::tuple("2", "mid", -2));
    EXPECT_EQ(tasks.getGroupInfo(4, page), 6260);

    // Task numbers outside the table are drawn to its nearest end: 99 gives the last group and 0
    // the first.
    EXPECT_EQ(tasks.getGroupIdByTaskId(99), 3u);
    EXPECT_EQ(tasks.getGroupIdByTaskId(0), 1u);
    EXPECT_EQ(tasks.getNeedTaskForStar(2), 2u);
}

TEST_F(LookUps, GirlsDropFromTheTasksReached) {
    const auto drops = [](auto draw, uint8_t tasks) {
        return outcomes([&] {
            // The 9 is no girl of the table, so the expected 0 proves that a draw from an empty
            // table still sets the result.
            uint32_t girl = 9;
            (QXPropelTaskTable::getInstance()->*draw)(tasks, girl);
            return girl;
        });
    };
    const auto weighted = &QXPropelTaskTable::getGirlDrop;
    const auto latest = &QXPropelTaskTable::getGirlDropHigh;
    EXPECT_EQ(drops(weighted, 3), Ids{0});
    EXPECT_EQ(drops(latest, 3), Ids{0});

    fillTasks();
    // With no task done the first one counts as reached. After four, tasks 2 and 3 have weight 0
    // and leave 501 and 504.
    EXPECT_EQ(drops(weighted, 0), Ids{501});
    EXPECT_EQ(drops(weighted, 4), (Ids{501, 504}));
    EXPECT_EQ(drops(latest, 0), Ids{501});
    // This draw ignores the weights, so 502 may come. It picks among the last four tasks reached,
    // and 200 is cut to the seven that exist.
    EXPECT_EQ(drops(latest, 2), (Ids{501, 502}));
    EXPECT_EQ(drops(latest, 200), (Ids{504, 505, 506, 507}));
}

TEST_F(LookUps, MonsterSkillsRiseOnlyToSkillsThatExist) {
    fill<QXFightMagicTable>({line(201234, zeros(9)), line(210200, zeros(9))});
    const auto& table = fill<QXMonsterReincarnateTable>({"3\t2"});
    // Raising adds 200000, so 1234 becomes 201234, which has a row. 1235 and 1334 stay because
    // 201235 and 201334 have none. 10200 stays even though 210200 exists, so a row alone is not
    // enough.
    std::array<uint32_t, 5> skills = {1234, 1235, 1334, 10200, 0};
    table.FixSkill(skills.data(), skills.size());
    EXPECT_EQ(skills, (std::array<uint32_t, 5>{201234, 1235, 1334, 10200, 0}));
}

TEST_F(LookUps, NamesAndVipIntervalsSurviveEmptyTables) {
    const auto names = [] { return outcomes([] { return QXRoleNameTable::getInstance()->getName(); }); };
    EXPECT_EQ(names(), std::set<std::string>{""});
    fill<QXRoleNameTable>({"1\t林\t风", "2\t苏\t雨", "3\t\t云"});
    // First and second parts are drawn independently: two by three gives six names. The empty
    // first part of row 3 is left out, so no name lacks its beginning.
    EXPECT_EQ(names(), (std::set<std::string>{"林风", "林雨", "林云", "苏风", "苏雨", "苏云"}));

    EXPECT_EQ(QXVipConfigTable::getInstance()->energyInterval(3), 600);
    // A zero cell means the default, here 2880 for level 0. Level 9 has no row and uses that of
    // the highest level, 2.
    const auto& vip = fill<QXVipConfigTable>({line(0, zeros(14)), line(2, zeros(10), 300, 1440, 0, 0)});
    EXPECT_EQ(vip.strengthInterval(0), 2880);
    EXPECT_EQ(std::pair(vip.energyInterval(9), vip.strengthInterval(9)), (std::pair<uint16_t, uint16_t>(300, 1440)));
}

TEST_F(LookUps, IconsUpTo49999AreFigures) {
    fill<QXModelTable>({"17\t\t\tbody.png\t\t0"});
    const auto& icons = fill<QXModelIconTable>({"1\t\t18\t", "49999\t\t17\t", "50000\t\t17\t"});
    std::string name;
    // The two errors tell a missing icon, 3500, from an icon whose model is missing, 3501. From
    // 50000 on the cell itself is the name and no model is looked up.
    EXPECT_EQ(icons.getModelFileName(2, name), 3500);
    EXPECT_EQ(icons.getModelFileName(1, name), 3501);
    EXPECT_EQ(icons.getModelFileName(49999, name), 0);
    EXPECT_EQ(name, "body.png");
    EXPECT_EQ(icons.getModelFileName(50000, name), 0);
    EXPECT_EQ(name, "17");
}

TEST_F(LookUps, BlocksOfColumnsAreFoundByIndex) {
    TyrantInfo tyrant;
    EXPECT_EQ(QXFightTyrantTable::getInstance()->getTyrantInfo(TyrantTypeEnum::First, tyrant), 6157);
    const auto& tyrants = fill<QXFightTyrantTable>({line(1, 4, zeros(16), 31, zeros(5), 25, "%s来了")});
    EXPECT_EQ(tyrants.getTyrantInfo(TyrantTypeEnum::NoneLeft, tyrant), 6156);
    // With no tyrant left there is no column to read, so the cost is a fixed 100 while the info
    // call reports 6156.
    EXPECT_EQ(tyrants.getCost(TyrantTypeEnum::NoneLeft), 100u);
    EXPECT_EQ(tyrants.getCost(TyrantTypeEnum::Third), 25u);

    const auto& shops = fill<QXRefreshGirlTable>({line(3, zeros(6), 20, 0, 55, 0, 10, 0), line(4, zeros(12))});
    PickInfo pool;
    EXPECT_EQ(shops.getPickInfo(3, 0, pool), 6520);
    EXPECT_EQ(shops.getPickInfo(2, 2, pool), 6521);
    EXPECT_EQ(shops.getPickInfo(2, 1, pool), 0);
    EXPECT_EQ(std::pair(pool.dropRule, pool.multiPickPrice()), std::pair(55u, 180u));

    const auto& scripts = fill<QXGirlScriptTable>({line(5, "", "救命|快来", zeros(15))});
    const auto words = [&](EGirlWordType type) { return outcomes([&] { return scripts.getWordByType(5, type); }); };
    EXPECT_EQ(words(EGirlWordType::CallForHelp), (std::set<std::string>{"救命", "快来"}));
    // An empty cell and the type None both give "...", so a caller has something to show.
    EXPECT_EQ(words(EGirlWordType::Nickname), std::set<std::string>{"..."});
    EXPECT_EQ(words(EGirlWordType::None), std::set<std::string>{"..."});
}

TEST_F(LookUps, RewardsRespectTheirBounds) {
    const SignInRecord* day = fill<QXSignInTable>({"1\t11\t12"}).getData(1);
    // 604800 seconds are seven days: the second package holds up to the last second before that,
    // and the first one applies again from then on.
    EXPECT_EQ(day->packageAfter(604799), 12u);
    EXPECT_EQ(day->packageAfter(604800), 11u);

    const auto& balls = fill<QXHydrangeaTable>({line(1, zeros(10), 10, 100), line(2, zeros(11), 100)});
    // 35 / 10 allows three steps, but from 98 only two are left up to 100. A value already above
    // 100 gives 0 instead of wrapping around, and an interval of 0 in row 2 gives 0 instead of a
    // division by zero.
    EXPECT_EQ(balls.getData(1)->healable(98, 35), 2u);
    EXPECT_EQ(balls.getData(1)->healable(50, 35), 3u);
    EXPECT_EQ(balls.getData(1)->healable(101, 35), 0u);
    EXPECT_EQ(balls.getData(2)->healable(50, 35), 0u);

    const auto& tiers = fill<QXRankRewardTable>({line(1, "", 1, zeros(3)), line(2, "", 10, zeros(3))});
    // The number in a tier is its last rank, so rank 10 still belongs to tier 2. Rank 0 and ranks
    // behind the last tier have none.
    EXPECT_EQ(tiers.tierOf(0), nullptr);
    EXPECT_EQ(tiers.tierOf(10), tiers.getData(2));
    EXPECT_EQ(tiers.tierOf(11), nullptr);
}

}  // namespace
