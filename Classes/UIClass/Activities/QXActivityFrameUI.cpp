#include "QXActivityFrameUI.h"

#include <algorithm>
#include <utility>

#include "ActivityData.h"
#include "ActivityPages.h"
#include "ActivityTables.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXActivityCell.h"
#include "Role.h"

REGISTER_CLASS(QXActivityFrameUI, "QXActivityFrameUI.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTabPitch = 48;

/// These come last, and are listed whatever the server says of them.
bool IsStanding(uint32_t id) {
    return id == QXGame::kImpactStarActivity || id == QXGame::kNoticeActivity || id == QXGame::kForumActivity;
}

bool HasTab(const ActivityRecord& activity) {
    if (!activity.checkLevel(Role::getInstance()->getLevel())) return false;
    if (activity.id == QXGame::kForumActivity) return !Logic().IsNetConfigOn("close_bbs");
    return IsStanding(activity.id) || !Logic().activity().IsActivityOver(activity.id);
}

}  // namespace

void QXActivityFrameUI::ShowDialog(uint32_t activityId) {
    if (Logic().activity().IsActivityOver(activityId)) return;
    const auto centre = LoadLayout<QXActivityFrameUI>();
    if (!centre) return;
    centre->m_preselected = activityId;
    PushScene(engine::Scene::with(centre));
}

std::vector<uint32_t> QXActivityFrameUI::ListActivities() {
    std::vector<uint32_t> ids;
    for (const ActivityRecord& activity : QXActivityTable::getInstance()->rows())
        if (HasTab(activity)) ids.push_back(activity.id);
    std::ranges::stable_sort(ids, {}, IsStanding);
    return ids;
}

void QXActivityFrameUI::bind(engine::Binder& layout) {
    layout.member("m_pLayer", m_pLayer);
    layout.member("m_activityList", m_activityList);
    layout.handler("onClose", &QXActivityFrameUI::onClose);
}

void QXActivityFrameUI::onEnter() {
    requestStates();
}

void QXActivityFrameUI::requestStates() {
    const bool sent = AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::ActivityState), this, [this](int result) {
        // After a garbled list, the states that were known before still serve.
        if (result == ResultCode::Success || result == ResultCode::BodySizeMismatch) showTabs();
    });
    if (sent) Logic().activity().interactive = true;
}

void QXActivityFrameUI::showTabs() {
    m_activities = ListActivities();
    m_selected.reset();
    // A tab is marked as it is chosen; one that comes into view later is not. The first tab is on the bottom line.
    const auto makeTab = [this](int tab) { return QXActivityCell::CreateCell(m_activities[tab]); };
    m_activityList->Show(m_activities.size(), {.pitch = kTabPitch, .topDown = false}, makeTab,
                         [this](int tab) { select(tab); });

    const auto wanted = std::ranges::find(m_activities, m_preselected);
    if (wanted == m_activities.end()) return;
    m_preselected = QXGame::kNoActivity;
    const int tab = static_cast<int>(wanted - m_activities.begin());
    // Into view first, at the bottom edge as far as the strip allows, so that its cell is there to be marked.
    m_activityList->ScrollToEntry(tab, false);
    select(tab);
}

void QXActivityFrameUI::select(int tab) {
    if (tab == m_selected) return;
    if (m_selected) markTab(*m_selected, false);
    m_selected = tab;
    markTab(tab, true);

    m_pLayer->removeChildren();
    m_pLayer->add(CreateActivityPage(m_activities[tab]));
}

void QXActivityFrameUI::markTab(int tab, bool selected) {
    if (QXTableCellView* cell = m_activityList->CellOfEntry(tab)) cell->SetSelected(selected);
}

void QXActivityFrameUI::onClose() {
    if (!std::exchange(m_closing, true)) engine::director().popScene();
}
