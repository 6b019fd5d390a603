/*
 * Runs the cycles of an automatic fight by a timer that ticks once a second. Each tick counts
 * m_iTick up, and at the ticks given in Run the search is logged and _startFight is called. The
 * running flag and the log live in the state behind Run, not in the dialog, so onEnter can show
 * lines logged before it opened.
 */
#include "AutoFightCycle.h"

#include "AutoFightLog.h"
#include "OwnRole.h"
#include "QXOneValuePannel.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

namespace {

constexpr const char* kCycleTimer = "cycle";
constexpr const char* kStartPicture = "cmZiDongGuaiJi.png";
constexpr const char* kStopPicture = "cmTingZhiGuaJi.png";
constexpr uint8_t kLowestVip = 2;
constexpr int kTextOnlyFromVip = 473;
constexpr float kToastSeconds = 2;

}  // namespace

void AutoFightCycle::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pEnergyPannel", m_pEnergyPannel);
    layout.member("m_pDropTable", m_pDropTable);
    layout.member("m_pGou", m_pGou);
    layout.member("m_pRightButton", m_pRightButton);
    layout.handler("onOK", &AutoFightCycle::onOK);
    layout.handler("onCancel", &AutoFightCycle::onCancel);
    layout.handler("onCheck", &AutoFightCycle::onCheck);
}

void AutoFightCycle::onEnter() {
    ModalDialog::onEnter();
    m_pGou->setVisible(m_bCheck);
    ShowAutoFightLog(m_pDropTable, m_run.state().autoFightLog, this);
}

void AutoFightCycle::onExit() {
    cancel(kCycleTimer);
}

void AutoFightCycle::log(const std::string& line) {
    m_run.state().PushAutoFightInfo(line);
    ShowAutoFightLog(m_pDropTable, m_run.state().autoFightLog, this);
}

void AutoFightCycle::showButton(bool running) {
    m_pRightButton->setStateFrame(engine::Button::State::Normal,
                                  Utility::CreateSpriteFrameFromName(running ? kStopPicture : kStartPicture));
}

void AutoFightCycle::onOK() {
    if (m_run.state().autoFight) {
        // Only notes the wish to stop: the timer goes on until stop or onCancel ends the run, and
        // until then a further press lands here again.
        m_bStop = true;
        return showButton(false);
    }
    onRunStarts();
    m_bStop = false;
    m_bWaiting = false;
    m_run.state().StartAutoFight();
    log(Text2(m_run.startText));
    m_iTick = 0;
    every(kCycleTimer, 1, [this](float) { _onTimer(); });
    showButton(true);
}

void AutoFightCycle::_onTimer() {
    // The count stands still while a reply is awaited, so a slow one cannot start a second fight.
    if (m_bWaiting) return;
    ++m_iTick;
    if (m_iTick == m_run.searchTick) log(Text2(m_run.searchingText));
    // Tested for equality: with a fightTick of 5 the fight starts at the fifth second, and later
    // ticks do nothing until m_iTick is set back to 0.
    if (m_iTick == m_run.fightTick) _startFight();
}

void AutoFightCycle::stop(int text) {
    showButton(false);
    m_run.state().EndAutoFight();
    log(Text2(text));
    cancel(kCycleTimer);
    m_iTick = 0;
    m_bWaiting = false;
}

void AutoFightCycle::onLinkClick(const std::string& kind, const std::string& value) {
    OpenAutoFightLink(kind, value);
}

void AutoFightCycle::onCheck() {
    m_bCheck = !m_bCheck;
    m_pGou->setVisible(m_bCheck);
}

// Ends the run without a log line, unlike stop.
void AutoFightCycle::onCancel() {
    m_run.state().EndAutoFight();
    cancel(kCycleTimer);
    onClosed();
    popOut();
}

bool MayFightAutomatically() {
    // The lowest level itself is enough.
    if (Player().getVipLevel() >= kLowestVip) return true;
    QXErrorPopUI::showErrorPop(Text2(kTextOnlyFromVip), kToastSeconds);
    return false;
}
