// Rewards for the role's star: one for each star reached, each taken once.

#include "ActivityRecords.h"
#include "ActivityTables.h"
#include "Feature.h"

namespace server {
namespace {

struct StarRewards {
    static constexpr auto kName = "star rewards";
    std::vector<uint8_t> taken;  ///< By star, from 1.
    WIRE_FIELDS(taken)
};

// Walks the table, not the saved flags, so the reply has one entry per row in table order. The
// vector may be shorter than the table, and a star beyond its end reads as 0, not taken.
impact_record_list listStars(Player& player) {
    const std::vector<uint8_t>& taken = player.state<StarRewards>().taken;
    impact_record_list list;
    for (const ImpactStarRecord& row : QXImpactStarTable::getInstance()->rows())
        list.taken.push_back(row.id <= taken.size() ? taken[row.id - 1] : 0);
    return list;
}

indexed_reward_list takeStar(Player& player, uint8_t star) {
    const ImpactStarRecord* row = QXImpactStarTable::getInstance()->getData(star);
    // Star 0 must be refused here, since the index star - 1 below would fall outside the vector.
    require(row && star >= 1, ResultCode::NoSuchStarReward);
    require(player.role().getStar() >= star, ResultCode::StarRewardNotEarned);
    std::vector<uint8_t>& taken = player.state<StarRewards>().taken;
    // Grows only as far as the star asked for: taking star 5 first leaves 1 to 4 at 0, so they can
    // still be taken later.
    if (taken.size() < star) taken.resize(star);
    require(!taken[star - 1], ResultCode::StarRewardTaken);

    taken[star - 1] = 1;
    player.role().addDiamond(row->diamonds);
    player.role().addCoin(row->coins);
    player.grant(row->cardId);
    player.pushTotals();
    return {star, player.takeRewards()};
}

const Feature starRewards([](Routes& routes) {
    routes.request(Cmd::ImpactGet, listStars);
    routes.request(Cmd::ImpactAdopt, takeStar);
});

}  // namespace
}  // namespace server
