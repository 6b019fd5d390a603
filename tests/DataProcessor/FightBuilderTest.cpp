#include <cstring>

#include "Battler.h"
#include "SmallWorld.h"

namespace {

using QXGame::AttackKind;
using QXGame::FightResultType;
using test::row;

constexpr uint32_t kByWorth = 3;
constexpr uint32_t kAttackerFirst = 4;
constexpr uint32_t kBully = 9;

/// The role has 1000 HP and Anna, who deals 100; its rival has as much HP and Bella, who deals 300.
class FightBuilder : public test::SmallWorld {
protected:
    void SetUp() override {
        SmallWorld::SetUp();
        test::fill<QXFightTypeTable>({row(kByWorth, "", 3, 101, 1), row(kAttackerFirst, "", 3, 102, 0)});
        test::fill<QXMonsterTable>({row(kBully, 1, "", "1500|1500", "0|0", "50|50", "0|0", kBella, kBellaPlain, 40, 400,
                                        4, 44, "0|0", "0|0", "0|0", "0|0")});
        test::fill<QXMonsterShowTable>({row(kBully, "Bully", 1, 1, 3, "303|999", "Moll", 1, 1004, 0)});

        role.record().household_sum = {1000, 1000, 0, 0};
        anna = &give(kAnna, 201);
        anna->setRepGlm({100, 100, 0, 0});
        role.updateRoleData(anna);

        rival.fight = {.hp = {1000, 1000, 0, 0}, .damage = {300, 300, 0, 0}, .skills = {}};
        rival.girl_template_id = kBella;
        rival.seed = 1;
    }

    const QXGame::SFightInfo& fightRival(uint32_t fightType) {
        EXPECT_TRUE(role.BuildPlayerFight(fightType, brief, rival, {}));
        return role.fightRecord();
    }

    std::vector<int> damages() {
        std::vector<int> all;
        for (const auto& action : role.fightRecord().rounds) all.push_back(action.damage);
        return all;
    }

