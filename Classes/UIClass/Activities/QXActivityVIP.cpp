/*
 * Shows the role's VIP level, the progress to the next one and a list of levels whose descriptions
 * can be read. onEnter draws the role's own level first, then builds the list and selects the
 * role's entry in it. m_levels maps list entries to level ids, and m_selected holds an entry, not
 * a level. The daily claim button depends on the level and a user flag, and is refreshed after a
 * claim and at the turn of the day.
 */
#include "QXActivityVIP.h"

#include <algorithm>

#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXLabelTTF.h"
#include "QXProgressBar.h"
#include "QXShopUI.h"
#include "QXVIPListCell.h"
#include "RoleTables.h"

REGISTER_CLASS(QXActivityVIP, "QXActivityVIP.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTextCurrentLevel = 189;
constexpr int kTextMissing = 190;
constexpr int kTextTopLevel = 191;
constexpr int kLevelPitch = 35;
/// The list shows this far, or one level beyond the role's own.
constexpr uint32_t kListedLevels = 7;

// Gives 0 for a level above 255 or without a row, which showOwnLevel reads as no further level.
uint32_t thresholdOf(uint32_t level) {
    const VipRecord* row = level <= UINT8_MAX ? QXVipConfigTable::getInstance()->getData(level) : nullptr;
    return row ? row->threshold : 0;
}

}  // namespace

void QXActivityVIP::bind(engine::Binder& layout) {
    layout.member("m_pCurrentVIP", m_pCurrentVIP);
    layout.member("m_pNeedDiamond", m_pNeedDiamond);
    layout.member("m_pProgress", m_pProgress);
    layout.member("m_pProgressNum", m_pProgressNum);
    layout.member("m_vipList", m_vipList);
    layout.member("m_pContent", m_pContent);
    layout.member("m_pGetButton", m_pGetButton);
    layout.member("m_pRechargeButton", m_pRechargeButton);
    layout.handler("onGet", &QXActivityVIP::onGet);
    layout.handler("onRecharge", &QXActivityVIP::onRecharge);
}

void QXActivityVIP::setForInfo() {
    m_forInfo = true;
    m_pGetButton->setVisible(false);
    m_pRechargeButton->setVisible(false);
}

void QXActivityVIP::onEnter() {
    m_dayTurn.Start(this, [this] { showGetButton(); });  // today's diamonds to claim
    showOwnLevel();
    listLevels();
    const uint32_t own = Player().getVipLevel();
    const auto place = std::ranges::find(m_levels, own);
    // If the table has no row for the role's level, nothing is selected and the list isn't
    // scrolled.
    if (place == m_levels.end()) return;
    const int entry = static_cast<int>(place - m_levels.begin());
    select(entry);
    m_vipList->ScrollToEntry(entry, false);
}

void QXActivityVIP::showOwnLevel() {
    showGetButton();
    const uint32_t level = Player().getVipLevel();
    m_pCurrentVIP->setText(Text2(kTextCurrentLevel, level));
    const uint32_t base = level == 0 ? 0 : thresholdOf(level);
    const uint32_t next = thresholdOf(level + 1);
    if (next == 0) {
        m_pNeedDiamond->setString(Text2(kTextTopLevel));
        m_pProgress->setProgress(100);
        m_pProgressNum->setVisible(false);
        return;
    }
    // A threshold that doesn't rise would make the span below 0 or wrap around, and the progress
    // divides by it.
    if (next <= base) return engine::logError("QXVipConfigTable: VIP %u needs no more than VIP %u", level + 1, level);
    const uint32_t span = next - base;
    // The inner min keeps the unsigned subtraction from wrapping when the recharge lies below the
    // level's base. With base 100, next 300 and a recharge of 150, have is 50 of 200, 150 are
    // missing and the bar stands at 25; a recharge of 400 is capped at 200.
    const uint32_t have = std::min(Player().getRecharge() - std::min(Player().getRecharge(), base), span);
    m_pNeedDiamond->setString(Text2(kTextMissing, span - have, level + 1));
    m_pProgress->setProgress(have * 100.0f / span);
    m_pProgressNum->setVisible(true);
    m_pProgressNum->setString(Utility::Format("%d/%d", have, span));
}

void QXActivityVIP::showGetButton() {
    m_pGetButton->setEnabled(Player().getVipLevel() != 0 && !Player().getUserFlag(kFlagDailyVipReward));
}

void QXActivityVIP::listLevels() {
    // Old entries mean nothing in the new list, and a leftover one would make select return early
    // without setting the description.
    m_selected.reset();
    m_levels.clear();
    // At level 3 the list goes up to 7; at level 9 it goes up to 10.
    const uint32_t highest = std::max(kListedLevels, Player().getVipLevel() + 1u);
    for (const VipRecord& row : QXVipConfigTable::getInstance()->rows())
        if (row.id <= highest) m_levels.push_back(row.id);
    m_vipList->Show(
        m_levels.size(), {.pitch = kLevelPitch, .opensAtTop = false},
        [this](int entry) {
            auto cell = QXVIPListCell::CreateCell(m_levels[entry]);
            // A cell built after the selection was made gets its mark here, as select can only
            // reach cells that exist.
            if (cell) cell->SetSelected(entry == m_selected);
            return cell;
        },
        [this](int entry) { select(entry); });
    // Where the month's purchases are closed, so is the day's wage.
    if (Logic().IsNetConfigOn("close_month_recharge")) m_pGetButton->setVisible(false);
}

void QXActivityVIP::select(int entry) {
    if (entry == m_selected) return;
    // The old entry may have no cell at the moment; then there is nothing to unmark.
    if (m_selected)
        if (QXTableCellView* cell = m_vipList->CellOfEntry(*m_selected)) cell->SetSelected(false);
    m_selected = entry;
    if (QXTableCellView* cell = m_vipList->CellOfEntry(entry)) cell->SetSelected(true);
    if (entry < 0 || entry >= static_cast<int>(m_levels.size())) return;
    if (const VipRecord* row = QXVipConfigTable::getInstance()->getData(m_levels[entry]))
        m_pContent->setString(row->description);
}

void QXActivityVIP::onGet() {
    // Nothing is claimed from the info dialog, nor while a turn of the day is due.
    if (m_forInfo || m_dayTurn.Due()) return;
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::VIPReward), this, [this](int result) {
        if (result == ResultCode::Success) showGetButton();
    });
}

void QXActivityVIP::onRecharge() {
    if (!m_forInfo) QXShopUI::showShop(SalePropTypeEnum::Recharge);
}
