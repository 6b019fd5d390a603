/*
 * Runs a timed yes-or-no offer whose answer can be given once. ShowDialog reads the stored offer
 * first and adds the pop-up to the scene only if at least a second is left. From then on a
 * one-second timer drives the progress bar, the automatic yes, the closing and the chat refresh.
 * Either answer only swaps the controls and sets m_chosen; the pop-up stays until the countdown
 * ends.
 */
#include "QXActivityGirlChooseDialog.h"

#include "ActivityData.h"
#include "CardTables.h"
#include "ChatData.h"
#include "Countdown.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "NetHouseEvents.h"
#include "QXChatMsgCell.h"
#include "QXDynamicCardUI.h"
#include "QXLabelTTF.h"
#include "QXProgressBar.h"

REGISTER_CLASS(QXActivityGirlChooseDialog, "QXActivityGirlChooseDialog.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTextReward = 187, kTextCourtHer = 188;
constexpr int kChatPitch = 20;
constexpr int kFlips = 5;
constexpr float kFlipPauses[] = {0.3f, 0.2f, 0.1f, 0.1f, 0.2f, 0.3f};
constexpr QXGame::EMsgType kEventChat = QXGame::EMsgType::GuildBroadcasts;
constexpr int kZOrder = 3000;

int Now() {
    return static_cast<int>(QXGame::LocalNow());
}

}  // namespace

void QXActivityGirlChooseDialog::ShowDialog() {
    const auto dialog = LoadLayout<QXActivityGirlChooseDialog>();
    if (!dialog) return;
    // Has to come before the test, as it works out m_secondsLeft. Without a stored offer that
    // stays 0 and the pop-up is dropped.
    dialog->_InitData();
    if (dialog->m_secondsLeft >= 1) AddToScene(dialog, kZOrder);
}

void QXActivityGirlChooseDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pTipText1", m_pTipText1);
    layout.member("m_pTipText2", m_pTipText2);
    layout.member("m_pRandomLayer", m_pRandomLayer);
    layout.member("m_pGiveUp", m_pGiveUp);
    layout.member("m_pWaitingTip", m_pWaitingTip);
    layout.member("m_pProgressBar", m_pProgressBar);
    layout.member("m_pDynamicCard", m_pDynamicCard);
    layout.member("m_pButton1", m_pButton1);
    layout.member("m_pButton2", m_pButton2);
    layout.member("m_pNumber1", m_pNumber1);
    layout.member("m_pNumber2", m_pNumber2);
    layout.member("m_pChatTable", m_pChatTable);
    layout.handler("onYes", &QXActivityGirlChooseDialog::onYes);
    layout.handler("onNo", &QXActivityGirlChooseDialog::onNo);
}

void QXActivityGirlChooseDialog::_InitData() {
    const QXGame::SCircuseeData& event = Logic().activity().circusee;
    if (event.endStamp == 0) return;
    // The time left is measured from the stored stamp, not from the opening of the pop-up: opened
    // 12 seconds after the stamp, it has 18 left.
    m_secondsLeft = kOfferSeconds - (Now() - static_cast<int>(event.endStamp));
    m_lastTick = Now();
    m_girlCard = event.result.girl_template_id;
    // What the player won, as stored: the message's own figure is the new total.
    m_reward = event.result.coins;
    m_roll = event.result.roll;
    // A roll of 47 gives 4 and 7, and a roll of 7 gives 0 and 7. Hundreds are dropped, as there
    // are only two digits to show.
    m_tens = m_roll / 10 % 10;
    m_units = m_roll % 10;
}

void QXActivityGirlChooseDialog::onEnter() {
    ModalDialog::onEnter();
    _InitUIs();
    _loadChat();
    every("time", 1, [this](float) { _onTime(); });
}

void QXActivityGirlChooseDialog::onExit() {
    stopEverything();
}

void QXActivityGirlChooseDialog::_InitUIs() {
    m_pProgressBar->setProgress(m_secondsLeft * 100.0f / kOfferSeconds);
    m_pDynamicCard->SetCard(m_girlCard);
    m_pTipText1->setString(Text2(kTextReward, static_cast<int>(m_reward)));
    const CardRecord* girl = QXCardTable::getInstance()->getData(m_girlCard);
    m_pTipText2->setString(Text2(kTextCourtHer, girl ? girl->name : std::string("XXX")));
}

void QXActivityGirlChooseDialog::_onTime() {
    const int now = Now();
    const int elapsed = now - m_lastTick;
    // m_lastTick is kept here, so the countdown stands still until the clock has passed the last
    // reading again.
    if (elapsed < 0) return;  // the clock was set back
    m_lastTick = now;
    // Takes off the time that really passed instead of one second a call, so late or missed ticks
    // are caught up.
    m_secondsLeft -= elapsed;
    // A clock that jumped past the offer still takes the chance for the player before the pop-up goes.
    if (m_secondsLeft <= kRollsByItselfAt && !m_chosen) onYes();
    if (m_secondsLeft <= 0) {
        removeFromParent();
        return;
    }
    m_pProgressBar->setProgress(m_secondsLeft * 100.0f / kOfferSeconds);
    if (!(QXGame::Center().chat().changes(kEventChat) == m_seenChat)) _loadChat();
}

void QXActivityGirlChooseDialog::_loadChat() {
    QXGame::ChatData& chat = QXGame::Center().chat();
    // Remembered with each load, so that _onTime rebuilds the table only after the counter has
    // changed again.
    m_seenChat = chat.changes(kEventChat);
    std::vector<std::string> lines;
    for (const QXGame::SMsgInfo& line : chat.lines(kEventChat)) lines.push_back(line.text);
    // The newest line is at the bottom.
    std::ranges::reverse(lines);
    m_pChatTable->Show(lines, {.pitch = kChatPitch, .topDown = false},
                       [](const std::string& line) { return QXChatMsgCell::CreateCell(line, true); });
}

void QXActivityGirlChooseDialog::onYes() {
    if (m_chosen) return;
    SetVisible({m_pButton1, m_pButton2}, false);
    SetVisible({m_pWaitingTip, m_pRandomLayer}, true);
    // The reply is not awaited: the digits to show are already in m_tens and m_units.
    NetHouseEvents::RequestCircuseeRoll(m_roll);
    // Set before the sequence runs, because _onSetRandom counts it down and shows the real digits
    // once it is 0.
    m_fakeFlips = kFlips;
    std::vector<engine::ActionRef> steps;
    for (const float pause : kFlipPauses) {
        steps.push_back(act::delay(pause));
        steps.push_back(act::call([this] { _onSetRandom(); }));
    }
    run(act::sequence(std::move(steps)));
    m_chosen = true;
}

void QXActivityGirlChooseDialog::_onSetRandom() {
    if (m_fakeFlips > 0) {
        --m_fakeFlips;
        const int tens = rand() % 10;
        const int units = rand() % 10;
        m_pNumber1->setText(std::to_string(tens));
        m_pNumber2->setText(std::to_string(units));
    } else {
        m_pNumber1->setText(std::to_string(m_tens));
        m_pNumber2->setText(std::to_string(m_units));
    }
}

void QXActivityGirlChooseDialog::onNo() {
    if (m_chosen) return;
    SetVisible({m_pButton1, m_pButton2}, false);
    SetVisible({m_pWaitingTip, m_pGiveUp}, true);
    // Nothing is sent for a no. The flag also keeps _onTime from rolling when the time runs low.
    m_chosen = true;
}
