#include "QXAutoFlirtDialog.h"

#include "AutoFightLog.h"
#include "CardTables.h"
#include "FlirtPlayerData.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "Markup.h"
#include "OwnRole.h"
#include "QXFlirtGirlUI.h"
#include "QXOneValuePannel.h"
#include "Toolkit.h"

REGISTER_CLASS(QXAutoFlirtDialog, "QXAutoFlirtDialog.ccbi");

using QXGame::Logic;

namespace {

constexpr int kSearchTick = 2, kFightTick = 4;
constexpr int kFoundCardSlot = 4;
constexpr const char* kFollowTimer = "late cards and strength";

enum LogText {
    kLogRefreshing = 466,
    kLogSearching = 467,
    kLogGlamour = 478,
    kLogWon = 474,
    kLogLost = 475,
    kLogCard = 476,
    kLogChallenge = 477,
    kLogStart = 479,
    kLogStopped = 480,
    kLogFailed = 481,
};

QXGame::AutoFightState& flirtState() {
    return Logic().flirt();
}

QXGame::SRewardTemplateData& foundCards() {
    return *QXGame::Center().rewardSlot(kFoundCardSlot);
}

}  // namespace

QXAutoFlirtDialog::QXAutoFlirtDialog()
    : AutoFightCycle({.state = flirtState,
                      .searchTick = kSearchTick,
                      .fightTick = kFightTick,
                      .searchingText = kLogSearching,
                      .startText = kLogStart}) {}

QXAutoFlirtDialog* QXAutoFlirtDialog::ShowDialog(QXFlirtGirlUI* owner) {
    auto dialog = LoadLayout<QXAutoFlirtDialog>();
    if (!dialog) return nullptr;
    dialog->m_owner = owner;
    return AddToScene(dialog);
}

void QXAutoFlirtDialog::bind(engine::Binder& layout) {
    AutoFightCycle::bind(layout);
    layout.member("m_pExpNum", m_pExpNum);
    layout.member("m_pCoinNum", m_pCoinNum);
}

void QXAutoFlirtDialog::onEnter() {
    AutoFightCycle::onEnter();
    m_pEnergyPannel->SetType(EOneValuePannelType::Strength);
    onStrengthChange();
    showTotals();
    every(kFollowTimer, 0, [this](float) {
        // The server sends what a fight found after its answer, so it may come after the fight is told of.
        if (m_bCardsMayCome && !foundCards().cards.empty()) logFoundCards();
        // Each fight takes a point of strength, and the clock gives points back: the panel follows both at once.
        if (m_pEnergyPannel->GetValue() != static_cast<int>(Player().getStrength())) onStrengthChange();
    });
}

void QXAutoFlirtDialog::onStrengthChange() {
    m_pEnergyPannel->SetValue(static_cast<int>(Player().getStrength()));
}

void QXAutoFlirtDialog::showTotals() {
    m_pExpNum->setText(std::to_string(m_iExpTotal));
    m_pCoinNum->setText(std::to_string(m_iCoinTotal));
}

void QXAutoFlirtDialog::onRunStarts() {
    m_bCardsMayCome = false;
    onStrengthChange();
    m_iCoinTotal = m_iExpTotal = 0;
    showTotals();
}

void QXAutoFlirtDialog::_startFight() {
    onStrengthChange();
    QXFlirtGirlUI* owner = m_owner.get();
    if (!owner) return stop(kLogFailed);

    int place = -1;
    for (int k = 0; k < QXFlirtGirlUI::kPlaces && place < 0; ++k) {
        m_iCursor = (m_iCursor + k) % QXFlirtGirlUI::kPlaces;
        if (owner->opponentAt(m_iCursor)) place = m_iCursor;
    }
    if (place < 0) return stop(kLogFailed);

    // The request empties the list of found cards: what the last fight found is told first.
    if (std::exchange(m_bCardsMayCome, false)) logFoundCards();
    log(Text2(kLogChallenge, Utility::EscapeMarkup(owner->opponentAt(place)->name.view())));
    m_iCursor = place + 1;
    m_bWaiting = owner->_requestFightWithIndex(place);
    if (!m_bWaiting) stop(kLogFailed);
}

void QXAutoFlirtDialog::onFightEnd(bool fought, int result) {
    if (!std::exchange(m_bWaiting, false)) return;
    // A refused fight request had no fight to log or to add; a fight after which the strangers could not be
    // refreshed had one.
    if (fought) logFight();
    if (result != ResultCode::Success || m_bStop) return stop(m_bStop ? kLogStopped : kLogFailed);
    m_iTick = 0;
}

void QXAutoFlirtDialog::logFight() {
    const QXGame::SFightInfo& fight = Logic().fight();
    log(Text2(fight.won ? kLogWon : kLogLost));
    logFoundCards();
    m_bCardsMayCome = true;
    m_iExpTotal += fight.experienceWon;
    m_iCoinTotal += fight.coinsWon;
    showTotals();
}

void QXAutoFlirtDialog::logFoundCards() {
    QXGame::SRewardTemplateData& found = foundCards();
    for (const Card* card : found.cards) log(CardLogLine(kLogCard, card->getTemplateId()));
    found = {};
}

void QXAutoFlirtDialog::onRefreshEnd() {
    log(Text2(kLogRefreshing));
}

void QXAutoFlirtDialog::onClosed() {
    if (QXFlirtGirlUI* owner = m_owner.get()) owner->onAutoFightClose();
}
