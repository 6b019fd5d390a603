/*
 * Lists a row for each record of the daily reward table, in the table's order.
 */
#include "QXActivityDayReward.h"

#include "ActivityTables.h"
#include "QXActivityDayRewardCell.h"

REGISTER_CLASS(QXActivityDayReward, "QXActivityDayReward.ccbi");

namespace {

constexpr int kRewardPitch = 60;

}  // namespace

void QXActivityDayReward::bind(engine::Binder& layout) {
    layout.member("m_rewardList", m_rewardList);
}

void QXActivityDayReward::onEnter() {
    std::vector<uint32_t> ids;
    for (const DailyRewardRecord& row : QXDailyRewardTable::getInstance()->rows()) ids.push_back(row.id);
    // Cells are made from the reward's id and not from its place in the list, so gaps between ids
    // do no harm.
    m_rewardList->Show(std::move(ids), {.pitch = kRewardPitch, .opensAtTop = false},
                       [](uint32_t id) { return QXActivityDayRewardCell::CreateCell(id); });
}
