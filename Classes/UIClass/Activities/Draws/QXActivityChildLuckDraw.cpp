/*
 * Runs a lucky draw whose prize is known before the light starts, and trades collected pieces for
 * child cards. The server's data lies in the activity's shared record; its change counter, polled
 * ten times a second, tells the page when to redraw. A press on go only sends the light off: the
 * draw itself is requested in _endDelay, when the light has stopped. m_waiting and the running
 * light lock the button meanwhile, and a new day that falls into that time is remembered in
 * m_askAgain and served afterwards.
 */
#include "QXActivityChildLuckDraw.h"

#include "ActivityData.h"
#include "CardTables.h"
#include "DayTurn.h"
#include "DrawGate.h"
#include "GameLogicInfo.h"
#include "NetWheels.h"
#include "NetWorker.h"
#include "QXActivityLuckCell.h"
#include "QXDialogManager.h"
#include "QXLabelTTF.h"
#include "Role.h"

REGISTER_CLASS(QXActivityChildLuckDraw, "QXActivityChildLuckDraw.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTextPiecesMissing = 44, kTextPiecesComplete = 45, kTextClosed = 46;
constexpr int kTagExchange = 324, kTagShowChild = 325;
constexpr int kLuckPitch = 20, kChildPitch = 60;

// A reference, so what the page writes, such as lastFreeDraw and chosenExchange, lands in the
// shared record and not in a copy.
QXGame::SChildLuckDrawData& Draw() {
    return Logic().activity().childLuck;
}

// A piece that the role does not hold has no stack and counts as 0.
int PiecesOwned(uint32_t piece) {
    const Item* stack = Role::getInstance()->inventory().getSCard(piece);
    return stack ? static_cast<int>(stack->getNum()) : 0;
}

std::string NameOf(uint32_t card) {
    const CardRecord* row = QXCardTable::getInstance()->getData(card);
    return row ? row->name : std::string();
}

}  // namespace

void QXActivityChildLuckDraw::ShowDialog() {
    if (const auto page = CreateLayer()) PushScene(engine::Scene::with(page));
}

void QXActivityChildLuckDraw::bind(engine::Binder& layout) {
    m_gate.bind(layout);
    layout.member("m_pLightIndex", m_run.light);
    layout.member("m_pLuckList", m_pLuckList);
    layout.member("m_pLastTime", m_pLastTime);
    layout.member("m_ChildList", m_ChildList);
    layout.handler("onGo", &QXActivityChildLuckDraw::onGo);
    layout.handler("onClose", &QXActivityChildLuckDraw::onClose);
}

void QXActivityChildLuckDraw::onLoaded() {
    m_run.TakeSlots(this, this);
    m_run.Park();
}

void QXActivityChildLuckDraw::onEnter() {
    // Locks the go button until the first answer, since the prizes and the winning slot on record
    // may be stale.
    m_waiting = true;
    // Noted before the request goes out, so that the change its answer makes is seen as new.
    m_seenChanges = Draw().changeCounter;
    NextFrame(m_pLuckList, [this] { DelayRequest(); });
    Logic().activity().UpdateActvityStateTime();
    m_secondsLeft = static_cast<int>(Logic().activity().GetActvityStateTime(QXGame::kChildLuckActivity));
    _showTime();
    every("time", 1, [this](float) { _UpdateTime(); });
    every("follow", 0.1f, [this](float) { _followState(); });
    // The server renews the free draws at midnight and tells of them only in the wheel's own answer, so a page that is
    // open asks for them again.
    m_dayTurn.Start(this, [this] {
        if (m_run.running() || m_waiting)
            m_askAgain = true;
        else
            DelayRequest();
    });
}

void QXActivityChildLuckDraw::onExit() {
    // A draw that was never asked for must not pass for the last free one later.
    if (m_run.running()) Draw().lastFreeDraw = false;
    stopEverything();
    NetWorker::SendSingleRequestCMD(Cmd::TurnTableLeave);
}

void QXActivityChildLuckDraw::onClose() {
    engine::director().popScene();
}

void QXActivityChildLuckDraw::DelayRequest() {
    // This request serves the reminder as well, so it is cleared here and one new day does not ask
    // twice.
    m_askAgain = false;
    if (AwaitReply(NetWheels::RequestChildLuck({kWheelEnter, 0, 0}), this, [this](int result) {
            if (result == ResultCode::NotEnoughDiamonds) OfferRecharge();
            // Cleared before _askAgainIfDue, which does nothing while a wait is on.
            m_waiting = false;
            if (result == ResultCode::Success) _followState();
            _askAgainIfDue();
        }))
        m_waiting = true;
}

