/*
 * Asks the server for the day's tasks, then rebuilds both lists and the points label from the
 * shared activeness data. Entering the scene and the turn of the day both lead through
 * requestTasks to showTasks, which preselects a task that is still to be done. Taps move the
 * choice through select, and onGo reads it to open the task's screen.
 */
#include "QXActivityDayMission.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXActivityMissionCell.h"
#include "QXActivityMissionRewardCell.h"
#include "QXLabelTTF.h"
#include "QXMainUILayer.h"

REGISTER_CLASS(QXActivityDayMission, "QXActivityDayMission.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTaskPitch = 27;
constexpr int kTierPitch = 60;

// Shared by all instances: ShowDialog pushes through it, onExit leaves it and CleanSceneRef resets
// it.
OpenCounter openCounter;

engine::Ref<engine::Scene> scene() {
    return LoadScene<QXActivityDayMission>();
}

}  // namespace

bool QXActivityDayMission::ShowDialog() {
    return openCounter.PushOnce(&scene);
}

void QXActivityDayMission::CleanSceneRef() {
    openCounter.Reset();
}

void QXActivityDayMission::bind(engine::Binder& layout) {
    layout.member("m_pMissionList", m_pMissionList);
    layout.member("m_pRewardList", m_pRewardList);
    layout.member("m_pProgressNum", m_pProgressNum);
    layout.handler("onGo", &QXActivityDayMission::onGo);
    layout.handler("onClose", &QXActivityDayMission::onClose);
}

void QXActivityDayMission::onEnter() {
    // Also on the way back from a task's screen, whose work may have added points.
    m_pMissionList->stopActions();
    NextFrame(m_pMissionList, [this] { requestTasks(); });
    // The server forgets the day's tasks and claims at midnight, and tells of them only in the list.
    m_dayTurn.Start(this, [this] { requestTasks(); });
}

void QXActivityDayMission::onExit() {
    openCounter.Leave();
}

void QXActivityDayMission::requestTasks() {
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::ActnessList), this, [this](int result) {
        // A garbled list leaves the one known before, which still serves.
        if (result == ResultCode::Success || result == ResultCode::BodySizeMismatch) showTasks();
    });
}

void QXActivityDayMission::showTasks() {
    const QXGame::SActnessData& actness = Logic().activity().actness;
    // Entries are positions in the list, so a choice made in the former list could now point at
    // another task.
    m_selected.reset();
    m_pMissionList->Show(
        actness.tasks.size(), {.pitch = kTaskPitch, .opensAtTop = false},
        [this](int entry) {
            auto cell = QXActivityMissionCell::CreateCell(entry);
            // Marks a chosen task again when its cell is made anew. While nothing is chosen, the
            // comparison is false for each entry.
            if (cell) cell->SetSelected(entry == m_selected);
            return cell;
        },
        [this](int entry) { select(entry); });
    m_pProgressNum->setString(Utility::Format("%d/100", actness.points));

    // The first task short of its target: with 3 of 3, 1 of 5 and 0 of 2 done it is entry 1. If
    // all are done, nothing is chosen and onGo does nothing until a tap.
    const auto unfinished =
        std::ranges::find_if(actness.tasks, [](const auto& task) { return task.done < task.target; });
    if (unfinished != actness.tasks.end()) {
        const int entry = static_cast<int>(unfinished - actness.tasks.begin());
        // The cell may not be in view yet. Then select only records the entry, and the cell maker
        // above marks it when scrolling brings it in.
        select(entry);
        m_pMissionList->ScrollToEntry(entry, false);
    }

    // Reward cells are numbered from 1, list entries from 0.
    m_pRewardList->Show(actness.rewardStates.size(), {.pitch = kTierPitch, .opensAtTop = false},
                        [](int entry) { return QXActivityMissionRewardCell::CreateCell(entry + 1); });
}

void QXActivityDayMission::select(int entry) {
    if (entry == m_selected) return;
    if (m_selected)
        if (QXTableCellView* cell = m_pMissionList->CellOfEntry(*m_selected)) cell->SetSelected(false);
    m_selected = entry;
    if (QXTableCellView* cell = m_pMissionList->CellOfEntry(entry)) cell->SetSelected(true);
}

void QXActivityDayMission::onGo() {
    const auto& tasks = Logic().activity().actness.tasks;
    // The tasks are read afresh here, so the entry is checked against their present number.
    if (!m_selected || *m_selected >= static_cast<int>(tasks.size())) return;
    QXMainUILayer::GoMission(static_cast<SkipFunctionTypeEnum>(tasks[*m_selected].taskId));
}

void QXActivityDayMission::onClose() {
    // The reply is not awaited; the scene closes at once.
    NetWorker::SendSingleRequestCMD(Cmd::ActnessLeave);
    engine::director().popScene();
}
