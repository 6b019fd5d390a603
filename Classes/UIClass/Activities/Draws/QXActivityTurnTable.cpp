/*
 * Draws the page from the shared wheel state and redraws it when that state's counter moves,
 * whether a reply or the timer notices it first. A press goes from onGo through the light's run to
 * _endDelay, which sends the request, and _afterReply ends the wait. m_waiting is set on entry and
 * with each request sent, so that no run starts on prizes that an answer is about to replace.
 */
#include "QXActivityTurnTable.h"

#include "ActivityData.h"
#include "DayTurn.h"
#include "DrawGate.h"
#include "GameLogicInfo.h"
#include "NetWheels.h"
#include "NetWorker.h"
#include "QXActivityDayCell.h"
#include "QXActivityLuckCell.h"
#include "QXCommonConfigTable.h"
#include "QXLabelTTF.h"
#include "Role.h"

REGISTER_CLASS(QXActivityTurnTable, "QXActivityTurnTable.ccbi");

using QXGame::Logic;

namespace {

constexpr int kDayPitch = 35, kLuckPitch = 20;
constexpr int kFestivalDays = 7;
constexpr float kFollowSeconds = 0.1f;

QXGame::STurnTableData& Wheel() {
    return Logic().activity().turnTable;
}

// The comparison keeps the unsigned subtraction from wrapping: 3 allowed and 1 used leaves 2,
// while 1 allowed and 2 used leaves 0.
uint32_t FreeDrawsLeft() {
    const role_base_info& record = Role::getInstance()->record();
    return record.free_lottery_used < record.free_lottery_allowed
               ? record.free_lottery_allowed - record.free_lottery_used
               : 0;
}

uint32_t DrawPrice() {
    return QXCommonConfigTable::getInstance()->getDValue(Setting::LotteryPrice);
}

}  // namespace

void QXActivityTurnTable::bind(engine::Binder& layout) {
    m_gate.bind(layout);
    layout.member("m_pLightIndex", m_run.light);
    layout.member("m_pDayList", m_pDayList);
    layout.member("m_pLuckList", m_pLuckList);
    layout.member("m_pRuleTip", m_pRuleTip);
    layout.handler("onGo", &QXActivityTurnTable::onGo);
}

void QXActivityTurnTable::onLoaded() {
    m_run.TakeSlots(this, this);
    m_run.Park();
}

void QXActivityTurnTable::onEnter() {
    _loadDatas();
    // Set before the request goes out, as DelayRequest runs only in the next frame and a press
    // could come in between.
    m_waiting = true;
    m_seenChanges = Wheel().changeCounter;
    NextFrame(m_pDayList, [this] { DelayRequest(); });
    every("follow", kFollowSeconds, [this](float) { _followState(); });
    // The new day's free draws, and its place among the festival's days. A run under way redraws when it ends.
    m_dayTurn.Start(this, [this] {
        if (m_run.running()) return;
        _loadDatas();
        _updateInfos();
    });

    const std::string tip = Logic().activity().festival.GetFestivalLottoryTip();
    m_pRuleTip->setVisible(!tip.empty());
    m_pRuleTip->setString(tip);
}

void QXActivityTurnTable::onExit() {
    stopEverything();
    NetWorker::SendSingleRequestCMD(Cmd::TurnTableLeave);
}

void QXActivityTurnTable::DelayRequest() {
    // An entry that cannot be sent leaves the page as it is until it is opened again.
    if (AwaitReply(NetWheels::RequestTurnTable({kWheelEnter, 0}), this, [this](int result) { _afterReply(result); }))
        m_waiting = true;
}

void QXActivityTurnTable::_loadDatas() {
    const uint32_t allowed = Role::getInstance()->record().free_lottery_allowed;
    m_pDayList->Show(kFestivalDays, {.pitch = kDayPitch, .opensAtTop = false}, [allowed](int fromTop) {
        const auto cell = QXActivityDayCell::CreateCell(fromTop + 1);
        // The number of free draws allowed doubles as the day of the festival: with 3 allowed, day
        // 3 is the one marked.
        if (cell) cell->SetSelected(static_cast<uint32_t>(fromTop + 1) == allowed);
        return cell;
    });
    // Today's day on the bottom edge. Line 7 - n holds day n, and day 7 is on line 0, already there.
    m_pDayList->ScrollTo(kFestivalDays - static_cast<int>(allowed), false);

    // The oldest on top, and the newest on the bottom line, which a full list shows.
    const std::vector<std::string> lines = Wheel().broadcasts;
    m_pLuckList->Show(lines, {.pitch = kLuckPitch, .opensAtTop = false},
                      [](const std::string& line) { return QXActivityLuckCell::CreateCell(line); });
}

void QXActivityTurnTable::_updateInfos() {
    const bool free = FreeDrawsLeft() > 0;
    m_gate.Show(free, std::to_string(free ? FreeDrawsLeft() : DrawPrice()));
    m_run.ShowCards(Wheel().prizes);
    m_run.Park();
}

void QXActivityTurnTable::_followState() {
    if (Wheel().changeCounter == m_seenChanges) return;
    m_seenChanges = Wheel().changeCounter;
    m_waiting = false;
    _loadDatas();
    _updateInfos();
}

// The wait ends on failure too, so that the player can try again. After a success _followState
// does nothing if the timer has already drawn the new state.
void QXActivityTurnTable::_afterReply(int result) {
    if (result == ResultCode::NotEnoughDiamonds) OfferRecharge();
    m_waiting = false;
    if (result == ResultCode::Success) _followState();
}

void QXActivityTurnTable::onGo() {
    if (m_run.running() || m_waiting || m_dayTurn.Due()) return;
    if (!m_gate.MayStart(FreeDrawsLeft() > 0)) return;
    // The light's goal is fixed at the press, from the index that the latest state holds.
    m_run._beginRunning(this, static_cast<int>(Wheel().winningIndex), [this] { _endDelay(); });
}

// If the day changed during the run, the day-turn handler skipped its redraw because the light was
// running. It is made up for here, and no draw is asked for.
void QXActivityTurnTable::_endDelay() {
    if (!m_gate.SameDayAsPress()) {
        _loadDatas();
        _updateInfos();
        return;
    }
    const std::vector<uint32_t>& prizes = Wheel().prizes;
    // An index past the end of the list sends card 0 instead of reading beyond it.
    const uint32_t card = Wheel().winningIndex < prizes.size() ? prizes[Wheel().winningIndex] : 0;
    if (AwaitReply(NetWheels::RequestTurnTable({kWheelDraw, card}), this, [this](int result) { _afterReply(result); }))
        m_waiting = true;
}

void QXActivityTurnTable::OnCardClicked(engine::Node* widget, ECardUIType kind) {
    // What a prize is shows only while the light rests.
    if (!m_run.running()) CardInfoOnTap::OnCardClicked(widget, kind);
}
