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
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXAutoFightDialog, "QXAutoFightDialog.ccbi");

using QXGame::Logic;

namespace {

constexpr const char* kCycleTimer = "cycle";
constexpr int kSearchTick = 1, kFightTick = 3;
constexpr const char* kStartPicture = "cmZiDongGuaiJi.png";
constexpr const char* kStopPicture = "cmTingZhiGuaJi.png";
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

std::string cardLine(int text, uint32_t templateId) {
    const CardRecord* card = QXCardTable::getInstance()->getData(templateId);
    return Text2(text, templateId, Utility::EscapeMarkup(card ? card->name : ""));
}

}  // namespace

QXAutoFightDialog* QXAutoFightDialog::ShowDialog(QXGrabGiftUI* owner) {
    auto dialog = LoadLayout<QXAutoFightDialog>();
    if (!dialog) return nullptr;
    dialog->m_owner = owner;
    return AddToScene(dialog);
}

void QXAutoFightDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pEnergyPannel", m_pEnergyPannel);
    layout.member("m_pGiftName", m_pGiftName);
    layout.member("m_pGiftNum", m_pGiftNum);
    layout.member("m_pDropTable", m_pDropTable);
    layout.member("m_pGou", m_pGou);
    layout.member("m_pRightButton", m_pRightButton);
    layout.handler("onOK", &QXAutoFightDialog::onOK);
    layout.handler("onCancel", &QXAutoFightDialog::onCancel);
    layout.handler("onCheck", &QXAutoFightDialog::onCheck);
}

void QXAutoFightDialog::onEnter() {
    ModalDialog::onEnter();
    _initUIs();
    m_pGou->setVisible(m_bStopWhenEnough);
}

void QXAutoFightDialog::onExit() {
    cancel(kCycleTimer);
}

void QXAutoFightDialog::_initUIs() {
    m_pEnergyPannel->SetType(EOneValuePannelType::Energy);
    onEnergyChange();
    m_gift = grab().currentGift;
    m_wanted = 0;
    for (const card_num_info& want : grab().wantedGifts)
        if (want.template_id == m_gift) m_wanted = static_cast<int>(want.count);
    const CardRecord* card = QXCardTable::getInstance()->getData(m_gift);
    m_pGiftName->setText(card ? card->name + ":" : "");
    showCount();
    ShowAutoFightLog(m_pDropTable, grab().autoFightLog, this);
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

void QXAutoFightDialog::log(const std::string& line) {
    grab().PushAutoFightInfo(line);
    ShowAutoFightLog(m_pDropTable, grab().autoFightLog, this);
}

void QXAutoFightDialog::showButton(const char* picture) {
    m_pRightButton->setStateFrame(engine::Button::State::Normal, Utility::CreateSpriteFrameFromName(picture));
}

void QXAutoFightDialog::onOK() {
    if (grab().autoFight) {
        m_bStop = true;
        return showButton(kStartPicture);
    }
    onEnergyChange();
    m_bStop = false;
    m_bWaiting = false;
    grab().StartAutoFight();
    log(Text2(kLogStart));
    m_iTick = m_iNext = 0;
    every(kCycleTimer, 1, [this](float) { _onTimer(); });
    showButton(kStopPicture);
}

void QXAutoFightDialog::_onTimer() {
    if (m_bWaiting) return;
    ++m_iTick;
    if (m_iTick == kSearchTick) log(Text2(kLogSearching));
    if (m_iTick == kFightTick) _startFight();
}

void QXAutoFightDialog::_startFight() {
    QXGrabGiftUI* owner = m_owner.get();
    if (!owner) return stop(kLogStopped);
    const QXGame::SGiftPlayerInfo* set = grab().GetOpponentInfoForGift(grab().currentGift);
    const int count = set ? static_cast<int>(set->players.size()) : 0;
    for (; m_iNext < QXGrabGiftUI::kPlaces && m_iNext < count; ++m_iNext) {
        const QXGame::SPlayerInfo* player = set->players[m_iNext];
        if (!player || set->GetPlayerState(m_iNext) == QXGame::kGiftPlayerBeaten) continue;
        log(Text2(kLogGrabFrom, Utility::EscapeMarkup(player->brief.name.view())));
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
    if (!std::exchange(m_bWaiting, false)) return;
    if (const uint32_t extra = std::exchange(grab().extraRewardCard, 0); extra != 0) log(cardLine(kLogExtra, extra));
    log(won ? cardLine(kLogGrabbed, m_gift) : Text2(kLogFailed));
    showCount();
    onEnergyChange();

    const bool enough = owned() >= m_wanted;
    if (!m_bStop && code == ResultCode::Success && (!m_bStopWhenEnough || !enough)) {
        m_iTick = 0;
        return;
    }
    if (m_bStopWhenEnough && enough)
        stop(kLogEnough);
    else
        stop(code != ResultCode::Success ? kLogStopped : kLogEnd);
}

void QXAutoFightDialog::stop(int text) {
    showButton(kStartPicture);
    grab().EndAutoFight();
    log(Text2(text));
    cancel(kCycleTimer);
    m_iTick = 0;
    m_bWaiting = false;
}

void QXAutoFightDialog::onLinkClick(const std::string& kind, const std::string& value) {
    OpenAutoFightLink(kind, value);
}

void QXAutoFightDialog::onCheck() {
    m_bStopWhenEnough = !m_bStopWhenEnough;
    m_pGou->setVisible(m_bStopWhenEnough);
}

void QXAutoFightDialog::onCancel() {
    grab().EndAutoFight();
    cancel(kCycleTimer);
    if (QXGrabGiftUI* owner = m_owner.get()) owner->onAutoFightClose();
    popOut();
}
