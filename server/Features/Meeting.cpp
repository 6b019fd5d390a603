// Meeting girls: four are on offer, and one who is met hands over her card and then stays a while in a met-girl slot.

#include <array>

#include "CampaignTables.h"
#include "CardTables.h"
#include "DayMissions.h"
#include "Feature.h"
#include "GirlRecords.h"
#include "GirlTables.h"
#include "MetGirls.h"

namespace server {
namespace {

/// First in a role's first offer: the tutorial's coins buy her, and a birth with her never fails.
constexpr uint32_t kTutorialGirl = 11001;
constexpr auto kGirlPoints = ExchangePointTypeEnum::GirlPoints;

/// Each girl is rolled when she is offered, and goes by the id that her card will have. 0 is an empty place.
using Offer = std::array<one_prop_reward, pgirl_list::kMostGirls>;

struct Meetings {
    static constexpr auto kName = "meetings";
    Offer offer{};
    bool everOffered = false;
    WIRE_FIELDS(offer, everOffered)
};

mgirl_info describe(const one_prop_reward& girl) {
    mgirl_info info{.girl_id = girl.card_id, .template_id = girl.template_id, .attributes = girl.attributes};
    info.attributes.b_max = 0;  // her reincarnation maximum is told when she is met
    return info;
}

// ---- The offer ----

const ConnectGirlRecord& termsFor(Player& player) {
    return found(QXConnectGirlTable::getInstance()->getData(player.role().getStar()), ResultCode::GetGirlFailed);
}

struct Candidate {
    uint32_t girl = 0;
    uint32_t weight = 0;
};

/// The girls of the tasks that the role has passed, each with the weight that her task gives her: only a girl who
/// has been rescued comes to a meeting.
std::vector<Candidate> rescuedGirls(Player& player) {
    const uint32_t next = player.role().data().propelProgress;
    std::vector<Candidate> girls;
    for (const PropelTaskRecord& task : QXPropelTaskTable::getInstance()->rows()) {
        if (task.id >= next || task.girlWeight == 0) continue;
        if (!QXCardTable::getInstance()->getAs<GirlCardRecord>(task.girlId)) continue;
        const auto known = std::ranges::find(girls, task.girlId, &Candidate::girl);
        if (known != girls.end())
            known->weight += task.girlWeight;
        else
            girls.push_back({task.girlId, task.girlWeight});
    }
    return girls;
}

/// Takes one girl out of the candidates, by weight.
uint32_t drawOut(Player& player, std::vector<Candidate>& candidates) {
    uint32_t total = 0;
    for (const Candidate& candidate : candidates) total += candidate.weight;
    uint32_t rest = player.dice().between(1, total);
    auto drawn = candidates.begin();
    while (rest > drawn->weight) rest -= drawn++->weight;
    const uint32_t girl = drawn->girl;
    candidates.erase(drawn);
    return girl;
}

/// Up to four girls, each once.
void renewOffer(Player& player) {
    Meetings& meetings = player.state<Meetings>();
    std::vector<Candidate> candidates = rescuedGirls(player);
    require(!candidates.empty(), ResultCode::NoGirlRescuedYet);
    std::vector<uint32_t> girls;
    const auto tutorial = std::ranges::find(candidates, kTutorialGirl, &Candidate::girl);
    if (!std::exchange(meetings.everOffered, true) && tutorial != candidates.end()) {
        girls.push_back(kTutorialGirl);
        candidates.erase(tutorial);
    }
    while (girls.size() < meetings.offer.size() && !candidates.empty()) girls.push_back(drawOut(player, candidates));
    meetings.offer = {};
    std::ranges::transform(girls, meetings.offer.begin(), [&](uint32_t girl) { return player.roll(girl); });
}

pgirl_list listOffer(Player& player, uint32_t balance) {
    pgirl_list list{.balance = balance, .girl_points = player.role().getExchangePoint(kGirlPoints)};
    const Offer& offer = player.state<Meetings>().offer;
    for (size_t slot = 0; slot < offer.size(); ++slot)
        if (offer[slot].card_id != 0) list.girls.emplace_back(describe(offer[slot])).slot = slot;
    return list;
}

pgirl_list showOffer(Player& player) {
    const auto isEmpty = [](const one_prop_reward& place) { return place.card_id == 0; };
    if (std::ranges::all_of(player.state<Meetings>().offer, isEmpty)) renewOffer(player);
    return listOffer(player, player.role().getFreeNum(FreeNumTypeEnum::GirlRefresh));
}

pgirl_list refresh(Player& player, const req_refresh_pgirl& request) {
    renewOffer(player);
    if (request.kind == req_refresh_pgirl::kFree) {
        player.spendFreeUse(FreeNumTypeEnum::GirlRefresh);
        return showOffer(player);
    }
    require(request.kind == req_refresh_pgirl::kPaid, ResultCode::NoGirlHandler);
    Role& role = player.role();
    player.spend(CostTypeEnum::Diamonds, termsFor(player).refreshPrice);
    role.setExchangePoint(kGirlPoints, role.getExchangePoint(kGirlPoints) + termsFor(player).refreshPoints);
    return listOffer(player, role.getDiamond());
}

// ---- Meeting one ----

res_meet_pgirl meet(Player& player, uint32_t girlId) {
    Meetings& meetings = player.state<Meetings>();
    const auto place = std::ranges::find(meetings.offer, girlId, [](const auto& girl) { return girl.card_id; });
    require(girlId != 0 && place != meetings.offer.end(), ResultCode::WrongGirlId);
    require(metGirlCount(player) < player.record().met_girl_slots, ResultCode::NotEnoughGirlSlots);

    const one_prop_reward girl = std::exchange(*place, {});
    const auto* record = QXCardTable::getInstance()->getAs<GirlCardRecord>(girl.template_id);
    player.spend(CostTypeEnum::Coins, found(record, ResultCode::NotGirlCard).meetPrice);
    player.grantRolled(girl);
    player.announce(TaskDone{kMeetTask});
    welcomeGirl(player, girl);
    player.push(Cmd::MeetGirlList, listMetGirls(player));
    return {girlId, girl.card_id, player.role().getCoin(), girl.attributes.b_max};
}

void stageFreeRefreshes(Player& player, Words& words) {
    player.role().setFreeNum(FreeNumTypeEnum::GirlRefresh, static_cast<uint8_t>(words.number(UINT8_MAX)));
}

const Feature meeting([](Routes& routes) {
    routes.request(Cmd::EnterConnectGirl, showOffer);
    routes.request(Cmd::RefreshGirl, refresh);
    routes.request(Cmd::MeetGirl, meet);
    routes.word("girl-refreshes", "N", stageFreeRefreshes);
});

}  // namespace
}  // namespace server