// Called wherever a wait or a run ends, as the new day's request may have been put off until then.
// It holds back while either is still going on.
void QXActivityChildLuckDraw::_askAgainIfDue() {
    if (m_askAgain && !m_waiting && !m_run.running()) DelayRequest();
}

void QXActivityChildLuckDraw::_showTime() {
    m_pLastTime->setString(m_over ? Text(kTextClosed) : Role::getTimeStr(static_cast<uint32_t>(m_secondsLeft), true));
}

void QXActivityChildLuckDraw::_UpdateTime() {
    m_secondsLeft = std::max(m_secondsLeft - 1, 0);
    // From here on go does nothing, and a tap on a child only shows its card.
    m_over = m_secondsLeft == 0;
    _showTime();
    if (m_over) cancel("time");
}

void QXActivityChildLuckDraw::_followState() {
    // Both the timer and the reply handlers come here. Whichever is first after a change does the
    // work, and the other finds the counter already noted and leaves.
    if (Draw().changeCounter == m_seenChanges) return;
    m_seenChanges = Draw().changeCounter;
    m_waiting = false;
    // The flag tells a draw's answer from a fresh list. After a draw only the counts of the drawn
    // card are read again; otherwise the needs and counts of all listed exchanges are. Taking it
    // clears it, so the next change is not mistaken for a draw.
    const bool drawn = std::exchange(m_drawOut, false);
    if (drawn) return _UpdateHavenum(m_lastDrawn);
    const auto& exchanges = Draw().exchanges;
    // The two arrays hold 256 entries. Exchanges beyond that are neither counted here nor listed
    // by _loadDatas, so a listed entry has a valid index into both.
    for (size_t i = 0; i < exchanges.size() && i < kMostExchanges; ++i) {
        m_needed[i] = exchanges[i].pieces_needed;
        m_owned[i] = PiecesOwned(exchanges[i].piece_id);
    }
    _loadDatas();
    _updateInfos();
}

// Serves a draw and a finished exchange alike. Several exchanges may use the same piece, so the
// loop does not stop at the first match; a prize that is no piece changes no count, but the page
// is still redrawn.
void QXActivityChildLuckDraw::_UpdateHavenum(uint32_t card) {
    const auto& exchanges = Draw().exchanges;
    for (size_t i = 0; i < exchanges.size() && i < kMostExchanges; ++i)
        if (exchanges[i].piece_id == card) m_owned[i] = PiecesOwned(card);
    _loadDatas();
    _updateInfos();
}

void QXActivityChildLuckDraw::_loadDatas() {
    const std::vector<std::string> lines = Draw().broadcasts;
    // The lines start at the list's left edge, which is wider here than on the turn table.
    const float width = m_pLuckList->size().width;
    // The oldest on top, and the newest on the bottom line, which a full list shows.
    m_pLuckList->Show(lines, {.pitch = kLuckPitch, .opensAtTop = false}, [width](const std::string& line) {
        const auto cell = QXActivityLuckCell::CreateCell(line);
        if (cell) cell->setSize({width, static_cast<float>(kLuckPitch)});
        return cell;
    });

    const size_t count = std::min(Draw().exchanges.size(), kMostExchanges);
    m_ChildList->Show(
        count, {.pitch = kChildPitch, .topDown = false},
        [this](int entry) {
            const auto card = QXMicroCardUI::CreateCard(Draw().exchanges[entry].child_id);
            if (!card) return engine::Ref<QXTableCellView>();
            card->SetClickable(false);
            // The corner shows the counts kept in the arrays, so they must be up to date before
            // _loadDatas is called.
            card->SetShowCorner(true, m_needed[entry], m_owned[entry]);
            const auto cell = engine::make<QXTableCellView>();
            cell->setSize(card->size());
            card->setPosition({card->size().width / 2, card->size().height / 2});
            cell->add(card);
            return cell;
        },
        [this](int entry) { _onChild(entry); });
}

void QXActivityChildLuckDraw::_updateInfos() {
    const bool free = Draw().freeDraws > 0;
    m_gate.Show(free, free ? std::to_string(Draw().freeDraws) : std::to_string(Draw().price) + "钻");
    m_run.ShowCards(Draw().prizes);
    // Hides the light again after a run, on the slot where it stopped.
    m_run.Park();
}

