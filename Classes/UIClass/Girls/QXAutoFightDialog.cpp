/*
 * Repeats gift fights through the owning QXGrabGiftUI. _startFight picks the next holder who is
 * not beaten and asks the owner for the fight; onFightEnd logs the outcome and either lets the
 * cycle go on or stops it. Once the list is used up the owner is asked for new holders, and
 * onRefreshEnd starts again from the first place. m_bWaiting marks a request whose answer is due,
 * m_iNext the next place to try. The gift and the wanted number are read once, on entering.
 */
#include "QXAutoFightDialog.h"

#include "AutoFightLog.h"
#include "CardTables.h"
#include "GameLogicInfo.h"
#include "GrabGiftPlayerData.h"
#include "Markup.h"
#include "OwnRole.h"
#include "PlayerInfoManager.h"
#include "QXGrabGiftUI.h"
#include "QXOneValuePannel.h"
#include "Toolkit.h"

REGISTER_CLASS(QXAutoFightDialog, "QXAutoFightDialog.ccbi");

using QXGame::Logic;

namespace {

constexpr int kSearchTick = 1, kFightTick = 3;
constexpr engine::Color kShort{255, 50, 50}, kEnough{50, 255, 50};

enum LogText {
    kLogStart = 463,
    kLogEnd = 464,
    kLogGrabFrom = 465,
    kLogRefreshing = 466,
    kLogSearching = 467,
    kLogFailed = 468,
    kLogGrabbed = 469,
    kLogExtra = 470,
    kLogEnough = 471,
    kLogStopped = 472,
};

QXGame::GrabGiftPlayerData& grab() {
    return Logic().grabGift();
}

QXGame::AutoFightState& grabState() {
    return grab();
}

}  // namespace

QXAutoFightDialog::QXAutoFightDialog()
    : AutoFightCycle({.state = grabState,
                      .searchTick = kSearchTick,
                      .fightTick = kFightTick,
                      .searchingText = kLogSearching,
                      .startText = kLogStart}) {}

QXAutoFightDialog* QXAutoFightDialog::ShowDialog(QXGrabGiftUI* owner) {
    auto dialog = LoadLayout<QXAutoFightDialog>();
    if (!dialog) return nullptr;
    dialog->m_owner = owner;
    return AddToScene(dialog);
}

void QXAutoFightDialog::bind(engine::Binder& layout) {
    AutoFightCycle::bind(layout);
    layout.member("m_pGiftName", m_pGiftName);
    layout.member("m_pGiftNum", m_pGiftNum);
}

void QXAutoFightDialog::onEnter() {
    AutoFightCycle::onEnter();
    _initUIs();
}

void QXAutoFightDialog::_initUIs() {
    m_pEnergyPannel->SetType(EOneValuePannelType::Energy);
    m_pEnergyPannel->FollowRole();
    m_gift = grab().currentGift;
    // A gift that is not among the wanted ones keeps 0, which any number owned satisfies; with
    // m_bCheck set the run then ends after one fight.
    m_wanted = 0;
    for (const card_num_info& want : grab().wantedGifts)
        if (want.template_id == m_gift) m_wanted = static_cast<int>(want.count);
    const CardRecord* card = QXCardTable::getInstance()->getData(m_gift);
    m_pGiftName->setText(card ? card->name + ":" : "");
    showCount();
}

int QXAutoFightDialog::owned() const {
    return static_cast<int>(Player().getLeftSCardNum(m_gift));
}

void QXAutoFightDialog::showCount() {
    if (!QXCardTable::getInstance()->getData(m_gift)) return m_pGiftNum->setText("");
    m_pGiftNum->setText(Utility::Format("%d/%d", owned(), m_wanted));
    m_pGiftNum->setColor(owned() < m_wanted ? kShort : kEnough);
}

void QXAutoFightDialog::onEnergyChange() {
    m_pEnergyPannel->SetValue(static_cast<int>(Player().getEnergy()));
}

void QXAutoFightDialog::onRunStarts() {
    onEnergyChange();
    m_iNext = 0;
}

void QXAutoFightDialog::_startFight() {
    QXGrabGiftUI* owner = m_owner.get();
    if (!owner) return stop(kLogStopped);
    // Without a list for the gift the count is 0, so the loop is passed over and new holders are
    // asked for.
    const QXGame::SGiftPlayerInfo* set = grab().GetOpponentInfoForGift(grab().currentGift);
    const int count = set ? static_cast<int>(set->players.size()) : 0;
    for (; m_iNext < QXGrabGiftUI::kPlaces && m_iNext < count; ++m_iNext) {
        const QXGame::SPlayerInfo* player = set->players[m_iNext];
        if (!player || set->GetPlayerState(m_iNext) == QXGame::kGiftPlayerBeaten) continue;
        log(Text2(kLogGrabFrom, Utility::EscapeMarkup(player->brief.name.view())));
        // The index moves on before the answer comes, so a holder is not tried twice: if place 0
        // is beaten and place 1 is free, 1 is fought and m_iNext becomes 2.
        m_bWaiting = owner->_requestFightWithIndex(m_iNext++);
        if (!m_bWaiting) stop(kLogStopped);
        return;
    }
    log(Text2(kLogRefreshing));
    m_bWaiting = owner->onReflash();
    if (!m_bWaiting) stop(kLogStopped);
}

void QXAutoFightDialog::onRefreshEnd() {
    m_bWaiting = false;
    m_iTick = m_iNext = 0;
}

void QXAutoFightDialog::onFightEnd(bool won, int code) {
    // An answer that no request waits for is dropped, so a fight is not logged twice.
    if (!std::exchange(m_bWaiting, false)) return;
    // Taking the card sets it back to 0, so the next fight doesn't log it again.
    if (const uint32_t extra = std::exchange(grab().extraRewardCard, 0); extra != 0) log(CardLogLine(kLogExtra, extra));
    log(won ? CardLogLine(kLogGrabbed, m_gift) : Text2(kLogFailed));
    showCount();
    onEnergyChange();

    const bool enough = owned() >= m_wanted;
    // Goes on if nobody asked to stop, the request succeeded, and the goal is either not checked
    // or not reached. With m_bCheck set and 3 wanted, the third gift ends the run.
    if (!m_bStop && code == ResultCode::Success && (!m_bCheck || !enough)) {
        m_iTick = 0;
        return;
    }
    // The goal is looked at first, so reaching it is logged as such even if the player stopped the
    // run too.
    if (m_bCheck && enough)
        stop(kLogEnough);
    else
        stop(code != ResultCode::Success ? kLogStopped : kLogEnd);
}

void QXAutoFightDialog::onClosed() {
    if (QXGrabGiftUI* owner = m_owner.get()) owner->onAutoFightClose();
}
