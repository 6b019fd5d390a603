/*
 * Fills the daily reward dialog from the shared arena data and keeps its clock running. Entering
 * loads the whole view and starts a one-second timer that is cancelled on exit. The view has two
 * modes: without a place from the last settlement, or once its reward is claimed, the order label
 * counts down to the next settlement; otherwise it shows that place. A successful claim loads the
 * view again, which moves it from the second mode to the first.
 */
#include "QXRankReward.h"

#include "Countdown.h"
#include "GameLogicInfo.h"
#include "NetArena.h"
#include "QXCommonConfigTable.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "QXRankData.h"
#include "QXRankRewardCell.h"
#include "RewardCards.h"
#include "RewardTables.h"
#include "Role.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRankReward, "QXRankReward.ccbi");

using namespace QXGame;

namespace {

constexpr int kTextSettlementNote = 198;
constexpr int kTextLastPlace = 289;
constexpr int kTextNextSettlement = 290;
constexpr const char* kTimer = "countdown";
constexpr int kBandPitch = 60;
constexpr int kSecondsADay = 24 * 60 * 60;

QXRankData& Arena() {
    return Logic().rank();
}

}  // namespace

void QXRankReward::ShowDialog() {
    AddToScene(LoadLayout<QXRankReward>());
}

int QXRankReward::SecondsToSettlement(int secondOfDay, int hour) {
    // With hour 21 the settlement is at second 75600. At 72000 there are 3600 seconds left; at
    // 79200 the difference is -3600, and a day of 86400 more makes it 82800.
    const int settlement = hour * 3600;
    return settlement > secondOfDay ? settlement - secondOfDay : settlement - secondOfDay + kSecondsADay;
}

const RankRewardRecord* QXRankReward::BandOf(uint16_t place) {
    return QXRankRewardTable::getInstance()->tierOf(place);
}

void QXRankReward::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pRewardList", m_pRewardList);
    layout.member("m_pTip", m_pTip);
    layout.member("m_pOrder", m_pOrder);
    layout.member("m_pTipType", m_pTipType);
    layout.member("m_pRewardButton", m_pRewardButton);
    layout.member("m_pRewardFlag", m_pRewardFlag);
    layout.member("m_pRewardName", m_pRewardName);
    layout.member("m_pReward1", m_pReward1);
    layout.member("m_pReward2", m_pReward2);
    layout.handler("onClose", &QXRankReward::onClose);
    layout.handler("onReward", &QXRankReward::onReward);
}

void QXRankReward::onLoaded() {
    m_pReward1->SetDelegate(this);
    m_pReward2->SetDelegate(this);
}

void QXRankReward::onEnter() {
    ModalDialog::onEnter();
    _reloadData();
    every(kTimer, 1, [this](float) { _onTimeUp(); });
}

void QXRankReward::onExit() {
    cancel(kTimer);
}

void QXRankReward::onClose() {
    popOut();
}

bool QXRankReward::showsCountdown() const {
    return Arena().rewardPlace == 0 || Arena().rewardClaimed;
}

void QXRankReward::_reloadData() {
    // The table's keys, highest first, stand bottom up: the first band is the top line, and the list is not scrolled.
    std::vector<uint8_t> keys(Arena().rewardSteps.begin(), Arena().rewardSteps.end());
    m_pRewardList->Show(std::move(keys), {.pitch = kBandPitch, .topDown = false},
                        [](uint8_t key) { return QXRankRewardCell::CreateCell(key); });

    const int hour = QXCommonConfigTable::getInstance()->getDValue(Setting::RankRewardHour);
    m_pTip->setString(Text2(kTextSettlementNote, hour));
    if (showsCountdown()) {
        m_pTipType->setText(Text2(kTextNextSettlement));
        m_countdown = SecondsToSettlement(static_cast<int>(LocalTimeOfDay(LocalNow())), hour);
        m_pOrder->setText(Role::getTimeStr(static_cast<uint32_t>(m_countdown), true));
    } else {
        m_pTipType->setText(Text2(kTextLastPlace));
        m_pOrder->setText(std::to_string(Arena().rewardPlace));
    }

    // Place 0 means there was no settlement place, so the band table is not asked.
    const RankRewardRecord* band = Arena().rewardPlace != 0 ? BandOf(Arena().rewardPlace) : nullptr;
    // All reward nodes are hidden first, so a place that no band covers leaves none of them from
    // an earlier load on show.
    SetVisible({m_pRewardButton, m_pRewardFlag, m_pRewardName, m_pReward1, m_pReward2}, false);
    if (!band) return;
    m_pRewardName->setVisible(true);
    m_pRewardName->setString(band->name);
    // The package is picked by the board, so one band can give different rewards on different
    // boards.
    ShowRewards(std::array{m_pReward1, m_pReward2},
                QXGiftPackageTable::getInstance()->getData(static_cast<uint16_t>(band->packageIds[Arena().board])));
    m_pRewardButton->setVisible(!Arena().rewardClaimed);
    m_pRewardFlag->setVisible(Arena().rewardClaimed);
}

void QXRankReward::_onTimeUp() {
    // At 0 it rests: the next settlement's place comes with the board's next list.
    if (m_countdown <= 0) return;
    --m_countdown;
    // The mode is read afresh at every tick because the arena data is shared and may change
    // between two loads. When a place is to be shown, the number goes on falling but is not
    // written over the label.
    if (showsCountdown()) m_pOrder->setText(Role::getTimeStr(static_cast<uint32_t>(m_countdown), true));
}

void QXRankReward::onReward() {
    if (Arena().rewardClaimed) return;
    AwaitReply(NetArena::RequestRankReward(Arena().board, Arena().rewardPlace), this, [this](int result) {
        // The reload reads rewardClaimed again and swaps the button for the flag, which relies on
        // the answer having updated the shared data by now.
        if (result == ResultCode::Success) _reloadData();
    });
}
