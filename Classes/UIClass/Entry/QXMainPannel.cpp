/*
 * Draws the role's figures and then polls them: a heartbeat set on entry and cancelled on exit
 * compares the role's change counter with the one last drawn and reloads the strip when they
 * differ. The same heartbeat hands out waiting messages, at most one a tick, with guild events
 * ahead of activity pages and those ahead of banners. Guild events and banners share one flag,
 * raised when their dialog opens and lowered by its answer, so neither queue opens a dialog over
 * the other's. Activity pages ignore that flag and are held back by whatever covers the main
 * screen.
 */
#include "QXMainPannel.h"

#include "ActivityData.h"
#include "ChatData.h"
#include "Destinations.h"
#include "DialogCover.h"
#include "GameInfoCenter.h"
#include "OpenLevels.h"
#include "OwnRole.h"
#include "Proportion.h"
#include "QXBeatRichData.h"
#include "QXGameGuider.h"
#include "QXHeadIcon.h"
#include "QXHydrangeaData.h"
#include "QXProgressBar.h"
#include "QXSayDialog.h"
#include "QXShopUI.h"
#include "QXStarCertifyUI.h"
#include "QXSystemSettingDialog.h"
#include "QXTitleShowUI.h"
#include "QXWaitingDialog.h"
#include "RoleTables.h"
#include "SociatyData.h"
#include "SpriteHelpers.h"
#include "TitleTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXMainPannel, "QXMainPannelNew.ccbi");

using QXGame::Logic;
using Utility::QXTextData;

namespace {

constexpr int kTextExperienceToGo = 288;
constexpr int kTextVipTrial = 378;
constexpr int kTextBallTaken = 420;

// Carried by guild events and banners alike, so the answer to either lets the next message
// through. The ball notice passes no delegate and tag 0, and so leaves the wait alone.
constexpr int kQueuedMessageTag = 513;
constexpr const char* kHeartbeat = "heartbeat";
constexpr uint32_t kBallNoticeLevel = 31, kNoticePageLevel = 37;
/// From here on, the number is written over one picture.
constexpr int kFirstNumberedVip = 10;

/// 0 at the last level.
uint32_t ExperienceForNextLevel() {
    // The cost of a level stands in the row of the level it leads to: at level 12, row 13 is read.
    // Both callers take 0 as a sign to show nothing new.
    const UserUpLevelRecord* next = QXRoleUpLevelTable::getInstance()->getData(Player().getLevel() + 1);
    return next ? next->experience : 0;
}

/// 0 for a real VIP.
uint32_t TrialSecondsLeft() {
    return Logic().activity().freeVip.GetFreeVipLeftTime();
}

// The mean of the lower and upper bound, each put through FixHP first. The sum is made in 64 bits,
// since two values of 3,000,000,000 would wrap in 32. An odd sum rounds down: 101 and 104 give
// 102.
uint32_t FightValue() {
    const RepGlmInfo sum = Player().GetRepGlmInfo();
    return (uint64_t{Player().FixHP(sum.a_min)} + Player().FixHP(sum.a_max)) / 2;
}

/// Whether `popActivity` has a page to open, as it asks, without taking its flag.
bool ActivityPageDue() {
    // These conditions must match the branches of `popActivity` one for one. One found only here
    // would hold banners back for a page that never opens; one found only there would let a banner
    // go ahead of its page.
    const QXGame::ActivityData& activity = Logic().activity();
    return Logic().tyrant().popUp || activity.circusee.popUp ||
           (HasLevel(kBallNoticeLevel) && Logic().hydrangea().grabNotice.pending) ||
           (HasFirstWeekRewards() && activity.signIn.info.available != 0 && activity.signIn.popUp) ||
           (HasLevel(kNoticePageLevel) && activity.notices.hasNewNotice);
}

}  // namespace

