/*
 * Tracks the girls whom the player has met, the gifts tied up in adoptions, and the girls who
 * left. A server list replaces the met girls and rebuilds the gift totals, while the goodbyes
 * still to be shown are kept. Between lists, updateTimeStamp runs the countdowns, and deleteGirl
 * and rebackGirl adjust single girls. The gift totals must match the girls being adopted, so a
 * change of that state has to go with addGiveGift or removeGiveGift.
 */
#include "MeetGirlData.h"

#include <algorithm>

#include "GirlTables.h"

namespace QXGame {
namespace {

std::pair<uint8_t, uint32_t> SortKey(const mgirl_info& girl) {
    // Orders by state first, then by the countdown that runs in that state, shortest first.
    const uint32_t secondsLeft = girl.state == mgirl_info::kStaying ? girl.stay_seconds : girl.adoption_seconds;
    return {girl.state, secondsLeft};
}

}  // namespace

void MeetGirlData::loadMeetGirls(std::span<const mgirl_info> received) {
    // Girls leave by their own countdown or as gone in a list, never by an empty one.
    if (received.empty()) return;
    givenGifts.clear();
    metGirls.clear();
    // The server lists a girl as gone once: her goodbye waits for a screen that says it, past the lists that follow.
    const auto isGone = [this](uint32_t girlId) {
        return std::ranges::count(goneGirls, girlId, [](const mgirl_info& each) { return +each.girl_id; }) > 0;
    };

    // Entries beyond kMostGirls are ignored. A gone girl whose goodbye was already said uses up
    // her mark in `farewelled` and is not queued again.
    for (const mgirl_info& girl : received.first(std::min(received.size(), kMostGirls))) {
        const uint32_t girlId = girl.girl_id;
        if (girl.state != mgirl_info::kGone)
            metGirls.push_back(girl);
        else if (std::erase(farewelled, girlId) == 0 && !isGone(girlId))
            goneGirls.push_back(girl);
        if (girl.state == mgirl_info::kBeingAdopted) addGiveGift(girl.template_id);
    }
    std::ranges::stable_sort(metGirls, {}, SortKey);
}

// Takes off one second per call, so it has to be called once a second.
void MeetGirlData::updateTimeStamp() {
    for (mgirl_info& girl : metGirls) {
        if (girl.state == mgirl_info::kBeingAdopted && girl.adoption_seconds > 0) --girl.adoption_seconds;

        // A stay of 0 or above the longest timed one does not count down. Going from 1 to 0
        // reports the girl as expired once; she stays in the list until deleted.
        const bool stayRuns = girl.stay_seconds > 0 && girl.stay_seconds <= mgirl_info::kLongestTimedStay;
        if (girl.state == mgirl_info::kStaying && stayRuns && --girl.stay_seconds == 0)
            expiredGirls.push_back(uint32_t{girl.girl_id});
    }
}

mgirl_info* MeetGirlData::getMGirlInfoPtr(uint32_t girlId) {
    const auto found = std::ranges::find(metGirls, girlId, [](const mgirl_info& girl) { return girl.girl_id; });
    return found != metGirls.end() ? &*found : nullptr;
}

void MeetGirlData::deleteGirl(uint32_t girlId) {
    const mgirl_info* girl = getMGirlInfoPtr(girlId);
    if (!girl) return;
    // The gifts are released before the erase, which invalidates `girl`.
    if (girl->state == mgirl_info::kBeingAdopted) removeGiveGift(girl->template_id);
    metGirls.erase(metGirls.begin() + (girl - metGirls.data()));
}

void MeetGirlData::rebackGirl(uint32_t girlId) {
    mgirl_info* girl = getMGirlInfoPtr(girlId);
    if (!girl || girl->state != mgirl_info::kBeingAdopted) return;
    girl->state = mgirl_info::kStaying;
    removeGiveGift(girl->template_id);
}

void MeetGirlData::addGiveGift(uint32_t girlTemplateId) {
    const GiftRecord* row = QXGirlGiftTable::getInstance()->getData(girlTemplateId);
    if (!row) return;
    // Totals add up over girls: two who each take 3 of a card make 6, and removing one leaves 3.
    for (const card_num_info& gift : row->gifts) givenGifts[uint32_t{gift.template_id}] += gift.count;
}

void MeetGirlData::removeGiveGift(uint32_t girlTemplateId) {
    const GiftRecord* row = QXGirlGiftTable::getInstance()->getData(girlTemplateId);
    if (!row) return;
    for (const card_num_info& gift : row->gifts) {
        const auto given = givenGifts.find(uint32_t{gift.template_id});
        if (given == givenGifts.end()) continue;
        given->second -= static_cast<int>(gift.count);
        // Spent entries are erased, so the map lists only cards that are still tied up.
        if (given->second <= 0) givenGifts.erase(given);
    }
}

}  // namespace QXGame
