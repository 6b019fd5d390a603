// What the server's system events do to the state, and the lines that tell of them.
#include <algorithm>

#include "ActivityData.h"
#include "CardTables.h"
#include "ChatData.h"
#include "ContestData.h"
#include "FlirtPlayerData.h"
#include "Format.h"
#include "GameLogicInfo.h"
#include "Markup.h"
#include "PlayerInfoManager.h"
#include "QXHydrangeaData.h"
#include "QXTextData.h"
#include "QXUIWrapper.h"
#include "Role.h"
#include "ScriptTables.h"
#include "SociatyData.h"

namespace QXGame {

namespace {

using enum EMsgType;
using Utility::QXTextData;

constexpr int kTextYou = 271;
constexpr int kTextMaintenanceSoon = 296;
/// The dialog that warns of maintenance has a tag of its own.
constexpr int kMaintenanceDialogTag = 4000;

// Compared with the `kind` of an event as it arrives, so the numbers must match the server's. The
// guild kinds are a range, 134 to 140, handled as one. A number not covered here, such as 146,
// changes nothing and gives no line.
enum EventKind : uint8_t {
    kGiftRobbed = 128,
    kGiftDefended = 129,
    kHouseTaken = 130,
    kHouseDefended = 131,
    kEvicted = 132,
    kHouseChangedHands = 133,
    kFirstGuildEvent = 134,
    kLastGuildEvent = 140,
    kGardenVisited = 141,
    kLeaseOver = 142,
    kFlowersReady = 143,
    kArenaLost = 144,
    kMaintenance = 145,
    kFlirted = 147,
    kFlirtRepelled = 148,
    kInviteCodeUsed = 149,
    kBallGrabbed = 150,
    kBallDefended = 152,
    kBefriended = 153,
    kGlamourGained = 154,
    kContestLost = 155,
};

/// What a line's format is filled with. The actor, its first argument, is always an id and a name.
enum class Shape { Actor, ActorAndValue, ActorAndTarget, ActorTargetAndCard };
enum Audience : bool { kEveryone = false, kNotTheActor = true };

// `noticeId` is the key of the format text in the notice table, and that text must suit the
// arguments which `shape` supplies.
struct EventLine {
    uint8_t kind;
    uint16_t noticeId;
    Shape shape;
    Audience audience;
    std::vector<EMsgType> channels;
};

// Null means that the event has no chat line, though it may still change the state, as maintenance
// and guild events do. The table is static, so the pointer stays valid.
const EventLine* FindLine(uint8_t kind) {
    static const EventLine kLines[] = {
        {kGiftRobbed, 1001, Shape::ActorTargetAndCard, kNotTheActor, {Events, System}},
        {kGiftDefended, 1002, Shape::Actor, kNotTheActor, {Events, System}},
        {kHouseTaken, 1003, Shape::ActorAndTarget, kEveryone, {Events, World}},
        {kHouseDefended, 1004, Shape::Actor, kNotTheActor, {Events, World}},
        {kEvicted, 1005, Shape::ActorAndTarget, kEveryone, {Events, World}},
        {kHouseChangedHands, 1006, Shape::ActorAndTarget, kEveryone, {Events, World}},
        {kGardenVisited, 1007, Shape::Actor, kNotTheActor, {Events, World}},
        {kLeaseOver, 1008, Shape::Actor, kEveryone, {Events, World}},
        {kFlowersReady, 1009, Shape::Actor, kEveryone, {Events, World}},
        {kArenaLost, 1010, Shape::ActorAndValue, kNotTheActor, {Events, ArenaRecords, World}},
        {kFlirted, 1012, Shape::ActorAndTarget, kNotTheActor, {Events, World}},
        {kFlirtRepelled, 1013, Shape::Actor, kNotTheActor, {Events, World}},
        {kInviteCodeUsed, 1018, Shape::Actor, kEveryone, {System, World}},
        {kBallGrabbed, 1019, Shape::Actor, kEveryone, {Events, World}},
        {kBallDefended, 1021, Shape::Actor, kEveryone, {Events, World}},
        {kBefriended, 1020, Shape::Actor, kEveryone, {System, World}},
        {kContestLost, 1022, Shape::ActorAndValue, kEveryone, {Events, World}},
    };
    const auto found = std::ranges::find(kLines, kind, &EventLine::kind);
    return found == std::end(kLines) ? nullptr : found;
}

bool IsOwn(uint32_t roleId) {
    return roleId == Role::getInstance()->GetRoleID();
}

std::string Label(uint32_t roleId, std::string_view name) {
    if (roleId == 0) return "";
    // Another player's name is escaped so that characters in it aren't taken for markup in the
    // rich text.
    return IsOwn(roleId) ? QXTextData::GetString2(kTextYou) : Utility::EscapeMarkup(name);
}

// An event carries only the target's id, so the name comes from the player cache, with "NULL"
// standing in for an unknown player.
std::string TargetLabel(uint32_t roleId) {
    const SPlayerInfo* target = PlayerInfoManager::GetSigleton().CheckOutPlayerById(roleId, false);
    return Label(roleId, target ? target->brief.name.view() : "NULL");
}

// `ProcessEvent` turns away a robbery whose card isn't in the table, which is why `Compose` can
// use the result unchecked.
const CardRecord* RobbedCard(const event_info& event) {
    return QXCardTable::getInstance()->getData(event.value);
}

std::string Compose(const EventLine& line, const event_info& event) {
    // The comparison relies on the order of `Shape`: it picks `Actor` and `ActorAndValue`. These
    // lines are never shown to the actor himself, so his plain name will do, and it appears even
    // with an actor id of 0, for which `Label` would give nothing.
    const bool byName = line.audience == kNotTheActor && line.shape < Shape::ActorAndTarget;
    const std::string_view name = event.actor_name.view();
    const std::string actor = byName ? Utility::EscapeMarkup(name) : Label(event.actor_id, name);
    const auto format = [&](auto... more) {
        return Utility::Format(QXNoticeTable::getInstance()->getDesc(line.noticeId), event.actor_id, actor, more...);
    };
    const uint32_t target = event.target_id;
    const uint32_t value = event.value;
    switch (line.shape) {
        case Shape::Actor: return format();
        // The value is passed twice because the format receives it as two separate arguments.
        case Shape::ActorAndValue: return format(value, value);
        case Shape::ActorAndTarget: return format(target, TargetLabel(target));
        case Shape::ActorTargetAndCard: return format(target, TargetLabel(target), value, RobbedCard(event)->name);
    }
    return {};
}

// The event carries the new total, not the difference. With a glamour of 300, a value of 350 gives
// 50 and one of 250 gives -50, provided the limit is no lower than these. The cast lets a negative
// total through.
int GlamourChange(const event_info& event) {
    return std::clamp(static_cast<int>(event.value), -Role::kMaxGlamour, Role::kMaxGlamour) -
           Role::getInstance()->GetGlam();
}

void TakeGlamourGain(const event_info& event) {
    const int gain = GlamourChange(event);
    // Unlike a flirt, which may also lower the glamour, this event counts only for the player's
    // own role and only as a rise.
    if (!IsOwn(event.actor_id) || gain <= 0) return;
    Logic().flirt().glamourGain = gain;
    Role::getInstance()->AddGlam(gain, false);
}

void TakeContestLoss(uint32_t points) {
    ++Logic().activity().news.arenaLosses;
    Logic().activity().news.pointsLost += points;
    ContestData& contest = Logic().contest();
    contest.needsRefresh = true;
    // Taking off no more than there is keeps the unsigned number from wrapping: 30 points less a
    // loss of 50 leave 0, while the news still counts all 50.
    contest.points -= std::min(contest.points, points);
}

void Apply(const event_info& event, bool flyText) {
    SAwayNews& news = Logic().activity().news;
    switch (event.kind) {
        case kGiftRobbed:
            // Without the flag no card is taken and no loss is counted, but the line is still
            // shown.
            if (!event.flag) break;
            ++news.robbed;
            Role::getInstance()->inventory().consumeItemCard(event.value, 1);
            break;
        case kEvicted:
            // An eviction in which the player is the actor is not counted as a loss.
            if (!IsOwn(event.actor_id)) ++news.otherLosses;
            break;
        case kMaintenance:
            // The value is in seconds and is cut to whole minutes: 300 is shown as 5, and 90 as 1.
            Screens().showNotice(
                Utility::Format(QXTextData::GetString2(kTextMaintenanceSoon), event.value / kSecondsPerMinute),
                kMaintenanceDialogTag);
            break;
        case kFlirted:
            ++news.flirted;
            Role::getInstance()->AddGlam(GlamourChange(event), flyText);
            break;
        case kBallGrabbed:
            // A value of 0 takes no ball away; the chat line appears all the same.
            if (event.value != 0) Logic().hydrangea().OnBallLost(event.value, event.actor_name.str());
            break;
        case kGlamourGained: TakeGlamourGain(event); break;
        case kContestLost: TakeContestLoss(event.value); break;
        default:
            // Other kinds without a case, such as a defended gift, end here unchanged and have at
            // most a chat line.
            if (event.kind >= kFirstGuildEvent && event.kind <= kLastGuildEvent) Logic().sociaty().ProcessEvent(event);
    }
}

}  // namespace

void ChatData::ProcessEvent(const event_info& event, bool flyText) {
    // The actor is put into the cache even if the event is dropped below.
    PlayerInfoManager::GetSigleton().AddPlayer(event.actor_id, event.actor_name.view());

    const EventLine* line = FindLine(event.kind);
    // Returns before `Apply`, so the player's own deed neither changes the state nor shows a line.
    // With `kEveryone` the actor gets both.
    if (line && line->audience == kNotTheActor && IsOwn(event.actor_id)) return;
    if (event.kind == kGiftRobbed && !RobbedCard(event)) return;

    // Applied before the check for a line, because some kinds only change the state.
    Apply(event, flyText);
    if (!line) return;
    const std::string text = Compose(*line, event);
    // Pushed without a speaker's id, so no empty line follows, and the same text goes to each
    // channel of the row.
    for (const EMsgType channel : line->channels) PushMsg(channel, text);
}

}  // namespace QXGame
