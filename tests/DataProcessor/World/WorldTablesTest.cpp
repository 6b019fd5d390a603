// The packer sees to it that what one table names exists in another. These are the rows that the code names,
// and the rules that no header can state.

#include "ActivityTables.h"
#include "CampaignTables.h"
#include "CardTables.h"
#include "ExchangeTables.h"
#include "FightTables.h"
#include "GirlTables.h"
#include "GrowthTables.h"
#include "InvestTables.h"
#include "ModelTables.h"
#include "QXCardType.h"
#include "QXCommonConfigTable.h"
#include "QXDirtyWordTable.h"
#include "QXDropTable.h"
#include "RewardTables.h"
#include "RoleTables.h"
#include "SampleWorld.h"
#include "ScriptTables.h"
#include "ShopTables.h"
#include "TestPaths.h"
#include "TitleTables.h"

namespace {

/// One key, or all from one to another.
struct Keys {
    uint32_t first, last;
    // Not explicit, so that a list can mix single keys with ranges such as {1001, 1004}.
    Keys(uint32_t key) : Keys(key, key) {}
    Keys(uint32_t first, uint32_t last) : first(first), last(last) {}
};

// Both ends of a range count. {{1, 20}} is one range of twenty keys, while {2, 3} is two single
// keys. Missing rows are reported one by one without ending the test.
template <class TableClass>
void expectRows(std::initializer_list<Keys> wanted) {
    const TableClass& table = *TableClass::getInstance();
    for (const Keys keys : wanted)
        for (uint32_t key = keys.first; key <= keys.last; ++key)
            EXPECT_TRUE(table.getData(key)) << table.fileName() << " lacks " << key;
}

// Ids that run from 1 without a gap end at the number of rows. With ids 1, 2 and 4 the size is 3,
// and the missing key 3 is reported. An empty table passes.
template <class TableClass>
void expectNoGaps() {
    expectRows<TableClass>({{1, static_cast<uint32_t>(TableClass::getInstance()->size())}});
}

template <class TableClass>
const TableClass& rowsOf() {
    return *TableClass::getInstance();
}

// The result often serves as a key into another table, so a changed setting is checked along with
// the row it points to.
uint32_t setting(uint32_t id) {
    return rowsOf<QXCommonConfigTable>().getDValue(id);
}

/// The letter after each percent sign.
std::string conversionsOf(std::string_view format) {
    // "%d-%s" gives "ds". Stepping over the letter makes "%%" count once, as "%", instead of
    // starting another conversion. A width would be taken for the letter, so "%02d" gives "0" and
    // fails the comparison. A percent sign at the very end is ignored.
    std::string letters;
    for (size_t at = 0; at + 1 < format.size(); ++at)
        if (format[at] == '%') letters += format[++at];
    return letters;
}

// SetUp has already required that no table is damaged. Comparing names with literals then shows
// that the text kept its encoding on the way through packing and loading.
TEST_F(SampleWorld, LoadsWholeWithItsChineseIntact) {
    EXPECT_EQ(rowsOf<QXCardTable>().getData(5001)->name, "林小满");
    EXPECT_EQ(rowsOf<QXStrategyTable>().getData(1)->title, "身价与攻击");

    // These tables are reached through the other loader, which must know the directory before it
    // can reload a file by name.
    QXStaticTableManager::loadTable(test::assetsDir() / "ConfigDoc");
    for (const char* serverOnly :
         {"QXLoginLotteryTable", "QXGMTable", "QXGuideRewardTable", "QXFightPVPRewardTable", "QXRoleLevelTable"})
        EXPECT_EQ(QXStaticTableManager::reload(serverOnly), TableBase::kLoaded) << serverOnly;
}

// Code that asks for a fixed id gets no help from links between tables, so a row deleted from the
// data would go unnoticed until that code runs. Ids added to the code belong in these lists too.
TEST_F(SampleWorld, HasEveryRowThatTheCodeNames) {
    expectRows<QXCardTable>({5001, 11201, 11302, 145102, setting(Setting::FeaturedExchangeCard)});
    expectRows<QXRoleAvatarTable>({1, 13, 14, 32});
    expectRows<QXModelTable>({1, 3, 17, 20, 1002, 11304, 20103, 20604});
    expectRows<QXModelIconTable>({1});
    expectRows<QXFrameAnimation>({2, 3});
    expectRows<QXFightTypeTable>({1, 4, 1002, 1003, 1008, setting(20), setting(21), setting(22), setting(120)});
    expectRows<QXFightScriptTable>({{1, 20}});
    expectRows<QXTileSceneTable>({4, {1001, 1004}});
    expectRows<QXShopTable>({10001,
                             10002,
                             10004,
                             10005,
                             {10007, 10009},
                             11001,
                             12001,
                             setting(100),
                             setting(101),
                             setting(102),
                             setting(103),
                             setting(104),
                             setting(105),
                             setting(107)});
    expectRows<QXDropTable>({setting(Setting::FlashActivityDropRule)});
    // The packages that CampaignPlayer hands out during the tutorial, where it dereferences the
    // rows unchecked.
    expectRows<QXGiftPackageTable>({21, 22});
    expectRows<QXPayConfig>({{1, 6}});
    // Includes the numbered settings used above for fight types and shop goods.
    expectRows<QXCommonConfigTable>({{3, 8}, {10, 13}, {15, 22}, 25, 26, 56,         {60, 62}, {70, 74}, 80,  81,
                                     83,     84,       93,       94, 98, {100, 105}, 107,      120,      134, 140});
    expectRows<GuidWords>({{1, 65}});
    expectRows<QXGuidMission>({{1, 16}});
    expectRows<QXNoticeTable>({{1001, 1022}, 10004});
    expectRows<QXMusicTable>({1, 2, 4, 5, 7, 8, {101, 124}});
    expectRows<QXActivityTable>({1, 2, {4, 17}, 29});
    expectRows<QXActnessTable>({{1, 10}});
    expectRows<QXDailyRewardTable>({{3, 5}});
    expectRows<QXSignInTable>({{1, 7}});
    expectRows<QXFightTyrantTable>({1});
    expectRows<QXMolestRewardTable>({{1, 9}});
    expectRows<QXRefreshGirlTable>({{1, 3}});
    expectRows<QXInvestHouseTable>({{1, 6}});
    expectRows<QXRouletteTable>({RouletteRecord::key(1, 1), RouletteRecord::key(2, 1)});
    // VIP levels start at 0, unlike most keys here.
    expectRows<QXVipConfigTable>({{0, 7}});
    expectRows<QXRoleUpLevelTable>({{1, 100}});
    expectRows<QXUpstarProbTable>({{2, 10}});
    expectRows<QXPlatformConfig>({5});
    expectRows<QXPlatformConnection>({5});

    // CampaignPlayer counts from one task id to the next and dereferences each row, and the
    // balance tests take the number of rows for the last id. A gap would break both.
    expectNoGaps<QXPropelTaskTable>();
    expectNoGaps<QXRogueTable>();
    expectNoGaps<QXRoleNameTable>();
    expectNoGaps<QXInvestAreaTable>();
    expectNoGaps<QXBlocTable>();

    // The ids do not matter here: one card of each prop type is enough, and likewise one skill of
    // each type below.
    for (int type = kCardTaskProp; type <= kCardOtherProp; ++type)
        EXPECT_TRUE(rowsOf<QXCardTable>().firstWhere([&](auto& card) { return card.type == type; })) << type;
    for (int type = 1; type <= 8; ++type)
        EXPECT_TRUE(rowsOf<QXFightMagicTable>().firstWhere([&](auto& skill) { return skill.type == SkillType(type); }))
            << type;
}

// A format whose letters differ in kind or order from the arguments passed would read a number as
// text or the reverse. The texts are data, so no compiler compares the two.
TEST_F(SampleWorld, ItsFormatsTakeTheArgumentsThatTheyAreGiven) {
    const std::string notices[] = {"dsdsds", "ds", "dsds", "ds", "dsds", "dsds", "ds", "",   "",   "dsdd", "dsdd",
                                   "dsds",   "ds", "ds",   "ds", "ds",   "ds",   "ds", "ds", "ds", "ds",   "dsd"};
    // The entries stand for notices 1001 to 1022 in order, so the third, "dsds", belongs to 1003.
    // An empty entry means that the notice takes no arguments. Inserting one shifts the rest.
    for (uint16_t id = 1001; const std::string& arguments : notices) {
        EXPECT_EQ(conversionsOf(rowsOf<QXNoticeTable>().getDesc(id)), arguments) << id;
        ++id;
    }
    EXPECT_EQ(conversionsOf(rowsOf<QXPlatformConnection>().getData(5)->updateUrlFormat), "dddd");
    EXPECT_EQ(conversionsOf(rowsOf<QXCommonConfigTable>().getSValue(Setting::NoticeBoardUrlFormat)), "dd");
    EXPECT_EQ(conversionsOf(rowsOf<QXCommonConfigTable>().getSValue(Setting::NetConfigUrlFormat)), "dd");
    EXPECT_EQ(conversionsOf(rowsOf<QXActivityTable>().getData(1)->description), "dddd");
    EXPECT_EQ(conversionsOf(rowsOf<QXActivityTable>().getData(2)->description), "ddd");
    for (const TyrantInfo& tyrant : rowsOf<QXFightTyrantTable>().first()->tyrants)
        EXPECT_EQ(conversionsOf(tyrant.description), "s");
    // Only the lines that ask a price are checked, and each must take exactly one number.
    for (const auto& girl : rowsOf<QXGirlScriptTable>())
        for (const std::string& line : girl.linesByType[static_cast<size_t>(EGirlWordType::AskPrice)])
            EXPECT_EQ(conversionsOf(line), "d") << girl.id;
}

TEST_F(SampleWorld, EveryCardCanGrowAndEveryGirlHasALife) {
    for (const CardRecord& card : rowsOf<QXCardTable>()) {
        // Other cards, such as props, are never equipped and need none of the rows below.
        if (!QXCardType::isEquippedType(card.type)) continue;
        SCOPED_TRACE(card.id);
        rep_glm_info attributes{};
        // gainCard keeps a card only when this returns 0, so a failure here would make rewards
        // vanish without a word.
        EXPECT_EQ(rowsOf<QXCardTable>().createCardAttr(card.id, attributes), 0);
        EXPECT_TRUE(attributes.a_min > 0 && attributes.b_max == 0);
        // Looked up by type, quality and star together, so a card with a new combination needs a
        // growth row of its own.
        EXPECT_TRUE(rowsOf<QXUplevelAttrTable>().getRecord(card.type, card.getQuality(), card.star));
        if (QXCardType::isMainType(card.type)) {
            expectRows<QXReincarnateTable>({card.id});
            EXPECT_TRUE(rowsOf<QXModelIconTable>().getModelRecord(card.iconId));
        }
        // Girls need these on top of the rows for main types. The tutorial takes the first drop
        // rule of a girl's birth row without checking that the row exists.
        if (QXCardType::isGirlType(card.type)) {
            expectRows<QXGirlScriptTable>({card.id});
            expectRows<QXGirlGiftTable>({card.id});
            expectRows<QXBirthChildTable>({card.id});
        }
    }
}

/// Whether these cards can sit in one slot under that kind of host.
bool fitTogether(std::span<const uint32_t> cardIds, std::set<int> freeTypes) {
    // erase returns 1 only while the type is still free, so each type can be used once. Cards of
    // types 11 and 12 fit into {11, 12, 15, 16}, but two of type 11 do not. Id 0 is an empty place
    // and takes up nothing. The set is a copy, so each call starts with all types free.
    return std::ranges::all_of(
        cardIds, [&](uint32_t id) { return id == 0 || freeTypes.erase(rowsOf<QXCardTable>().getCardType(id)); });
}

TEST_F(SampleWorld, EverySkillAndTitleCanBeCompleted) {
    constexpr uint32_t kLastSlotTitle = 10000;
    for (const SkillRecord& skill : rowsOf<QXFightMagicTable>())
        EXPECT_TRUE(fitTogether(skill.cardIds, {11, 12, 15, 16})) << skill.id;
    for (const TitleRecord& title : rowsOf<QXTitleTable>()) {
        // Titles with ids above 10000 are exempt, as their cards need not share a slot.
        EXPECT_TRUE(title.id > kLastSlotTitle || fitTogether(title.cardIds, {1, 11, 12, 13, 14})) << title.id;
        const AttributeRecord& bonus = *rowsOf<QXAttributeTable>().getData(title.attributeIds.front());
        // Equal ends make the bonus a fixed number rather than a range.
        EXPECT_EQ(bonus.min, bonus.max) << title.id;
    }
}

TEST_F(SampleWorld, EveryWalkCanBePlayed) {
    EXPECT_EQ(checkQXDropTable(), 0);
    for (const PropelTaskRecord& task : rowsOf<QXPropelTaskTable>()) {
        SCOPED_TRACE(task.id);
        const PropelSceneRecord& scene = *task.scene;
        // Groups are blocks of kTasks consecutive ids starting at 1, so the last task of each has
        // an id divisible by kTasks. CampaignPlayer raises the role's star at exactly those tasks.
        EXPECT_EQ(task.groupId, (task.id - 1) / TaskGroupSceneData::kTasks + 1);
        EXPECT_EQ(scene.stepKinds.front(), 0);
        // A walk opens with a step of kind 0 and must end in a fight.
        EXPECT_EQ(scene.stepKinds.back(), PropelSceneRecord::kFightStep);
        EXPECT_EQ(rowsOf<QXTileSceneTable>().getData(scene.tileSceneId)->layers.front().ratio, 1);
        // stepKinds and stepValues run in parallel, and the kind decides which table the value
        // points into: a monster to show for a fight, a drop rule for an event.
        for (size_t step = 0; step < scene.stepKinds.size(); ++step) {
            if (scene.stepKinds[step] == PropelSceneRecord::kFightStep)
                expectRows<QXMonsterShowTable>({scene.stepValues[step]});
            if (scene.stepKinds[step] == PropelSceneRecord::kEventStep)
                expectRows<QXDropTable>({scene.stepValues[step]});
        }
    }
    for (const NPCShowRecord& monster : rowsOf<QXMonsterShowTable>()) EXPECT_NE(monster.girlModelId, 0u) << monster.id;
}

TEST_F(SampleWorld, TheShopHasWhatItsScreensCountOn) {
    const auto propOf = [](uint32_t id) { return rowsOf<QXCardTable>().getAs<PropCardRecord>(id); };
    // Counts the goods for VIP level 2 in table order, so reordering or inserting such rows can
    // fail the checks below.
    uint32_t rareGoods = 0;
    for (const SaleRecord& sale : rowsOf<QXShopTable>()) {
        const SalePropRecord* goods = rowsOf<QXShopTable>().getGoods(sale.id);
        if (!goods) continue;
        SCOPED_TRACE(goods->id);
        if (goods->type == SalePropRecord::kRechargeType) {
            // Has to stop the test, because the next line dereferences the row. The price stands
            // in both tables, and they must agree.
            ASSERT_TRUE(rowsOf<QXRechargeTable>().getData(goods->propId));
            EXPECT_EQ(rowsOf<QXRechargeTable>().getData(goods->propId)->price, goods->basePrice);
        } else if (goods->type == SalePropRecord::kVipType) {
            expectRows<QXGiftPackageTable>({propOf(goods->propId)->value});
        } else if (goods->vipLevel == 2) {
            constexpr std::array types{11, 12, 15, 16};
            // The goods come in rounds of four, one of each type, and each round is a star higher.
            // The first four have 5 stars; the fifth has index 4, so it must be type 11 with 6
            // stars.
            EXPECT_EQ(rowsOf<QXCardTable>().getCardType(goods->propId), types[rareGoods % types.size()]);
            EXPECT_EQ(rowsOf<QXCardTable>().getStar(goods->propId), 5 + rareGoods / types.size());
            ++rareGoods;
        }
    }
    for (const ExchangeRecord& recharge : rowsOf<QXRechargeTable>())
        EXPECT_EQ(propOf(recharge.id)->type, kCardRechargeProp) << recharge.id;
    for (const RefreshGirlRecord& shop : rowsOf<QXRefreshGirlTable>()) {
        for (const PickInfo& pool : shop.pools) {
            // Made anew for each pool, so cards from one cannot make up for a lack in the next.
            std::vector<uint32_t> cards;
            rowsOf<QXDropTable>().getDropCardIds(pool.dropRule, cards);
            EXPECT_GE(cards.size(), 10u) << pool.dropRule;
        }
    }
}

TEST_F(SampleWorld, EverySoundIsPacked) {
    // Checks only that the files are there, without opening them.
    for (const MusicRecord& sound : rowsOf<QXMusicTable>())
        for (const std::string& file : sound.files) EXPECT_TRUE(exists(test::assetsDir() / "Music" / file)) << file;
}

TEST_F(SampleWorld, EveryRandomNameIsAccepted) {
    // size counts bytes, not characters. A common Chinese character takes three in UTF-8, so five
    // of them fill the limit.
    constexpr size_t kLongestName = 15;
    for (const RoleNameRecord& first : rowsOf<QXRoleNameTable>()) {
        // Each first part meets each second part, including the one from its own row, because a
        // forbidden word can arise where two harmless parts join.
        for (const RoleNameRecord& second : rowsOf<QXRoleNameTable>()) {
            std::string name = first.firstPart + second.secondPart;
            EXPECT_LE(name.size(), kLongestName) << name;
            EXPECT_FALSE(QXDirtyWordTable::getInstance()->CheckWorld(name, '*')) << name;
        }
    }
}

}  // namespace
