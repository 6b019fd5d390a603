/*
 * Lists the guide missions in reverse order, on entering and again after each claim.
 */
#include "QXActivityGuidMission.h"

#include "GameLogicInfo.h"
#include "GuidMissionData.h"
#include "QXActivityGuidMissionCell.h"

REGISTER_CLASS(QXActivityGuidMission, "QXActivityGuidMission.ccbi");

using QXGame::Logic;

namespace {

constexpr int kMissionPitch = 52;

}  // namespace

void QXActivityGuidMission::bind(engine::Binder& layout) {
    layout.member("m_missionList", m_missionList);
}

void QXActivityGuidMission::onEnter() {
    // The callback stays in the shared mission data, so whileAlive keeps it from reaching a layer
    // that is gone.
    Logic().guideMissions().onClaimed = engine::whileAlive(this, [this] { LoadData(); });
    LoadData();
}

void QXActivityGuidMission::LoadData() {
    Logic().guideMissions().RecheckData();
    const int count = static_cast<int>(Logic().guideMissions().missions.size());
    // Of five missions, row 0 shows index 4 and row 4 shows index 0.
    m_missionList->Show(count, {.pitch = kMissionPitch},
                        [count](int fromTop) { return QXActivityGuidMissionCell::CreateCell(count - 1 - fromTop); });
}
