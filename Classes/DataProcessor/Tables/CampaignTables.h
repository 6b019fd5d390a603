// The rescue campaign: tasks in groups, the scene that each task walks, its background and what is said on the way.
#pragma once

#include <array>

#include "DataBase.h"

struct MonsterRecord;

/// A scrolling background. Lengths are in quarter points.
struct TileSceneRecord {
    struct Layer {
        std::vector<std::string> pictures;
        float ratio = 0;  ///< of its speed to the walker's
        int offset = 0;

        bool load(TableRow& row);
    };

    uint16_t id = 0;
    std::array<Layer, 3> layers;  ///< the nearest first
    uint32_t ground = 0;
    std::string decoration;
    uint32_t decorationsPerTile = 0;
    int decorationHeight = 0;
    int decorationZ = 0;
    float scale = 1;

    bool load(TableRow& row);
};
class QXTileSceneTable : public Table<QXTileSceneTable, uint16_t, TileSceneRecord> {};

struct PropelSceneRecord {
    static constexpr uint16_t kFightStep = 1;
    static constexpr uint16_t kEventStep = 2;

    uint32_t id = 0;
    uint32_t tileSceneId = 0;
    uint32_t fightType = 0;
    uint32_t stepWidth = 0;  ///< in quarter points
    std::vector<uint16_t> stepKinds;
    std::vector<uint32_t> stepValues;  ///< a fight's monster, an event's value
    std::vector<uint32_t> fightSteps;
    std::vector<uint32_t> fightMonsters;

    bool load(TableRow& row);
    /// Works out `fightSteps` and `fightMonsters`.
    void processBossInfo();
};
class QXPropelSceneTable : public Table<QXPropelSceneTable, uint32_t, PropelSceneRecord> {
public:
    void getEventList(uint32_t sceneId, std::vector<uint32_t>& fightValues, std::vector<uint32_t>& otherValues) const;
};

struct QXPropelWordRecord {
    static constexpr size_t kStartSlot = 0;
    static constexpr size_t kLastFightSlot = 1;
    static constexpr size_t kFirstFightSlot = 2;  ///< plus the number of fights before it

    uint32_t id = 0;  ///< the scene
    std::array<std::vector<std::string>, 22> slots;

    bool load(TableRow& row);
};
class QXPropelScriptTable : public Table<QXPropelScriptTable, uint32_t, QXPropelWordRecord> {
public:
    /// An empty line is a turn in which the speaker says nothing.
    std::vector<std::string> getLines(uint32_t sceneId, size_t slot) const;
};

struct PropelTaskRecord {
    uint32_t id = 0;
    uint32_t minLevel = 0;
    uint32_t maxLevel = 0;
    uint32_t fightCount = 0;  ///< of its scene, and so the strength that it costs
    uint32_t groupId = 0;
    std::string groupName;
    std::string taskText;
    std::string title;
    std::string description;
    uint32_t sceneId = 0;
    uint32_t passExperience = 0;
    uint32_t passCoins = 0;
    std::string dropText;
    uint32_t passDropRule = 0;
    uint32_t girlId = 0;
    uint16_t girlWeight = 0;
    uint8_t star = 0;
    const PropelSceneRecord* scene = nullptr;

    /// Rejects a task without its scene, so the scenes must be loaded first.
    bool load(TableRow& row);

    uint32_t getId() const { return id; }
    uint8_t getStar() const { return star; }
    uint32_t getSceneId() const { return sceneId; }
    const PropelSceneRecord* getSceneRecord() const { return scene; }
    bool checkLevel(uint32_t level) const { return minLevel <= level && level <= maxLevel; }

    /// Non-zero if a card was drawn.
    int getPassReward(uint32_t& experience, uint32_t& coins, uint32_t& cardId) const;
    /// The first picture of the middle layer and its offset in points.
    int getBGImageInfo(std::string& picture, int& offset) const;
    void getEventList(std::vector<const MonsterRecord*>& monsters, std::vector<uint32_t>& events) const;
};

/// One page of the campaign's map.
struct TaskGroupSceneData {
    static constexpr size_t kTasks = 4;

    struct Group {
        uint32_t id = 0;
        std::string name;
    };

    uint8_t star = 0;
    std::string background;
    int backgroundOffset = 0;
    std::string taskText;
    Group previous;
    Group current;
    Group next;
    std::array<uint32_t, kTasks> taskIds{};
    std::array<uint32_t, kTasks> girlIds{};
};

class QXPropelTaskTable : public Table<QXPropelTaskTable, uint32_t, PropelTaskRecord> {
public:
    uint16_t getGroupInfo(uint32_t groupId, TaskGroupSceneData& data) const;
    /// Draws by weight among the girls of the first `tasks` tasks; 0 if there are none.
    int getGirlDrop(uint8_t tasks, uint32_t& girlId) const;
    /// Draws evenly among the last four of them.
    int getGirlDropHigh(uint8_t tasks, uint32_t& girlId) const;

    bool isFinalTaskId(uint32_t taskId) const;
    bool isFinalGroupId(uint32_t groupId) const;
    uint32_t getGroupIdByTaskId(uint32_t taskId) const;
    /// The first task of that star, or 0.
    uint32_t getNeedTaskForStar(uint8_t star) const;

    void ClearData() override;

private:
    struct GirlPair {
        uint32_t id;
        uint16_t weight;
    };

    std::shared_ptr<PropelTaskRecord> createObj(TableRow& columns) override;

    std::vector<GirlPair> m_girls;  ///< in file order
};
