/*
 * Fills a small icon from the data of a met girl or of a child. Both ways to set a card store the
 * kind and the id, then pass template, time and state to _initCard, which draws portrait,
 * countdown and flag. The kind has to be stored first, because it selects the function that finds
 * the flag; a click passes it on to the delegate.
 */
#include "QXFlagIconCardUI.h"

#include "CardLook.h"
#include "CardTables.h"
#include "GirlRecords.h"
#include "MeetCountdown.h"
#include "TimeUnits.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFlagIconCardUI, "QXFlagIconCardUI.ccbi");

namespace {

constexpr int kTearfulFlag = 0;
constexpr int kLipstickFlag = 3;

std::string InLargestUnit(uint32_t seconds) {
    // Whole units only, rounded down: 7199 seconds read 1h, and 3599 read 59m.
    if (seconds >= kSecondsPerHour) return Utility::Format("%dh", seconds / kSecondsPerHour);
    if (seconds >= kSecondsPerMinute) return Utility::Format("%dm", seconds / kSecondsPerMinute);
    return Utility::Format("%ds", seconds);
}

}  // namespace

void QXFlagIconCardUI::bind(engine::Binder& layout) {
    layout.member("m_pPicture", m_pPicture);
    layout.member("m_pCountdown", m_pCountdown);
    layout.member("m_pFlag", m_pFlag);
    layout.handler("onClicked", &QXFlagIconCardUI::onClicked);
}

void QXFlagIconCardUI::SetCard(const mgirl_info* girl) {
    m_kind = ECardUIType::MetGirl;
    m_id = girl ? girl->girl_id : 0;
    // Null clears the id alone; the picture and the time stay as they were.
    if (!girl) return;
    const bool adopting = girl->state == mgirl_info::kBeingAdopted;
    _initCard(girl->template_id, adopting ? girl->adoption_seconds : girl->stay_seconds, girl->state);
}

void QXFlagIconCardUI::SetCard(const child_info* child) {
    m_kind = ECardUIType::Child;
    m_id = child ? child->child_id : 0;
    if (child) _initCard(child->template_id, child->seconds_left, child->state);
}

void QXFlagIconCardUI::_initCard(uint32_t templateId, uint32_t secondsLeft, uint8_t state) {
    constexpr float kFlagScale = 0.55f, kShrunkScale = 0.5f, kPulseSeconds = 0.5f;
    const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
    if (!ENGINE_CHECK(record)) return;
    ShowIfAny(m_pPicture, Portrait(*record));
    m_pCountdown->setText(InLargestUnit(secondsLeft));

    const auto flagFor =
        m_kind == ECardUIType::MetGirl ? Utility::getGirlFlagIconByCountdown : Utility::getChildFlagIconByCountdown;
    // m_flagKind is assigned nowhere else, so the test below relies on this call to fill it in.
    m_pFlag->setFrame(flagFor(secondsLeft, false, m_flagKind, state));
    m_pFlag->setScale(kFlagScale);
    if (m_flagKind != kTearfulFlag && m_flagKind != kLipstickFlag) return;
    // Ends the pulse of an earlier card, or two would scale the same flag.
    m_pFlag->stopActions();
    Pulse(m_pFlag, kFlagScale, kShrunkScale, kPulseSeconds);
}

void QXFlagIconCardUI::onClicked() {
    if (m_delegate) m_delegate->OnCardClicked(this, m_kind);
}
