/*
 * Loads the campaign's rows and answers queries that join them. A task keeps a pointer to its
 * scene, so scenes are loaded first; backgrounds and monsters are looked up by id when asked for.
 * Loading a scene sorts its steps into fight lists, whose length becomes the task's fight count.
 * The task table also gathers a girl and a weight from its rows, and the girl draws use that list
 * instead of the records.
 */
#include "CampaignTables.h"

#include <span>

#include "FightTables.h"
#include "OurRandom.h"
#include "Proportion.h"
#include "QXDropTable.h"
#include "ResultCode.h"
#include "TableRow.h"

namespace {

constexpr float kUnscaled = kWhole;
constexpr int kQuartersPerPoint = 4;
constexpr size_t kMiddleLayer = 1;
constexpr int kLatestGirls = 4;

}  // namespace

bool TileSceneRecord::Layer::load(TableRow& row) {
    int percent = 0;
    if (!row.read(cell::Raw{pictures}, percent, offset)) return false;
    ratio = static_cast<float>(percent) / kPercent;
    return true;
}

bool TileSceneRecord::load(TableRow& row) {
    int reduction = 0;
    if (!row.read(id, cell::skip, layers, ground, cell::Raw{decoration}, decorationsPerTile, decorationHeight,
                  decorationZ, reduction))
        return false;
    // A reduction of 0 means full size and must not reach the division; one equal to kWhole gives
    // 1 as well.
    scale = reduction == 0 ? 1 : kUnscaled / reduction;
    return true;
}

// Kinds and values are parallel lists, so a row where their lengths differ is refused before
// processBossInfo uses one index for both.
bool PropelSceneRecord::load(TableRow& row) {
    if (!row.readAll(id, cell::Skip{2}, tileSceneId, fightType, stepWidth, stepKinds, stepValues) ||
        stepKinds.size() != stepValues.size())
        return false;
    processBossInfo();
    return true;
}

// Kinds 2, 1, 1 with values 7, 30, 31 give fight steps 1 and 2 and monsters 30 and 31. Clearing
// first keeps a repeated call from doubling the lists.
void PropelSceneRecord::processBossInfo() {
    fightSteps.clear();
    fightMonsters.clear();
    for (uint32_t step = 0; step < stepKinds.size(); ++step) {
        if (stepKinds[step] != kFightStep) continue;
        fightSteps.push_back(step);
        fightMonsters.push_back(stepValues[step]);
    }
}

// Appends without clearing, so entries already in the lists stay. An unknown scene adds nothing,
// and steps of other kinds are passed over.
void QXPropelSceneTable::getEventList(uint32_t sceneId, std::vector<uint32_t>& fightValues,
                                      std::vector<uint32_t>& otherValues) const {
    const PropelSceneRecord* scene = getData(sceneId);
    if (!scene) return;
    for (size_t step = 0; step < scene->stepKinds.size(); ++step) {
        if (scene->stepKinds[step] == PropelSceneRecord::kFightStep) fightValues.push_back(scene->stepValues[step]);
        if (scene->stepKinds[step] == PropelSceneRecord::kEventStep) otherValues.push_back(scene->stepValues[step]);
    }
}

bool QXPropelWordRecord::load(TableRow& row) {
    if (!row.readAll(id, cell::skip, slots)) return false;
    // A line of just 0 is blanked, not removed, so that the lines after it keep their turn.
    for (std::vector<std::string>& lines : slots) std::ranges::replace(lines, std::string("0"), std::string());
    return true;
}

std::vector<std::string> QXPropelScriptTable::getLines(uint32_t sceneId, size_t slot) const {
    const QXPropelWordRecord* script = getData(sceneId);
    if (!script || slot >= script->slots.size()) return {};
    return script->slots[slot];
}

bool PropelTaskRecord::load(TableRow& row) {
    uint32_t weight = 0;
    if (!row.read(id, minLevel, maxLevel, fightCount, groupId, groupName, taskText, title, description, cell::skip,
                  sceneId, passExperience, passCoins, dropText, passDropRule, girlId, weight, cell::skip, star))
        return false;
    girlWeight = static_cast<uint16_t>(weight);
    // The pointer is borrowed from the scene table, so tasks must not outlive a clearing of that
    // table. The scene's own number of fights replaces the one read from the row.
    scene = QXPropelSceneTable::getInstance()->getData(sceneId);
    if (scene) fightCount = scene->fightSteps.size();
    return scene;
}

int PropelTaskRecord::getPassReward(uint32_t& experience, uint32_t& coins, uint32_t& cardId) const {
    experience = passExperience;
    coins = passCoins;
    cardId = 0;
    uint16_t ruleType = 0;
    return QXDropTable::getInstance()->getDropId(passDropRule, ruleType, cardId);
}

