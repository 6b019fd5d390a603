#include "Activities.h"

#include <set>
#include <utility>

#include "ActivityRecords.h"
#include "Calendar.h"
#include "Feature.h"

namespace server {
namespace {

/// The ends of the standing activities' runs, and of the runs that staging set.
struct Schedule {
    static constexpr auto kName = "activities";
    std::map<uint32_t, uint32_t> endById;
    WIRE_FIELDS(endById)
};

/// Staged for tests that want only the activities that they stage, whatever the hour.
struct CalendarOff {
    static constexpr auto kName = "activity calendar off";
    bool off = false;
    WIRE_FIELDS(off)
};

/// The collections, the lottery and the child lucky draw run for a month from when they are first asked about, until
/// staged otherwise.
std::map<uint32_t, uint32_t>& endsOf(World& world) {
    constexpr uint32_t kStanding[] = {kCollections, kLottery, kChildLuck};
    constexpr uint32_t kMonth = 30 * 24 * 3600;
    auto& ends = world.state<Schedule>().endById;
    for (const uint32_t id : kStanding)
        if (!ends.contains(id)) ends[id] = now() + kMonth;
    return ends;
}

// ---- The notice that an activity has begun ----

/// A new notice goes to every player in the game when one of the calendar's activities begins. Each activity keeps
/// one notice, which its next run replaces.
constexpr uint32_t kFirstNoticeId = 1000;
/// They lead nowhere: the shop and the activity centre are a tap away.
constexpr uint32_t kNoGoTarget = 0;
constexpr uint32_t kNoticeCheckSeconds = 60;

struct Notice {
    uint32_t activityId;
    const char* text;  ///< A title, a line feed and the text.
};

constexpr Notice kNotices[] = {
    {kRebate, "消费返利开始了\n活动期间消费钻石，每满一档都有回礼，到活动页看看吧。"},
    {kHalfRecharge, "半价充值开始了\n限时半价充值，首充礼包也能领，机会难得。"},
    {kHalfSale, "道具半价开始了\n商城的贵宾道具限时半价，要买趁现在。"},
    {kChildDrawEvent, "萌娃十连抽\n限时特惠：萌娃十连抽必出靓卡！"},
    {kGirlDrawEvent, "女神十连抽\n限时特惠：女神十连抽必出靓卡！"},
    {kSecondRecharge, "再充有礼\n已经充过值的岛民，再充一次还有回礼。"},
    {kSuperGoddess, "限时超级女神\n商城的女神招募里来了限时超级女神，女神兑换也能见到她。"},
    {kRechargeRanking, "充值排行开始了\n活动期间累计充值，就有回礼，排名靠前另有大奖。"},
};

/// The end of each activity's last run that the players were told of.
struct Announced {
    static constexpr auto kName = "activity notices";
    std::map<uint32_t, uint32_t> endsById;
    WIRE_FIELDS(endsById)
};

void announceBegun(World& world) {
    auto& told = world.state<Announced>().endsById;
    for (const inform_notify& notice : activityNotices(world)) {
        const uint32_t activityId = notice.notice_id - kFirstNoticeId;
        // The run's end names it: a staged run and the calendar's are told once each.
        if (std::exchange(told[activityId], notice.end_time) == notice.end_time) continue;
        for (const uint32_t roleId : world.rolesInGame()) world.player(roleId).push(Cmd::NewInform, notice);
    }
}

act_state_list listRunning(Player& player) {
    std::set<uint32_t> ids;
    for (const auto& [id, end] : endsOf(player.world())) ids.insert(id);
    for (const auto& turn : calendar::activityTurns()) ids.insert(turn.activityId);
    act_state_list list;
    for (const uint32_t id : ids)
        if (const uint32_t left = secondsLeft(player.world(), id)) list.states.push_back({id, left});
    return list;
}

/// `server activity ID SECONDS`: a run of that length from now, in place of the calendar's until it ends; 0 ends the
/// run under way.
void stageActivity(World& world, Words& words) {
    const uint32_t id = words.number(UINT8_MAX);
    endsOf(world)[id] = now() + words.number(INT32_MAX);
}

/// `server calendar off|on`: whether the calendar runs the activities that come and go.
void stageCalendar(World& world, Words& words) {
    const bool off = words.take("off");
    if (!off && !words.take("on")) throw Words::Misuse{};
    words.finish();
    world.state<CalendarOff>().off = off;
}

const Feature activities([](Routes& routes) {
    routes.request(Cmd::ActivityState, listRunning);
    routes.every("activity notices", kNoticeCheckSeconds, announceBegun);
    routes.word("activity", "ID SECONDS", stageActivity);
    routes.word("calendar", "off|on", stageCalendar);
});

}  // namespace

std::vector<inform_notify> activityNotices(World& world) {
    std::vector<inform_notify> notices;
    for (const Notice& notice : kNotices) {
        const uint32_t left = secondsLeft(world, notice.activityId);
        if (left == 0) continue;
        const std::string_view text = notice.text;
        inform_notify& running =
            notices.emplace_back(inform_notify{kFirstNoticeId + notice.activityId, now() + left, kNoGoTarget, {}});
        running.text.assign(text.begin(), text.end());
    }
    return notices;
}

uint32_t secondsLeft(World& world, uint32_t activityId) {
    const uint32_t time = now();
    const auto& ends = endsOf(world);
    const auto staged = ends.find(activityId);
    if (staged != ends.end() && staged->second > time) return staged->second - time;
    if (world.state<CalendarOff>().off) return 0;
    const std::optional<Window> run = calendar::activity(activityId, time);
    if (!run) return 0;
    // A staged run holds the calendar off until the calendar's next run after it.
    if (staged != ends.end() && run->opens < staged->second) return 0;
    return run->leftAt(time);
}

}  // namespace server