void QXActivityChildLuckDraw::onGo() {
    if (m_run.running() || m_waiting || m_dayTurn.Due() || m_over) return;
    const bool free = Draw().freeDraws > 0;
    if (!m_gate.MayStart(free)) return;
    // Set only when this press uses up the last free draw, that is with exactly 1 left. Each way
    // out on which nothing is drawn sets it back to false.
    if (free) Draw().lastFreeDraw = Draw().freeDraws == 1;
    // The winning slot came with an earlier answer, so the light can start at once without asking
    // the server.
    m_run._beginRunning(this, static_cast<int>(Draw().winningIndex), [this] { _endDelay(); });
}

void QXActivityChildLuckDraw::_endDelay() {
    // Midnight passed during the run, so no draw is requested. The page goes back to rest and then
    // asks for the new day's draws if that is due.
    if (!m_gate.SameDayAsPress()) {
        Draw().lastFreeDraw = false;
        _updateInfos();
        return _askAgainIfDue();
    }
    const auto& prizes = Draw().prizes;
    // Remembered now, because the answer may replace the prizes and the winning slot. An index
    // past the end of the prizes gives 0.
    m_lastDrawn = Draw().winningIndex < prizes.size() ? prizes[Draw().winningIndex] : 0;
    m_drawOut = AwaitReply(NetWheels::RequestChildLuck({kWheelDraw, 0, m_lastDrawn}), this,
                           [this](int result) { _afterDraw(result); });
    // Waits only if the request went out; otherwise the button is free again at once.
    m_waiting = m_drawOut;
    if (!m_drawOut) Draw().lastFreeDraw = false;
}

void QXActivityChildLuckDraw::_afterDraw(int result) {
    if (result == ResultCode::NotEnoughDiamonds) OfferRecharge();
    m_waiting = false;
    if (result == ResultCode::Success) {
        // Must find m_drawOut still set if the timer has not yet handled the change, so the flag
        // is cleared by hand only on the failure path below.
        _followState();
        return _askAgainIfDue();
    }
    // Refused, or garbled: nothing was drawn, so the flag must not excuse a later paid draw.
    m_drawOut = false;
    Draw().lastFreeDraw = false;
    _askAgainIfDue();
}

void QXActivityChildLuckDraw::_onChild(int entry) {
    const auto& exchanges = Draw().exchanges;
    if (entry < 0 || static_cast<size_t>(entry) >= exchanges.size()) return;
    const lucky_child_info& exchange = exchanges[entry];
    if (m_over) {
        if (const auto card = QXMicroCardUI::CreateCard(exchange.child_id)) card->ShowInfoDialog();
        return;
    }
    // The dialog hands back only yes or no and a tag, so the chosen entry is left here for
    // onYesNoChoose.
    Draw().chosenExchange = static_cast<uint32_t>(entry);
    const std::string piece = NameOf(exchange.piece_id), child = NameOf(exchange.child_id);
    const int needed = m_needed[entry], owned = m_owned[entry];
    if (owned >= needed)
        QXYesNoDialog::ShowDialog(this, kTagExchange, Text(kTextPiecesComplete, needed, piece, child));
    else
        QXYesNoDialog::ShowDialog(this, kTagShowChild,
                                  Text(kTextPiecesMissing, owned, piece, needed - owned, piece, needed, piece));
}

void QXActivityChildLuckDraw::onYesNoChoose(bool yes, int tag) {
    const auto& exchanges = Draw().exchanges;
    // The index is tested again, as the list may have changed while the dialog was open.
    if (!yes || Draw().chosenExchange >= exchanges.size()) return;
    // Copied, because the reply handler still needs it later, when a reference into the list might
    // no longer hold.
    const lucky_child_info exchange = exchanges[Draw().chosenExchange];
    if (tag == kTagShowChild) {
        QXDialogManager::GetSingletion().ShowCardDialog(exchange.child_id);
        return;
    }
    if (tag != kTagExchange) return;
    if (AwaitReply(NetWheels::RequestexChangeChild(exchange), this, [this, exchange](int result) {
            m_waiting = false;
            // Counts the traded pieces again at once, without waiting for the change counter to
            // move.
            if (result == ResultCode::Success) _UpdateHavenum(exchange.piece_id);
            _askAgainIfDue();
        }))
        m_waiting = true;
}

void QXActivityChildLuckDraw::OnCardClicked(engine::Node* widget, ECardUIType kind) {
    // What a prize is shows only while the light rests.
    if (!m_run.running()) CardInfoOnTap::OnCardClicked(widget, kind);
}
