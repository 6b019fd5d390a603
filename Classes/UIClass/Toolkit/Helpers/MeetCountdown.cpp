/*
 * Shows a countdown as a bar, a time text and a flag picture, and plays the farewells of girls
 * whose time is over. Both public flag functions use flagIcon and differ in which kind counts as
 * timed. The caller keeps shownIndex between calls, so an unchanged flag need not be loaded again.
 */
#include "MeetCountdown.h"

#include "GameLogicInfo.h"
#include "MeetGirlData.h"
#include "QXMeetGirlOptUI.h"
#include "QXProgressBar.h"
#include "Role.h"
#include "SpriteHelpers.h"
#include "Texts.h"
#include "TimeUnits.h"

namespace Utility {
namespace {

// The values index kFlagPictures, so both must keep the same order.
enum Flag { kTears, kBrokenHeart, kHeart, kKiss };
constexpr std::array kFlagPictures = {"CardUI.plist:cmLei.png", "Common.plist:cmLieTaoXin.png",
                                      "Common.plist:cmTaoXin.png", "CardUI.plist:cmKouHongYin.png"};
constexpr float kFlagScale = 0.6f;

constexpr int kHour = kSecondsPerHour;
constexpr int kFullBar = 2 * kHour;
constexpr int kStaysForGoodAbove = mgirl_info::kLongestTimedStay;
constexpr int kTextStaysForGood = 11;

// For the timed kind, 4000 seconds give kHeart, exactly 3600 kBrokenHeart and exactly 1800 kTears,
// as both limits are exclusive. kFixedFlag gives kKiss.
engine::Frame flagIcon(uint32_t seconds, bool onlyIfChanged, int& shownIndex, uint8_t kind, CountdownKind timedKind) {
    Flag flag = kind == kFixedFlag ? kKiss : kTears;
    if (kind == timedKind && seconds > kHour / 2) flag = seconds > kHour ? kHeart : kBrokenHeart;
    // The empty frame tells the caller to keep its picture. To get a first one, shownIndex must
    // start outside the flags, for example at -1.
    if (onlyIfChanged && flag == shownIndex) return {};
    shownIndex = flag;
    return CreateSpriteFrameFromName(kFlagPictures[flag]);
}

/// Her dialog, with her parting words.
void sayFarewell(uint32_t templateId) {
    QXMeetGirlOptUI::showOptDialog(templateId, nullptr, EGirlWordType::Expired);
}

}  // namespace

engine::Frame getGirlFlagIconByCountdown(uint32_t seconds, bool onlyIfChanged, int& shownIndex, uint8_t kind) {
    return flagIcon(seconds, onlyIfChanged, shownIndex, kind, kGirlCountdown);
}

engine::Frame getChildFlagIconByCountdown(uint32_t seconds, bool onlyIfChanged, int& shownIndex, uint8_t kind) {
    return flagIcon(seconds, onlyIfChanged, shownIndex, kind, kChildCountdown);
}

void loadMeetCountdown(const MeetCountdownStruct& countdown, int& shownIndex) {
    // Two hours fill the bar, and the time shown goes no higher.
    const int seconds = std::clamp(countdown.secondsLeft, 0, kFullBar);
    // Rounds down to whole percents: 5400 seconds give 5400 * 100 / 7200 = 75.
    const int percent = seconds * 100 / kFullBar;
    countdown.progressBar->setProgress(float(percent));
    // Tests the unclamped time, since the clamped one stops at two hours.
    countdown.timeLabel->setText(countdown.secondsLeft > kStaysForGoodAbove
                                     ? Text(kTextStaysForGood)
                                     : Role::getTimeStr(static_cast<uint32_t>(seconds), true));
    // Takes the clamped seconds: a negative secondsLeft would become a huge unsigned number and
    // show kHeart.
    if (engine::Frame flag = getGirlFlagIconByCountdown(seconds, countdown.onlyIfChanged, shownIndex, countdown.kind)) {
        countdown.flagIcon->setFrame(std::move(flag));
        countdown.flagIcon->setScale(kFlagScale);
    }
}

void popupExpireMGirl() {
    QXGame::MeetGirlData& girls = QXGame::Logic().metGirls();
    // Each list is emptied before its loop, so a later call does not repeat these farewells. The
    // gone girls come with their records; the expired ones are only ids and must be looked up.
    for (const mgirl_info& girl : std::exchange(girls.goneGirls, {})) sayFarewell(girl.template_id);
    for (const uint32_t girlId : std::exchange(girls.expiredGirls, {})) {
        const mgirl_info* girl = girls.getMGirlInfoPtr(girlId);
        if (!girl) continue;
        // The record is read before deleteGirl, after which the pointer must not be used.
        sayFarewell(girl->template_id);
        girls.deleteGirl(girlId);
        girls.farewelled.push_back(girlId);  // the server's next list tells that she left, and is not to say it again
    }
}

}  // namespace Utility