// Returns 0 only for a task without a scene. Integer division drops part of a point: an offset of
// 10 gives 2.
int PropelTaskRecord::getBGImageInfo(std::string& picture, int& offset) const {
    if (!scene) return 0;
    if (const TileSceneRecord* background = QXTileSceneTable::getInstance()->getData(scene->tileSceneId)) {
        picture = background->layers[kMiddleLayer].pictures.front();
        offset = background->layers[kMiddleLayer].offset / kQuartersPerPoint;
    }
    return 1;
}

void PropelTaskRecord::getEventList(std::vector<const MonsterRecord*>& monsters, std::vector<uint32_t>& events) const {
    std::vector<uint32_t> monsterIds;
    QXPropelSceneTable::getInstance()->getEventList(sceneId, monsterIds, events);
    for (const uint32_t monsterId : monsterIds)
        if (const MonsterRecord* monster = QXMonsterTable::getInstance()->getData(monsterId))
            monsters.push_back(monster);
}

std::shared_ptr<PropelTaskRecord> QXPropelTaskTable::createObj(TableRow& columns) {
    auto task = Table::createObj(columns);
    // Rejected rows add no girl, and the others follow in reading order, which lets the draws take
    // the first entries as the earliest tasks.
    if (task) m_girls.push_back({task->girlId, task->girlWeight});
    return task;
}

void QXPropelTaskTable::ClearData() {
    m_girls.clear();
    Table::ClearData();
}

uint16_t QXPropelTaskTable::getGroupInfo(uint32_t groupId, TaskGroupSceneData& data) const {
    const auto nameGroup = [this](uint32_t id, TaskGroupSceneData::Group& group) {
        const auto* task = firstWhere([id](const PropelTaskRecord& each) { return each.groupId == id; });
        if (task) group = {id, task->groupName};
        return task;
    };
    // Neighbours are filled in before the group itself is checked, so they can be set even when
    // the result is NoSuchTaskGroup. One that is not found keeps what it held, which is id 0 in
    // fresh data.
    nameGroup(groupId - 1, data.previous);
    nameGroup(groupId + 1, data.next);
    const PropelTaskRecord* opening = nameGroup(groupId, data.current);
    if (!opening) return ResultCode::NoSuchTaskGroup;

    data.taskText = opening->taskText;
    opening->getBGImageInfo(data.background, data.backgroundOffset);
    size_t slot = 0;
    for (const PropelTaskRecord& task : rows()) {
        if (task.groupId != groupId) continue;
        // Overwritten by each task taken, so the last one decides the page's star.
        data.star = task.star;
        data.taskIds[slot] = task.id;
        data.girlIds[slot] = task.girlId;
        if (++slot == TaskGroupSceneData::kTasks) break;
    }
    return ResultCode::Success;
}

int QXPropelTaskTable::getGirlDrop(uint8_t tasks, uint32_t& girlId) const {
    // This first girl remains the answer when tasks is 0.
    girlId = m_girls.empty() ? 0 : m_girls.front().id;
    const std::span candidates(m_girls.data(), std::min<size_t>(tasks, m_girls.size()));
    if (candidates.empty()) return 1;

    int total = 0;
    for (const GirlPair& girl : candidates) total += girl.weight;
    // With weights 10, 30 and 60, a roll of 35 leaves 25 after the first girl and -5 after the
    // second, who is drawn.
    int rest = OurRandom::getRandomAtRange(1, total);
    for (const GirlPair& girl : candidates) {
        girlId = girl.id;
        rest -= girl.weight;
        if (rest <= 0) break;
    }
    return 1;
}

int QXPropelTaskTable::getGirlDropHigh(uint8_t tasks, uint32_t& girlId) const {
    const int newest = std::min<size_t>(std::max<uint8_t>(tasks, 1), m_girls.size());
    // Positions count from 1: with 10 tasks and 30 girls the draw runs from 7 to 10, so indexes 6
    // to 9. With 2 tasks it starts at 1.
    const int oldest = std::max(1, newest - kLatestGirls + 1);
    girlId = m_girls.empty() ? 0 : m_girls[OurRandom::getRandomAtRange(oldest, newest) - 1].id;
    return 1;
}

bool QXPropelTaskTable::isFinalTaskId(uint32_t taskId) const {
    return !empty() && last()->id == taskId;
}

bool QXPropelTaskTable::isFinalGroupId(uint32_t groupId) const {
    return !empty() && last()->groupId == groupId;
}

uint32_t QXPropelTaskTable::getGroupIdByTaskId(uint32_t taskId) const {
    if (const PropelTaskRecord* task = getData(taskId)) return task->groupId;
    // If the last task is 40 in group 10, id 41 gives group 10, while an unknown id below 40 gives
    // group 1.
    return !empty() && taskId > last()->id ? last()->groupId : 1;
}

uint32_t QXPropelTaskTable::getNeedTaskForStar(uint8_t star) const {
    const auto* task = firstWhere([star](const PropelTaskRecord& each) { return each.star == star; });
    return task ? task->id : 0;
}
