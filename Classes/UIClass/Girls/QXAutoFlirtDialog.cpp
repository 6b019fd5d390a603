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
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXAutoFlirtDialog, "QXAutoFlirtDialog.ccbi");

using QXGame::Logic;

namespace {

constexpr const char* kCycleTimer = "cycle";
constexpr int kSearchTick = 2, kFightTick = 4;
constexpr int kFoundCardSlot = 4;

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

}  // namespace

QXAutoFlirtDialog* QXAutoFlirtDialog::ShowDialog(QXFlirtGirlUI* owner) {
    auto dialog = LoadLayout<QXAutoFlirtDialog>();
    if (!dialog) return nullptr;
    dialog->m_owner = owner;
    return AddToScene(dialog);
}

void QXAutoFlirtDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pEnergyPannel", m_pEnergyPannel);
    layout.member("m_pExpNum", m_pExpNum);
    layout.member("m_pCoinNum", m_pCoinNum);
    layout.member("m_pDropTable", m_pDropTable);
    layout.member("m_pGou", m_pGou);
    layout.member("m_pRightButton", m_pRightButton);
    layout.handler("onOK", &QXAutoFlirtDialog::onOK);
    layout.handler("onCancel", &QXAutoFlirtDialog::onCancel);
    layout.handler("onCheck", &QXAutoFlirtDialog::onCheck);
}

void QXAutoFlirtDialog::onEnter() {
    ModalDialog::onEnter();
    m_pEnergyPannel->SetType(EOneValuePannelType::Strength);
    onStrengthChange();
    m_pGou->setVisible(m_bCheck);
    showTotals();
    ShowAutoFightLog(m_pDropTable, Logic().flirt().autoFightLog, this);
}

void QXAutoFlirtDialog::onExit() {
    cancel(kCycleTimer);
}

void QXAutoFlirtDialog::onStrengthChange() {
    m_pEnergyPannel->SetValue(static_cast<int>(Player().getStrength()));
}

void QXAutoFlirtDialog::log(const std::string& line) {
    Logic().flirt().PushAutoFightInfo(line);
    ShowAutoFightLog(m_pDropTable, Logic().flirt().autoFightLog, this);
}

void QXAutoFlirtDialog::showTotals() {
    m_pExpNum->setText(std::to_string(m_iExpTotal));
    m_pCoinNum->setText(std::to_string(m_iCoinTotal));
}

void QXAutoFlirtDialog::showButton(bool running) {
    m_pRightButton->setStateFrame(
        engine::Button::State::Normal,
        Utility::CreateSpriteFrameFromName(running ? "cmTingZhiGuaJi.png" : "cmZiDongGuaiJi.png"));
}

void QXAutoFlirtDialog::onOK() {
    QXGame::FlirtPlayerData& flirt = Logic().flirt();
    if (flirt.autoFight) {
        m_bStop = true;
    } else {
        onStrengthChange();
        m_bStop = false;
        m_bWaiting = false;
        flirt.StartAutoFight();
        log(Text2(kLogStart));
        m_iTick = m_iCoinTotal = m_iExpTotal = 0;
        showTotals();
        every(kCycleTimer, 1, [this](float) { _onTimer(); });
    }
    showButton(!m_bStop);
}

void QXAutoFlirtDialog::_onTimer() {
    if (m_bWaiting) return;
    ++m_iTick;
    if (m_iTick == kSearchTick) log(Text2(kLogSearching));
    if (m_iTick == kFightTick) _startFight();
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

    log(Text2(kLogChallenge, Utility::EscapeMarkup(owner->opponentAt(place)->name.view())));
    m_iCursor = place + 1;
    m_bWaiting = owner->_requestFightWithIndex(place);
    if (!m_bWaiting) stop(kLogFailed);
}

void QXAutoFlirtDialog::onFightEnd(bool, int result) {
    if (!std::exchange(m_bWaiting, false)) return;
    // A refused request had no fight: there is nothing to log or to add.
    if (result != ResultCode::Success) return stop(kLogFailed);

    const QXGame::SFightInfo& fight = Logic().fight();
    log(Text2(fight.won ? kLogWon : kLogLost));
    QXGame::SRewardTemplateData& found = *QXGame::Center().rewardSlot(kFoundCardSlot);
    for (const Card* card : found.cards) {
        const CardRecord* record = QXCardTable::getInstance()->getData(card->getTemplateId());
        log(Text2(kLogCard, card->getTemplateId(), Utility::EscapeMarkup(record ? record->name : "")));
    }
    found = {};
    m_iExpTotal += fight.experienceWon;
    m_iCoinTotal += fight.coinsWon;
    showTotals();
    if (m_bStop) return stop(kLogStopped);
    m_iTick = 0;
}

void QXAutoFlirtDialog::onRefreshEnd() {
    log(Text2(kLogRefreshing));
}

void QXAutoFlirtDialog::stop(int text) {
    showButton(false);
    Logic().flirt().EndAutoFight();
    log(Text2(text));
    cancel(kCycleTimer);
    m_iTick = 0;
    m_bWaiting = false;
}

void QXAutoFlirtDialog::onLinkClick(const std::string& kind, const std::string& value) {
    OpenAutoFightLink(kind, value);
}

void QXAutoFlirtDialog::onCheck() {
    m_bCheck = !m_bCheck;
    m_pGou->setVisible(m_bCheck);
}

void QXAutoFlirtDialog::onCancel() {
    Logic().flirt().EndAutoFight();
    cancel(kCycleTimer);
    if (QXFlirtGirlUI* owner = m_owner.get()) owner->onAutoFightClose();
    popOut();
}