void QXMainPannel::bind(engine::Binder& layout) {
    layout.member("m_pName", m_pName);
    layout.member("m_pFightValue", m_pFightValue);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pLevelBar", m_pLevelBar);
    layout.member("m_pStrength", m_pStrength);
    layout.member("m_pEnergy", m_pEnergy);
    layout.member("m_pMoney", m_pMoney);
    layout.member("m_pDiamond", m_pDiamond);
    layout.member("m_pVipButton", m_pVipButton);
    layout.member("m_pVIP", m_pVIP);
    layout.member("m_pFreeVIPTip", m_pFreeVIPTip);
    layout.member("m_pHeadIcon", m_pHeadIcon);
    layout.member("m_pCameraFlag", m_pCameraFlag);
    layout.member("m_pTitleShow", m_pTitleShow);
    layout.member("m_pStarCertify", m_pStarCertify);
    layout.handler("onRecharge", [](engine::Button*) { QXShopUI::showShop(SalePropTypeEnum::Recharge); });
    layout.handler("onEquip", [](engine::Button*) { QXSystemSettingDialog::ShowDialog(true); });
    layout.handler("onVIPTip", [](engine::Button*) { OpenActivityCentre(QXGame::kVipActivity); });
    layout.handler("onLevelTip", &QXMainPannel::onLevelTip);
}

void QXMainPannel::onEnter() {
    // Only an answer lowers this flag otherwise, so a dialog that went away unanswered with the
    // screen would block both queues for good.
    m_awaitingAnswer = false;
    // Drawn at once, so that the strip doesn't wait a second for the first heartbeat.
    loadInfo();
    every(kHeartbeat, 1, [this](float) { onCheckChange(); });
}

void QXMainPannel::onExit() {
    cancel(kHeartbeat);
}

void QXMainPannel::onLevelTip(engine::Button* sender) {
    constexpr engine::Size kBubble{150, 80};
    // The subtraction is unsigned, so experience is capped at what is needed: with 500 needed, 120
    // leaves 380 to go, and 620 leaves 0 instead of wrapping to about four billion. At the last
    // level no bubble appears.
    if (const uint32_t needed = ExperienceForNextLevel())
        QXSayDialog::SayAt(sender, Text2(kTextExperienceToGo, needed - std::min(needed, Player().getExpr())), kBubble);
}

void QXMainPannel::loadInfo() {
    const Role& role = Player();
    m_pName->setText(role.getName());
    showVip();

    const TitleRecord* title = role.getShowingTile();
    m_pTitleShow->setTitle(title ? title->id : 0);
    m_pStarCertify->SetStar(role.getStar());

    m_pLevel->setText(std::to_string(role.getLevel()));
    // Without a next level there is nothing to measure against, and the bar is not touched.
    if (const uint32_t needed = ExperienceForNextLevel())
        m_pLevelBar->setProgress(wholePercent(role.getExpr(), needed));

    m_pMoney->setText(QXTextData::GetBigNumberBrief(role.getCoin()));
    m_pDiamond->setText(QXTextData::GetBigNumberBrief(role.getDiamond()));
    m_pStrength->setText(Utility::Format("%d/%d", role.getStrength(), Role::kMaxStrength));
    m_pEnergy->setText(Utility::Format("%d/%d", role.getEnergy(), Role::kMaxEnergy));
    m_pFightValue->setText(QXTextData::GetBigNumberBrief(FightValue()));

    m_pHeadIcon->SetIcon(role.GetOpponentBriefInfo());
    Utility::setColorByGlam(m_pHeadIcon->getShowingIcon(), role.GetGlam());
    m_pCameraFlag->setVisible(role.IsCanCutPic() && role.record().picture_counter == 0);
    // Marks this state as drawn. Without it the heartbeat would reload the whole strip each
    // second.
    m_shownChanges = role.data().changeCounter;
}

// A running trial selects picture 1, and a level from 10 up overrides that with the shared picture
// and its number. Level 0 with 600 seconds left shows munVip1.png, level 3 without a trial
// munVip3.png, and level 12 the shared picture with "12" over it. If the picture isn't found, the
// button keeps the one it has.
void QXMainPannel::showVip() {
    const int level = Player().getVipLevel();
    const uint32_t seconds = TrialSecondsLeft();
    const int shown = seconds > 0 ? 1 : level;
    const bool numbered = level >= kFirstNumberedVip;
    const std::string picture = numbered ? "mainTopNew.plist:mtnVIP.png" : Utility::Format("munVip%d.png", shown);
    if (const engine::Frame frame = engine::pictures().frame(picture)) m_pVipButton->setFrame(frame);
    m_pVIP->setVisible(numbered);
    m_pVIP->setText(std::to_string(level));

    m_pFreeVIPTip->setVisible(seconds > 0);
    if (seconds > 0) m_pFreeVIPTip->setText(Text2(kTextVipTrial, Role::getTimeStr(seconds, true)));
}

