/*
 * Reads the rows of the activity, event and reward tables and answers questions about them. The
 * load methods name their fields in the order of the columns, so reordering the arguments changes
 * how the data is read; cell wrappers step over columns or read them in a special form. The
 * lookups work on loaded rows and turn a missing one into null, a default or a result code.
 */
#include "ActivityTables.h"

#include "ResultCode.h"
#include "TableRow.h"
#include "TimeUnits.h"

namespace {

// These two stand in when the tyrant lookup fails, so getCost and getFightType have an answer even
// with an empty table.
constexpr uint32_t kDefaultTyrantCost = 100;
constexpr uint32_t kDefaultTyrantFightType = 1008;

}  // namespace

bool ActivityRecord::load(TableRow& row) {
    return row.readAll(id, cell::Raw{picture}, cell::LongQuoted{description}, minLevel, cell::skip);
}

void ActivityRecord::getProtoStruct(act_base_info& info, std::string& text) const {
    // The header carries the text's length in 16 bits while the text itself is returned
    // separately, so a description may have at most 65,535 bytes.
    info = {id, kVersion, 0, minLevel, static_cast<uint16_t>(description.size())};
    text = description;
}

int QXActivityTable::getActStruct(uint32_t activityId, act_base_info& info, std::string& description) const {
    const ActivityRecord* activity = getData(activityId);
    if (activity) activity->getProtoStruct(info, description);
    return activity != nullptr;
}

void QXActivityTable::getAvailableActivity(std::vector<const ActivityRecord*>& out, uint32_t level) const {
    // Appends to the list without clearing it first.
    for (const ActivityRecord& activity : rows())
        if (activity.checkLevel(level)) out.push_back(&activity);
}

bool ImpactStarRecord::load(TableRow& row) {
    return row.readAll(id, diamonds, coins, cardId, cell::LongQuoted{rewardText});
}

bool ActnessRecord::load(TableRow& row) {
    return row.readAll(id, name, targetCount, points, neededLevel);
}

uint32_t QXActnessTable::openLevel(uint8_t feature) const {
    const ActnessRecord* row = getData(feature);
    // A feature without a row gets level 0, which any role has reached.
    return row ? row->neededLevel : 0;
}

bool ActnessRewardRecord::load(TableRow& row) {
    return row.readAll(id, neededPoints, cardIds);
}

bool FestivalRecord::load(TableRow& row) {
    return row.readAll(id, cell::LongQuoted{rules}, cell::Date{start}, seconds, cell::skip, enabled);
}

const FestivalRecord* QXFestivalTable::current(std::time_t now) const {
    // Before the start the difference is negative and so passes too. With a start of 1000 and 500
    // seconds, 900 and 1499 match but 1500 doesn't. This needs a time_t that is signed and wider
    // than 32 bits.
    return firstWhere([now](const FestivalRecord& each) { return each.enabled && now - each.start < each.seconds; });
}

bool TyrantInfo::load(TableRow& row) {
    return row.read(showId, hitRewards, cell::Skip{3}, instantHitPrice, cell::LongQuoted{description});
}

bool TyrantRecord::load(TableRow& row) {
    return row.readAll(id, fightType, tyrants);
}

uint16_t QXFightTyrantTable::getTyrantInfo(TyrantTypeEnum type, TyrantInfo& info) const {
    const TyrantRecord* event = getData(kRow);
    if (!event) return ResultCode::NoTyrantRecord;
    // NoneLeft equals the size of the tyrants array, so this check also keeps the index below in
    // range. On either error info is left as it was.
    if (type >= TyrantTypeEnum::NoneLeft) return ResultCode::NoSuchTyrantType;
    info = event->tyrants[static_cast<size_t>(type)];
    return ResultCode::Success;
}

uint32_t QXFightTyrantTable::getCost(TyrantTypeEnum type) const {
    TyrantInfo tyrant;
    return getTyrantInfo(type, tyrant) == ResultCode::Success ? tyrant.instantHitPrice : kDefaultTyrantCost;
}

uint32_t QXFightTyrantTable::getFightType() const {
    const TyrantRecord* event = getData(kRow);
    return event ? event->fightType : kDefaultTyrantFightType;
}

bool LotharioRecord::load(TableRow& row) {
    return row.read(id, neededDays, cardIds, cell::Skip{4}, description);
}

bool SignInRecord::load(TableRow& row) {
    return row.read(id, packageId, firstWeekPackageId);
}

uint32_t SignInRecord::packageAfter(uint32_t seconds) const {
    // The first week ends just before 604,800 seconds; from that second on the ordinary package
    // applies.
    return seconds < kSecondsPerWeek ? firstWeekPackageId : packageId;
}

bool CostRebateRecord::load(TableRow& row) {
    return row.read(id, spent, packageId);
}

bool HydrangeaRecord::load(TableRow& row) {
    return row.read(id, cell::Skip{3}, shownOpenPrice, openPrice, cell::Skip{2}, specialDropRule, cell::Skip{2},
                    coinsPerHealth, fullHealth);
}

uint32_t HydrangeaRecord::healable(uint32_t health, uint32_t coins) const {
    // Keeps the division from having a zero divisor and the subtraction from wrapping.
    if (coinsPerHealth == 0 || health >= fullHealth) return 0;
    // With health 70 of 100, 45 coins and 2 coins a point, 30 points are missing but 22 can be
    // paid for, so the result is 22.
    return std::min(fullHealth - health, coins / coinsPerHealth);
}

bool DailyRewardRecord::load(TableRow& row) {
    return row.read(id, text, cardId, startMinute, endMinute);
}

bool InformRecord::load(TableRow& row) {
    return row.readAll(id, cell::Date{endDate}, kind, cell::LongQuoted{text}, flag);
}

bool StrategyRecord::load(TableRow& row) {
    if (!row.readAll(id, cell::LongQuoted{body})) return false;
    // The first line becomes the title and leaves the body, together with its line break. A text
    // of one line stays whole in the body and has no title.
    if (const size_t lineEnd = body.find('\n'); lineEnd != body.npos) {
        title = body.substr(0, lineEnd);
        body.erase(0, lineEnd + 1);
    }
    return true;
}

bool SLRewardRecord::load(TableRow& row) {
    return row.read(id, cardId, weight);
}

bool GuideRewardRecord::load(TableRow& row) {
    return row.readAll(id, packageId);
}

bool GMRecord::load(TableRow& row) {
    return row.readAll(id);
}
