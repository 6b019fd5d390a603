/*
 * Turns the server's replies and the table rows into what the screens of the activities show: task
 * progress, shuffled wheels, milestones, map events, notices and card collections. An update
 * rebuilds its derived lists from the reply, and many raise a changeCounter once the new values
 * are in place. Level, stars and reward flags are read from the role during the update, so
 * activeness and milestones keep their old view until they are updated again. Remaining times are
 * worked out on request from a countdown or a stored start.
 */
#include "ActivityStates.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "ActivityData.h"
#include "ActivityTables.h"
#include "ExchangeTables.h"
#include "GameInfoCenter.h"
#include "InvestData.h"
#include "QXCommonConfigTable.h"
#include "Role.h"
#include "engine/Log.h"

namespace QXGame {
namespace {

constexpr uint32_t kFlagWordBits = 32;
constexpr uint32_t kDaysPerWeek = 7;

template <class Slots>
void Shuffle(Slots& slots) {
    // Each slot changes places with an earlier one or with itself, which makes all orders
    // practically equally likely. A list of one or none stays as it is.
    for (size_t i = 1; i < slots.size(); ++i) std::swap(slots[i], slots[lrand48() % (i + 1)]);
}

/// A text without a line feed gives neither title nor body.
SActivityNotice MakeNotice(uint32_t id, uint32_t endTime, uint32_t kind, const std::string& text) {
    const size_t lineEnd = text.find('\n');
    if (lineEnd == std::string::npos) return {id, endTime, kind, {}, {}};
    // Only the first line feed divides the text; further ones stay in the body.
    return {id, endTime, kind, text.substr(0, lineEnd), text.substr(lineEnd + 1)};
}

}  // namespace

// ---- Daily activeness ----

uint32_t SActnessData::RewardFlag(uint32_t tier) {
    // Tier 1 uses the first flag itself and tier 3 the one two bits higher. Tiers outside 1 to 32
    // give 0, as their shift would be undefined.
    return tier >= 1 && tier <= kFlagWordBits ? uint32_t{kFlagFirstActivenessTier} << (tier - 1) : 0;
}

void SActnessData::UpdateStates(const actness_record_list& progress) {
    points = 0;
    tasks.clear();
    for (uint8_t id = 1; id <= actness_record_list::kTaskCount; ++id) {
        const ActnessRecord* row = QXActnessTable::getInstance()->getData(id);
        if (!row || row->targetCount == 0) continue;
        const uint32_t done = std::min<uint32_t>(row->targetCount, progress.done[id - 1]);
        // Points count per completion up to the target: at 10 points and a target of 3, five
        // completions give 30. Tasks above the player's level still add their points but are left
        // out of the list.
        points += row->points * done;
        if (Role::getInstance()->getLevel() >= row->neededLevel)
            tasks.push_back({id, row->name, row->targetCount, done, row->points, row->neededLevel});
    }
    points = std::min(points, kMaxPoints);
    // Has to follow the sum and its cap, because the tiers are compared with points.
    UpdateRewardState();
}

void SActnessData::UpdateRewardState() {
    rewardStates.clear();
    for (const ActnessRewardRecord& row : QXActnessRewardTable::getInstance()->rows()) {
        // The flag is tested before the points, so a claimed tier stays taken however many points
        // there are now.
        if (Role::getInstance()->getUserFlag(RewardFlag(row.id)))
            rewardStates.push_back(RewardState::Taken);
        else
            rewardStates.push_back(points >= row.neededPoints ? RewardState::Claimable : RewardState::TooFewPoints);
    }
}

// ---- Wheels ----

void BroadcastList::Push(std::string line) {
    // The oldest line makes room for the new one.
    if (size() >= kMaxLines) erase(begin());
    push_back(std::move(line));
}

void STurnTableData::UpdateData(const serial_open_res& reply) {
    prizes.clear();
    for (int slot = 0; slot < kWheelSlots; ++slot) prizes.push_back(uint32_t{reply.prizes[slot]});
    // The reply puts the won prize first, so it has to be remembered before the shuffle moves it.
    const uint32_t won = prizes.front();
    Shuffle(prizes);
    // Among equal prizes the last one is taken. If 5 was won and the wheel reads 3, 5, 9, 5, the
    // reverse search stops at the last 5, base() lies one behind it at 4, and subtracting 1 gives
    // index 3.
    winningIndex = std::find(prizes.rbegin(), prizes.rend(), won).base() - prizes.begin() - 1;
    ++changeCounter;
}

void SChildLuckDrawData::UpdateData(const draw_lucky_child_res& reply) {
    freeDraws = reply.free_draws;
    price = reply.price;

    std::array<int, kWheelSlots> order;
    std::iota(order.begin(), order.end(), 0);
    // Shuffles positions instead of prizes, so the won entry, number 0 of the reply, is found
    // without comparing prizes. The order 2, 0, 1 gives winningIndex 1, and slot 1 then receives
    // reply.prizes[0].
    Shuffle(order);
    winningIndex = std::ranges::find(order, 0) - order.begin();
    prizes.clear();
    for (const int index : order) prizes.push_back(reply.prizes[index]);
    ++changeCounter;
}

// ---- Star milestones ----

void SImpactStarData::UpdateState(const impact_record_list& list) {
    // An empty list leaves the earlier milestones and hasReward untouched.
    if (list.taken.empty()) return;
    milestones.clear();
    for (const bool taken : list.taken) {
        // The size is the index of the milestone about to be added, so each needs one star more
        // than its index: with 3 stars the first three are reached and the fourth is not.
        const bool reached = milestones.size() < Role::getInstance()->getStar();
        milestones.push_back(taken ? State::Taken : reached ? State::Claimable : State::StarTooLow);
    }
    hasReward = std::ranges::count(milestones, State::Claimable) > 0;
}

void SImpactStarData::AdoptImpact(const adopt_impact_reward_res& reply) {
    hasReward = false;
    // The reply counts from 1, so index 1 marks entry 0. An index outside the list changes no
    // entry.
    if (ENGINE_CHECK(reply.index >= 1 && reply.index <= milestones.size())) milestones[reply.index - 1] = State::Taken;
}

// ---- Events on the investment map ----

void HouseEventData::Start(const house_event_state& state) {
    areaId = state.area_id;
    countdown.Start(state.seconds_left);
    SetPlayers(state.players);
}

void HouseEventData::SetPlayers(uint32_t count) {
    players = count;
    ++changeCounter;
}

void SSpeculateData::updateTime() {
    if (countdown.seconds != 0) return HouseEventData::updateTime();
    // Reached on every call once the countdown is at 0, but EndOnTheMap clears areaId and so
    // stamps the end only once.
    EndOnTheMap();
}

void SSpeculateData::Take(const house_event_state& state) {
    // Must precede Start, which overwrites the areaId that EndOnTheMap compares with the open
    // area.
    if (state.area_id == 0) EndOnTheMap();
    Start(state);
}

void SSpeculateData::EndOnTheMap() {
    // Only an event in the area that is open now gets an end stamp; elsewhere both fields keep
    // their values.
    if (areaId != 0 && areaId == Logic().invest().openAreaId) {
        areaId = 0;
        endStamp = LocalNow();
    }
}

void SCircuseeData::End(const circusee_over_info& info, uint32_t coinsGained) {
    // What came, whichever of the war's end and its area's reset arrived first: a consolation is not the area's prize.
    result = info;
    // Replaces the figure just copied with info, so it has to come after that assignment.
    result.coins = coinsGained;
    areaId = 0;
    countdown.seconds = 0;
    endStamp = LocalNow();
    ++changeCounter;
}

uint32_t SCircuseeData::GetHealCD() const {
    // nextHealTime is measured on the server's clock. Asking for that clock also moves it on and
    // may turn the day.
    return SecondsBetween(Logic().activity().GetServerTime(), nextHealTime);
}

// ---- Festival ----

void SFestivalData::UpdateInfo(const exchange_act_info& info) {
    value = info.value;
    presetTipProp = info.tip_prop;
    weekExchange.Start(info.seconds_left);

    // Once the exchange is over the tables are not read, so the zeroed props and empty rules leave
    // no prop and no tip.
    SFPropId props{};
    SFRuleDesc rules;
    if (info.seconds_left != 0) {
        QXCommonConfigTable::getInstance()->getSFPropId(props);
        QXCommonConfigTable::getInstance()->getSFRuleDesc(rules);
    }
    // The weeks take turns through the table: with four entries, week 6 would use entry 2.
    propId = props[info.week % props.size()];
    lotteryTip = rules[info.week % rules.size()];
}

uint32_t SFestivalData::GetMainLayerTipProp() const {
    if (presetTipProp != 0) return presetTipProp;
    // Without a preset, the prop is advertised only on the last day of the exchange, and only to a
    // player who holds such a card.
    if (propId == 0 || GetLeftWeekExchangeTime() >= kSecondsPerDay) return 0;
    return Role::getInstance()->inventory().getCardsByTemplateId(propId).empty() ? 0 : propId;
}

std::string SFestivalData::GetFestivalLottoryTip() const {
    if (presetTipProp == 0) return lotteryTip;
    const char* tip = QXCommonConfigTable::getInstance()->getSValue(Setting::FestivalLotteryTip);
    return tip ? tip : "";
}

// ---- The free VIP day ----

uint32_t SFreeVIPData::GetFreeVipLeftTime() {
    if (startTime == 0 || Role::getInstance()->isVipUser()) return 0;
    const uint32_t now = LocalNow();
    // The comparison comes first because the unsigned difference would wrap if the clock stood
    // before the start. An hour after the start, 82800 seconds are left.
    if (now >= startTime && now - startTime < kSecondsPerDay) return kSecondsPerDay - (now - startTime);
    // A start of 0 means no free day, so the end is recorded and saved once, and later calls
    // return early.
    _SetStartTime(0);
    ended = true;
    return 0;
}

void SFreeVIPData::_SetStartTime(uint32_t time) {
    startTime = time;
    ++Role::getInstance()->data().changeCounter;
    Center().SaveGameLogicInfo(ESaveDataFlag::Main);
}

// ---- Notices ----

SActivityNotice* SActivityNoticeData::GetNoticeByID(uint32_t id) {
    const auto found = std::ranges::find(notices, id, &SActivityNotice::id);
    return found == notices.end() ? nullptr : &*found;
}

void SActivityNoticeData::UpdateFromTable() {
    for (const InformRecord& row : QXInformTable::getInstance()->rows()) {
        // A notice already known by its id is kept, so a pushed version is not replaced by the
        // table's, and repeated calls add no duplicates.
        if (GetNoticeByID(row.id) || row.endDate < LocalNow()) continue;
        _Append(MakeNotice(row.id, static_cast<uint32_t>(row.endDate), row.kind, row.text));
    }
}

void SActivityNoticeData::AddNewInfo(const inform_notify& push, const std::string& fallbackText) {
    if ((push.text.empty() && fallbackText.empty()) || push.end_time < LocalNow()) return;
    // Ends the text at the first zero byte, so that padding does not get into the body.
    const std::string pushedText(push.text.begin(), std::ranges::find(push.text, '\0'));
    SActivityNotice notice =
        MakeNotice(push.notice_id, push.end_time, push.kind, push.text.empty() ? fallbackText : pushedText);

    if (SActivityNotice* known = GetNoticeByID(notice.id)) {
        *known = std::move(notice);
        // A changed version of a known notice leaves the mark of the newest seen one alone.
        return;
    }
    // Lowers the mark below the new id: with 12 seen, a push of 9 sets it to 8, while a mark of 5
    // stays. Id 0 has no predecessor and is skipped.
    if (notice.id != 0) newestSeenId = std::min(newestSeenId, notice.id - 1);
    _Append(std::move(notice));
}

void SActivityNoticeData::_Append(SActivityNotice notice) {
    largestId = std::max(largestId, notice.id);
    notices.push_back(std::move(notice));
}

// ---- Sign-in ----

bool SSignInData::isFirstWeek() const {
    // Counts from the midnight that began the day of creation, not from its hour, so a role
    // created late on a Monday leaves its first week as the next Monday begins. Seven signed days
    // end it sooner.
    const uint32_t start = LocalMidnight(Role::getInstance()->record().created_at) + 1;
    const uint32_t now = Logic().activity().GetServerTime();
    return now >= start && now - start < kSecondsPerWeek && info.days_signed < kDaysPerWeek;
}

// ---- Card collections ----

void SActivityCollectData::ResetData() {
    countdown = {};
    collections = {};
}

void SActivityCollectData::UpdateData(const collect_list& list) {
    ResetData();
    // The state's seconds are only as fresh as the last count, so they are brought up to date
    // before being copied.
    Logic().activity().UpdateActvityStateTime();
    countdown.Start(Logic().activity().GetActvityStateTime(kCollectActivity));
    for (const uint32_t id : list.collection_ids) {
        const ExchangeCollectRecord* row = QXExchangeCollectTable::getInstance()->getData(id);
        // Types count from 1 and the lists from 0. Ids without a row or with a type out of range
        // are dropped.
        if (row && row->type >= 1 && row->type <= kTypeCount) collections[row->type - 1].push_back(id);
    }
    ++changeCounter;
}

uint32_t SActivityCollectData::GetLeftTime() {
    countdown.Update();
    return countdown.seconds;
}

void SActivityCollectData::GetCardListByType(uint32_t type, std::vector<uint32_t>& out) const {
    out.clear();
    // Tests the seconds as last counted, since only GetLeftTime moves this countdown on.
    if (countdown.seconds == 0 || type < 1 || type > kTypeCount) return;
    // Hands the ids out in reverse of the server's order: 4, 7, 9 comes out as 9, 7, 4.
    out.assign(collections[type - 1].rbegin(), collections[type - 1].rend());
}

}  // namespace QXGame
