// The books of the role in the game, as the saves hold them: money, cards, guild, house and relations. Tests set them
// beside what the client believes after a new login.
#include <set>

#include "Feature.h"
#include "Format.h"
#include "Relations.h"
#include "SocialRecords.h"

namespace server {
namespace {

constexpr uint8_t kAnyRelation = kRelationFriend | kRelationEnemy | kRelationProvoker;

/// One entry a line, in the order of a set, joined by "; " into the one line that a staging word answers.
void tellBooks(Staging& staging, Words&) {
    Player& player = staging;
    Role& role = player.role();
    const role_base_info& record = player.record();
    std::set<std::string> lines{
        Utility::Format("%u coins, %u diamonds", role.getCoin(), role.getDiamond()),
        Utility::Format("guild %u", uint32_t{record.guild_leader_id}),
        Utility::Format("house %u/%u", uint32_t{record.house.area_id}, uint32_t{record.house.house_index})};
    for (const Equipment* card : player.inventory().getAllDCards()) {
        const dynamic_card_info info = card->getInfo();
        lines.insert(Utility::Format("card %u: template %u, place %u, level %u, star %u", card->getId(),
                                     card->getTemplateId(), card->getLocation(), int{info.level}, int{info.star}));
    }
    for (const Item* stack : player.inventory().getAllSCards())
        if (stack->getNum() != 0) lines.insert(Utility::Format("%u of template %u", stack->getNum(), stack->getId()));
    for (const uint32_t other : relatedTo(player, kAnyRelation))
        lines.insert(Utility::Format("relation %u: %u", other, int{relationOf(player, other)}));
    for (const std::string& line : lines) staging.answer += (staging.answer.empty() ? "" : "; ") + line;
}

const Feature books([](Routes& routes) { routes.word("books", "", tellBooks); });

}  // namespace
}  // namespace server
