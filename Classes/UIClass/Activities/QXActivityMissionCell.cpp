/*
 * Draws one task from the shared list of the day's tasks: its name, a progress bar, the count and
 * the points for finishing it. CreateCell loads the layout and fills it once through SetMission,
 * so later changes to the task need a new cell.
 */
#include "QXActivityMissionCell.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "OwnRole.h"
#include "QXLabelTTF.h"
#include "QXProgressBar.h"

REGISTER_CLASS(QXActivityMissionCell, "QXActivityMissionCell.ccbi");

using QXGame::Logic;

namespace {

constexpr engine::Color kLockedName{128, 128, 128};

}  // namespace

engine::Ref<QXActivityMissionCell> QXActivityMissionCell::CreateCell(int entry) {
    const auto cell = LoadLayout<QXActivityMissionCell>();
    if (cell) cell->SetMission(entry);
    return cell;
}

void QXActivityMissionCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pBody", m_pBody);
    layout.member("m_pName", m_pName);
    layout.member("m_pProgress", m_pProgress);
    layout.member("m_pProgressNum", m_pProgressNum);
    layout.member("m_pReward", m_pReward);
    layout.member("m_pSelect", m_pSelect);
}

void QXActivityMissionCell::SetMission(int entry) {
    const auto& tasks = Logic().activity().actness.tasks;
    // An entry outside the list hides only the body, not the cell itself.
    if (entry < 0 || entry >= static_cast<int>(tasks.size())) return m_pBody->setVisible(false);
    const QXGame::SActnessRecord& task = tasks[entry];
    m_pName->setString(task.name);
    m_pName->setColor(Player().getLevel() < task.minLevel ? kLockedName : engine::kWhite);
    // The bar takes a percentage: 2 done of 5 gives 40. A target of 0 is caught first to avoid
    // dividing by zero.
    m_pProgress->setProgress(task.target == 0 ? 0 : task.done * 100.0f / task.target);
    m_pProgressNum->setString(Utility::Format("%d/%d", task.done, task.target));
    // These are the points for the full target, not those earned so far: 5 times at 2 points each
    // shows +10.
    m_pReward->setString(Utility::Format("+%d", task.target * task.pointsEach));
}

void QXActivityMissionCell::SetSelected(bool selected) {
    m_pSelect->setVisible(selected);
}