void QXMainPannel::onCheckChange() {
    Role& role = Player();
    if (role.getLevel() == 0) return;  // the connection is lost and the role cleared, but the screen still shows
    // A reload includes `showVip`, so the countdown needs its own redraw only when nothing else
    // changed. The tip's visibility is tested as well as the time, because the tick after the
    // trial runs out must still hide it.
    if (m_shownChanges != role.data().changeCounter)
        loadInfo();
    else if (m_pFreeVIPTip->isVisible() || TrialSecondsLeft() > 0)
        showVip();

    // Guild events come up even during the tutorial, while a guide step holds back pages and
    // banners. `popActivity` also answers true for a page it merely holds back, which keeps
    // banners behind it.
    if (!popGuildEvent() && Guider().GetCurrentGuidStep() == kGuidStepNone && !popActivity()) popNotice();

    // Must come after the reload, which writes "0/maximum" into the same labels. At 0 the
    // countdown replaces that text on each tick.
    if (role.getEnergy() == 0) m_pEnergy->setText(Role::getTimeStr(role.getEnergyLeftTime(), false));
    if (role.getStrength() == 0) m_pStrength->setText(Role::getTimeStr(role.getStrengthLeftTime(), false));
}

bool QXMainPannel::popGuildEvent() {
    auto& events = Logic().sociaty().events;
    if (m_awaitingAnswer || events.empty()) return false;

    // A reference into the queue, so the event has to be shown before it is popped.
    const QXGame::SSociatyEvent& event = events.front();
    QXYesNoDialog::ShowEvent(YesNoEvent{event.kind}, event.value, this, kQueuedMessageTag, event.text);
    m_awaitingAnswer = true;
    events.pop_front();
    return true;
}

bool QXMainPannel::popActivity() {
    // These open screens of their own: they wait while a reply is awaited or a dialog lies over the main screen, so
    // that none cuts into what the player is doing there, and show once nothing covers it. A notice waits behind them.
    if (QXWaitingDialog::IsWaiting() || IsUnderDialog(*this)) return ActivityPageDue();
    QXGame::ActivityData& activity = Logic().activity();
    QXGame::QXHydrangeaData::GrabNotice& grab = Logic().hydrangea().grabNotice;
    // Reads a flag and clears it in one go. The level and reward conditions stand to the left of
    // it, so a notice that arrives too early keeps its flag and opens once the condition is met.
    const auto take = [](bool& flag) { return std::exchange(flag, false); };
    // One page a tick: the panel does not tick while the centre covers the main screen, so the next page that asks for
    // it opens once the player has closed the first.
    if (take(Logic().tyrant().popUp))
        OpenActivityCentre(QXGame::kTyrantActivity);
    else if (take(activity.circusee.popUp))
        OpenActivityCentre(QXGame::kGuildWarActivity);
    else if (HasLevel(kBallNoticeLevel) && take(grab.pending))
        QXYesNoDialog::ShowEvent(YesNoEvent::HydrangeaBall, 0, nullptr, 0,
                                 Text2(kTextBallTaken, grab.ballId, grab.grabber));
    else if (HasFirstWeekRewards() && activity.signIn.info.available != 0 && take(activity.signIn.popUp))
        OpenFirstWeekRewards();
    else if (HasLevel(kNoticePageLevel) && take(activity.notices.hasNewNotice))
        OpenActivityCentre(QXGame::kNoticeActivity);
    else
        return false;
    return true;
}

void QXMainPannel::popNotice() {
    auto& notices = QXGame::Center().chat().lines(QXGame::EMsgType::Banners);
    if (m_awaitingAnswer || notices.empty()) return;

    // As with guild events, the text is read from the front of the queue before the entry is
    // dropped.
    QXYesNoDialog::ShowDialog(this, kQueuedMessageTag, notices.front().text);
    m_awaitingAnswer = true;
    notices.pop_front();
}

void QXMainPannel::onYesNoChoose(bool, int tag) {
    // Yes and no count alike: either one means the message was read, and the next tick may bring
    // up another.
    if (tag == kQueuedMessageTag) m_awaitingAnswer = false;
}