    Equipment* anna = nullptr;
    opponent_brief_info brief{};
    opponent_info rival{};
};

TEST_F(FightBuilder, AfterATieInHpTheDefendersBlowsComeFirst) {
    const auto& fight = fightRival(kByWorth);
    EXPECT_FALSE(fight.ownStruckFirst);
    EXPECT_EQ(damages(), (std::vector{300, 100, 300, 100, 300, 100, 300})) << "and the fallen side's turn is dropped";
    EXPECT_EQ(fight.rounds[1].skillName, "Slap");
    EXPECT_EQ(fight.rounds[1].cardModelId, kAnnaModel);
    EXPECT_EQ(fight.other.girlModelId, kBellaModel);
    EXPECT_EQ(fight.GetFightResultType(), FightResultType::ClearLoss);

    EXPECT_TRUE(fightRival(kAttackerFirst).ownStruckFirst);
    EXPECT_EQ(damages(), (std::vector{100, 300, 100, 300, 100, 300, 100, 300}));
}

TEST_F(FightBuilder, TheServersVerdictIsTheOneRecorded) {
    rival.verdict = kFightWon;
    EXPECT_TRUE(fightRival(kByWorth).won);
    EXPECT_TRUE(role.fightRecord().outcomeMismatch);

    for (const FightVerdict verdict : {kFightLost, kNoVerdict}) {
        rival.verdict = verdict;
        EXPECT_FALSE(fightRival(kByWorth).won);
        EXPECT_FALSE(role.fightRecord().outcomeMismatch);
    }
}

TEST_F(FightBuilder, WithoutGirlsThereIsNoContestAndThenNothingToPlay) {
    rival.fight.hp = {700, 700, 0, 0};
    rival.fight.damage = {};
    const auto& fight = fightRival(kByWorth);
    ASSERT_EQ(fight.rounds.size(), 1u);
    EXPECT_EQ(fight.rounds[0].kind, AttackKind::NoContest);
    EXPECT_EQ(fight.rounds[0].damage, 700);
    EXPECT_EQ(fight.other.attachedCards, std::vector{0u});

    cards().consumeCard(std::vector{anna->getId()});
    EXPECT_TRUE(fightRival(kByWorth).rounds.empty());
    EXPECT_EQ(fight.own.girlModelId, 0u);
}

TEST_F(FightBuilder, AReflectedBlowIsSplit) {
    give(kPassport, 201).setRepGlm({});
    give(kRibbon, 201).setRepGlm({});
    role.updateRoleData(anna);

    const auto& fight = fightRival(kAttackerFirst);
    EXPECT_EQ(fight.rounds[0].kind, AttackKind::Reflect);
    EXPECT_TRUE(fight.rounds[0].reflectKept);
    EXPECT_EQ(fight.rounds[1].damage, 150);
    EXPECT_EQ(fight.rounds[1].reflected, 150);
    EXPECT_EQ(fight.own.attachedCards, (std::vector<uint32_t>{kPassport, kRibbon}));
}

TEST_F(FightBuilder, ANameWithoutAnEndIsCutAtItsField) {
    std::memset(&brief, 'x', sizeof brief);
    EXPECT_EQ(fightRival(kByWorth).other.name, std::string(46, 'x'));
}

TEST_F(FightBuilder, AHelperLendsHerHpAndLeadsWithHerSkill) {
    helper_info helper{};
    helper.hp = 600;
    helper.template_id = kBella;
    ASSERT_TRUE(role.BuildMonsterFight(kByWorth, kBully, nullptr, &helper));

    const auto& fight = role.fightRecord();
    EXPECT_EQ(fight.own.totalHp, 1600);
    EXPECT_EQ(fight.own.girlName, "Bella");
    EXPECT_NE(fight.own.girlShoutLine.find("Bella"), std::string::npos);
    std::vector<std::pair<uint32_t, bool>> skills;
    for (const auto& skill : fight.own.skills) skills.emplace_back(skill.skillId, skill.active);
    EXPECT_EQ(skills, (decltype(skills){{kBellaPlain, true}, {kAnnaPlain, true}, {kAnnaCombo, false}}));

    EXPECT_EQ(fight.other.girlName, "Moll") << "a monster's skill card changes its girl's looks only";
    EXPECT_EQ(fight.other.girlModelId, kBellaModel);
    EXPECT_EQ(fight.other.modelValues, std::vector<uint32_t>{kHouse});
    EXPECT_EQ(fight.coinsWon, 400);

    const fight_monster_out lost{
        .verdict = kFightLost, .seed = 1, .monster_id = kBully, .experience_won = 0, .coins_won = 0};
    ASSERT_TRUE(role.BuildMonsterFight(kByWorth, kBully, &lost, &helper));
    EXPECT_EQ(fight.coinsWon, 44);
}

TEST_F(FightBuilder, RefusesWhatTheTablesLack) {
    helper_info boy{};
    boy.template_id = kBoy;
    EXPECT_FALSE(fightRival(kByWorth).buildFailed);

    EXPECT_FALSE(role.BuildPlayerFight(77, brief, rival, {}));
    EXPECT_TRUE(role.fightRecord().buildFailed);
    EXPECT_FALSE(role.BuildMonsterFight(kByWorth, 77, nullptr, nullptr));
    EXPECT_FALSE(role.BuildMonsterFight(kByWorth, kBully, nullptr, &boy));
}

/// Both sides' HP, own first, after playing the actions as the fight scene does.
std::array<int, 2> playBack(const QXGame::SFightInfo& fight) {
    std::array<int, 2> hp = {fight.own.totalHp, fight.other.totalHp};
    int actor = fight.ownStruckFirst ? 0 : 1;
    for (const QXGame::SAttackRoundInfo& action : fight.rounds) {
        hp[1 - actor] = std::max(hp[1 - actor] - action.damage, 0);
        hp[actor] = std::max(hp[actor] - action.reflected, 0);
        if (action.kind == AttackKind::Drain || action.kind == AttackKind::Cleanse) hp[actor] += action.value;
        actor = 1 - actor;
    }
    return hp;
}

TEST(SampleFights, PlayBackToTheHpThatTheFightLeft) {
    constexpr uint32_t kStartingGirl = 5001;
    constexpr uint32_t kHigherWorthFirst = 1;
    TableLoader::clearAll();
    ASSERT_EQ(TableLoader::loadAll(), std::vector<std::string>{});

    int fought = 0;
    for (const MonsterRecord& monster : QXMonsterTable::getInstance()->rows()) {
        if (!Battler(monster, 0).hasGirl()) continue;
        // A role as strong as the monster, against a monster with less HP, as much and more.
        const uint32_t hp = monster.fight.hp.a_max;
        Role role;
        role.record().household_sum = {hp, hp, 0, 0};
        role.addCard(kStartingGirl, 1, RepGlmInfo(monster.fight.damage));
        ASSERT_EQ(role.inventory().equipCard(1, kFirstGirlSlot), 0);

        for (const uint32_t monsterHp : {hp - 1, hp, hp + 1}) {
            SCOPED_TRACE(row(monster.id, monsterHp));
            fight_monster_out reply{};
            reply.seed = ++fought;
            ASSERT_TRUE(role.BuildMonsterFight(kHigherWorthFirst, monster.id, &reply, nullptr, monsterHp));
            const QXGame::SFightInfo& fight = role.fightRecord();
            EXPECT_EQ(fight.ownStruckFirst, monsterHp < hp);
            EXPECT_EQ(playBack(fight),
                      (std::array{static_cast<int>(fight.ownHpLeft), static_cast<int>(fight.otherHpLeft)}));
        }
    }
    EXPECT_GT(fought, 0);
    TableLoader::clearAll();
}

TEST(FightRecord, AFifthOfTheHpLeftIsStillNarrow) {
    QXGame::SFightInfo fight;
    fight.own.totalHp = 1000;
    fight.ownHpLeft = 200;
    EXPECT_EQ(fight.GetFightResultType(), FightResultType::NarrowWin);
    fight.ownHpLeft = 201;
    EXPECT_EQ(fight.GetFightResultType(), FightResultType::ClearWin);

    fight.won = false;
    fight.other.totalHp = 0;
    fight.otherHpLeft = 5;
    EXPECT_EQ(fight.GetFightResultType(), FightResultType::NarrowLoss);
}

}  // namespace
