// The investment map, its houses, and a house up close.

#include "ActivityData.h"
#include "Gallery.h"
#include "GameLogicInfo.h"
#include "InvestData.h"
#include "QXHouseInfoDialog.h"
#include "QXInvest.h"
#include "SociatyData.h"

namespace {

using QXGame::Logic;

constexpr uint16_t kArea = 4;
constexpr uint8_t kOwnHouse = 7;
constexpr uint32_t kGuild = 7001;

/// Houses 1 to 10 are held, by the player in his own, and a guild holds the top house and two more; houses 11 and 12,
/// at the foot, are free.
iarea_info sampleArea() {
    // The area and its count are fixed here, and the houses are added in index order, which the
    // lookup by position below relies on.
    iarea_info area{.area_id = kArea, .area_count = 8, .own_rent = 1049};
    for (uint8_t index = 1; index <= 12; ++index) {
        ihouse_brief_info house{.index = index};
        if (index <= 10) {
            const opponent_brief_info other = test::SampleGame::player(index);
            house.owner_id = other.role_id;
            house.owner_name = other.name;
        }
        // Houses 4 and 5 keep a player as owner and only gain the guild. House 1 also has its
        // owner id replaced by the guild's, while the name filled in above stays.
        if (index == 1 || index == 4 || index == 5) house.guild_id = kGuild;
        if (index == 1) house.owner_id = kGuild;
        area.houses.push_back(house);
    }
    // House indices start at 1 and the vector at 0, so house 7 is element 6.
    area.houses[kOwnHouse - 1].owner_id = test::SampleGame::kRoleId;
    area.houses[kOwnHouse - 1].owner_name.fill("阿凯");
    return area;
}

// The guild and the player's own house are stored before the scene opens. The area comes after the
// short wait, and onMapArrived must follow it, since it reports data that has to be there already.
void openMap(test::SampleGame& game) {
    bloc_info guild{.guild_id = kGuild, .level = 3, .member_count = 12};
    guild.name.fill("星河骑士团");
    Logic().sociaty().UpdateSociaty(std::array{guild});
    game.role.record().house = {.area_id = kArea, .house_index = kOwnHouse};
    QXInvest::ShowScene();
    game.wait(0.1);
    Logic().invest().UpdateData(sampleArea());
    game.find<QXInvest>()->onMapArrived();
    game.wait(4);
}

}  // namespace

GALLERY(Girls, InvestMap) {
    openMap(*this);
    shoot("own-area");

    QXGame::SCircuseeData& war = Logic().activity().circusee;
    war.Start({.area_id = kArea, .seconds_left = 1500, .players = 23});
    // Gives rising values: 40, 70, 100 and so on. The counter is raised after them, to mark the
    // change made by writing the fields directly.
    for (size_t at = 0; at < war.houseHp.size(); ++at) war.houseHp[at] = 40 + 30 * static_cast<uint32_t>(at);
    ++war.changeCounter;
    wait(1.5);
    shoot("guild-war");
}

GALLERY(Girls, HouseInfo) {
    openMap(*this);
    // openMap has loaded house 5, so the lookup can be dereferenced. Its owner is player(5), whose
    // brief is stored next.
    Logic().invest().selectedHouse = *Logic().invest().getHouseByID(kArea, 5);
    Logic().sociaty().UpdateRole(std::array{player(5)});
    QXHouseInfoDialog::ShowDialog(nullptr);
    wait(1.5);
    shoot();
}
