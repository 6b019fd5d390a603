// Replays recorded fights: those whose outcomes were worked out apart from this code (KELMORA_FIGHTS names another
// file), and the server's fights between players as the tests of the server recorded them. ./test.sh arm replays both
// on another processor.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "BattleSystem.h"
#include "FightRecords.h"
#include "FightTables.h"
#include "TableLoader.h"
#include "TableRows.h"
#include "TestPaths.h"

namespace {

using nlohmann::json;

constexpr uint32_t kFightType = 1;

rep_glm_info rangesOf(const json& bounds) {
    return {bounds.at(0), bounds.at(1), bounds.at(2), bounds.at(3)};
}

/// Gives the skill its table row, unless it is meant to be unknown.
skill_pair learn(const json& skill) {
    if (skill.contains("type")) {
        const std::string row =
            test::row(skill["id"], skill["type"], skill["value"], skill["bonus"], "skill", 0, 0, 0, 0, "");
        EXPECT_TRUE(QXFightMagicTable::getInstance()->addRow(row)) << row;
    }
    return {skill.at("card"), skill.at("id")};
}

Battler battlerOf(const json& side) {
    fight_info info{.hp = rangesOf(side.at("hp")), .damage = rangesOf(side.at("damage")), .skills = {}};
    const json skills = side.value("skills", json::array());
    for (size_t i = 0; i < std::min(skills.size(), std::size(info.skills)); ++i) info.skills[i] = learn(skills[i]);

    Battler battler(info);
    if (side.contains("helper")) {
        const json& helper = side["helper"];
        const skill_pair first = learn(helper.at("skills").at(0));
        const skill_pair second = learn(helper.at("skills").at(1));
        const uint32_t cardId = first.skill_id != 0 ? first.template_id : second.template_id;
        battler = Battler(info, cardId, helper.at("hp"), {first.skill_id, second.skill_id});
    }
    if (side.contains("hp_now")) battler.setAttribute(side["hp_now"]);
    return battler;
}

void replay(const json& fight) {
    QXFightMagicTable::getInstance()->ClearData();
    // Plain ASCII, like the skills' rows: the replay on another processor may lack the text conversions.
    const std::string type = test::row(kFightType, "", fight.at("kind"), 0, fight.at("first_move"));
    QXFightTypeTable::getInstance()->ClearData();
    ASSERT_TRUE(QXFightTypeTable::getInstance()->addRow(type)) << type;
    Battler attacker = battlerOf(fight.at("attacker"));
    Battler defender = battlerOf(fight.at("defender"));

    FightResult result;
    const int code = BattleSystem::startFight({attacker, defender, kFightType, fight.at("seed")}, result);

    const json rounds = fight.value("rounds", json::array());
    ASSERT_EQ(result.rounds.size(), rounds.size());
    for (size_t i = 0; i < rounds.size(); ++i) {
        ASSERT_EQ(test::describe(result.rounds[i].first), rounds[i].at("first")) << "round " << i + 1;
        ASSERT_EQ(test::describe(result.rounds[i].second), rounds[i].at("second")) << "round " << i + 1;
    }

    const json outcome = test::outcomeOf(code, result, attacker, defender);
    EXPECT_EQ(outcome.dump(), fight.at("result").dump());
}

void replayAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    ASSERT_TRUE(file) << "cannot read " << path;

    int lineNumber = 0;
    int fights = 0;
    for (std::string line; std::getline(file, line);) {
        SCOPED_TRACE(path.string() + ":" + std::to_string(++lineNumber));
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        replay(json::parse(line));
        ++fights;
    }
    EXPECT_GT(fights, 0) << path << " holds no fights";
    std::cout << fights << " fights of " << path.filename() << " replayed\n";
    TableLoader::clearAll();
}

TEST(FightReplay, EveryRecordedFightComesOutTheSame) {
    const char* named = std::getenv("KELMORA_FIGHTS");
    replayAll(named ? named : test::sourceDir() / "tests/DataProcessor/fights.jsonl");
}

// The server's fights between players, line-ups and all, as they came out where the tests of the server recorded them.
TEST(FightReplay, ThePlayerFightsOnRecordComeOutTheSame) {
    replayAll(test::sourceDir() / "tests/DataProcessor/player_fights.jsonl");
}

}  // namespace
