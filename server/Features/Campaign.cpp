// The rescue campaign: walks from step to step, with their fights and boxes, the reward for a pass, and sweeps.

#include "CampaignRecords.h"
#include "CampaignTables.h"
#include "DayMissions.h"
#include "Feature.h"
#include "MonsterFights.h"

namespace server {
namespace {

// Moves a player through the scene of a rescue task and pays for what he meets there. startTask
// chooses the task, and takeStep moves the standing kept in Walks to the next event, a fight or a
// box. Winning the fight on the last step calls pass, which opens the next task and pays the pass
// reward. sweep pays for whole walks at once and leaves both the standing and the progress alone.
// All three requests go through openTask.
constexpr uint8_t kRewardFight = 1, kRewardDrop = 2, kRewardTaskPass = 3;
constexpr uint32_t kStrengthPerFight = 1;

struct Walks {
    static constexpr auto kName = "walks";
    uint32_t currentTask = 0;
    /// Where the role stands in each task that it has begun and not passed since.
    std::map<uint32_t, uint16_t> steps;
    WIRE_FIELDS(currentTask, steps)
};

const QXPropelTaskTable& tasks() {
    return *QXPropelTaskTable::getInstance();
}

const PropelTaskRecord& openTask(Player& player, uint32_t taskId) {
    const PropelTaskRecord& task = found(tasks().getData(taskId), ResultCode::NoSuchTask);
    // propelProgress is the id of the furthest open task, so the tasks before it stay open for
    // another walk.
    require(taskId <= player.role().data().propelProgress, ResultCode::PreviousTaskUnfinished);
    require(task.checkLevel(player.role().getLevel()), ResultCode::TaskLevelTooLow);
    return task;
}

/// Opens the next task, and after a chapter's last one grants its star.
void markPassed(Player& player, const PropelTaskRecord& task) {
    uint32_t& progress = player.role().data().propelProgress;
    // Passing an old task again must not take progress back: at 7, a new pass of task 3 gives
    // max(7, 4) = 7.
    progress = std::max(progress, task.id + 1);
    const PropelTaskRecord* next = tasks().getData(task.id + 1);
    // A chapter ends where the next task is absent or has another group. The star, too, can only
    // rise.
    if (!next || next->groupId != task.groupId) player.role().setStar(std::max(player.role().getStar(), task.star));
}

void grantPassReward(Player& player, const PropelTaskRecord& task) {
    player.role().addExpr(task.passExperience);
    player.role().addCoin(task.passCoins);
    player.grantDrop(task.passDropRule);
}

void pass(Player& player, const PropelTaskRecord& task) {
    const auto stars = static_cast<uint8_t>(player.role().fightRecord().scoreStars);
    // Without an entry the next startTask begins at step 0, so the whole scene can be walked
    // again.
    player.state<Walks>().steps.erase(task.id);
    markPassed(player, task);
    grantPassReward(player, task);
    player.pushAfterReply(Cmd::PropelPass, player.reward(kRewardTaskPass, task.id));
    recordStars(player, kRescueVictory, task.id, stars);
}

propel_task_info startTask(Player& player, uint32_t taskId) {
    openTask(player, taskId);
    Walks& walks = player.state<Walks>();
    walks.currentTask = taskId;
    // The index creates a standing of 0 for a task not yet begun and otherwise gives back the one
    // kept, so a broken-off walk goes on.
    return {taskId, walks.steps[taskId]};
}

/// Until he has won it, for want of strength too, the player stands one step before the fight.
CommonReward fight(Player& player, const PropelTaskRecord& task, uint16_t step) {
    uint16_t& standing = player.state<Walks>().steps[task.id];
    // step is at least 1, because takeStep demands more than the old standing. From 2, a fight on
    // step 5 sets 4 here: the empty steps count as walked even if the fight is lost.
    standing = step - 1;
    if (player.role().getStrength() < kStrengthPerFight) {
        player.world().failWith(ResultCode::NotEnoughStrength);
        return {};
    }
    // Strength is spent and the daily task announced before the outcome is known, so a lost fight
    // counts for both.
    player.spend(CostTypeEnum::Strength, kStrengthPerFight);
    player.announce(TaskDone{kRescueTask});

    const fight_monster_out outcome = fightMonster(player, task.scene->fightType, task.scene->stepValues[step]);
    player.push(Cmd::MonsterFight, outcome);
    // Made before pass runs, so that the fight's winnings and the pass reward reach the client as
    // separate rewards.
    const CommonReward reward = player.reward(kRewardFight, outcome.monster_id);
    if (outcome.verdict == kFightWon) standing = step;
    // pass erases the entry that standing refers to, so standing must not be used after this.
    // Boxes do not lead here: a scene has to end with a fight to be passed.
    if (standing + 1u == task.scene->stepKinds.size()) pass(player, task);
    return reward;
}

CommonReward takeStep(Player& player, const propel_event_req& request) {
    Walks& walks = player.state<Walks>();
    // startTask has to come first, and only the task it named last can be walked.
    require(request.task_id == walks.currentTask, ResultCode::PropelTaskMismatch);
    const PropelTaskRecord& task = openTask(player, request.task_id);
    const PropelSceneRecord& route = *task.scene;

    uint16_t& standing = walks.steps[task.id];
    const size_t step = standing + request.steps_walked;
    // Standing at 2 and walking 3 gives step 5; steps 3 and 4 are then checked below. Zero steps
    // are refused, so no event can be taken twice in one walk.
    require(step > standing && step < route.stepKinds.size(), ResultCode::PropelStepOutOfRange);
    const auto hasEvent = [&](size_t each) { return route.stepKinds[each] != 0 && route.stepValues[each] != 0; };
    // The client may cross empty steps in one go, but must stop at the first event, or it could
    // walk past a fight.
    for (size_t crossed = standing + 1; crossed < step; ++crossed)
        require(!hasEvent(crossed), ResultCode::PropelPathSkipped);
    require(hasEvent(step), ResultCode::NoPropelEvent);

    if (route.stepKinds[step] == PropelSceneRecord::kFightStep) return fight(player, task, step);
    require(route.stepKinds[step] == PropelSceneRecord::kEventStep, ResultCode::NoSuchPropelEventType);
    standing = step;
    player.grantDrop(route.stepValues[step]);
    return player.reward(kRewardDrop, route.stepValues[step]);
}

/// Costs and pays what so many won walks would.
CommonReward sweep(Player& player, const propel_clean_req& request) {
    const PropelTaskRecord& task = openTask(player, request.task_id);
    spendSweeps(player, kRescueVictory, task.id, request.item_id, request.count);
    // The strength for all sweeps is taken before anything is paid: 3 sweeps of a task with 4
    // fights cost 12.
    player.spend(CostTypeEnum::Strength, request.count * task.fightCount * kStrengthPerFight);

    std::vector<uint32_t> monsters, boxes;
    QXPropelSceneTable::getInstance()->getEventList(task.sceneId, monsters, boxes);
    for (int walk = 0; walk < request.count; ++walk) {
        for (const uint32_t monster : monsters) {
            // No fight is run; each monster counts as beaten, and each is announced as a rescue
            // just as a walked fight is.
            grantVictoryOver(player, monster);
            player.announce(TaskDone{kRescueTask});
        }
        for (const uint32_t box : boxes) player.grantDrop(box);
        grantPassReward(player, task);
    }
    return player.reward(kRewardTaskPass, task.id);
}

/// Makes that task the next to rescue. The client follows by the passes that it is told of, which pay nothing.
void stageProgress(Player& player, Words& words) {
    // The bound is one past the last task, which stands for having passed them all.
    const uint32_t next = words.number(tasks().last()->id + 1);
    // Starts from the present progress, so a target at or below it changes nothing.
    for (uint32_t id = player.role().data().propelProgress; id < next; ++id) {
        markPassed(player, found(tasks().getData(id), ResultCode::NoSuchTask));
        player.push(Cmd::PropelPass, player.reward(kRewardTaskPass, id));
    }
}

const Feature campaign([](Routes& routes) {
    routes.request(Cmd::PropelTask, startTask);
    routes.request(Cmd::PropelEvent, takeStep);
    routes.request(Cmd::PropelClean, sweep);
    routes.word("progress", "TASK", stageProgress);
});

}  // namespace
}  // namespace server
