// Making and unmaking friends by role id. Each side keeps its own view: the one who adds is the one who counts him.

#include "Feature.h"
#include "Relations.h"
#include "SocialRecords.h"

namespace server {
namespace {

constexpr size_t kMostFriends = 50;

void changeRelation(Player& player, const relation_opt_req& request) {
    World& world = player.world();
    require(request.role_id != player.id() && world.roleExists(request.role_id), ResultCode::NoSuchTarget);
    const uint8_t flags = request.flags & (kRelationFriend | kRelationEnemy | kRelationProvoker);
    require(flags != 0, ResultCode::NoSuchTarget);
    const uint8_t before = relationOf(player, request.role_id);
    switch (request.operation) {
        case relation_opt_req::kAdd:
            if ((flags & kRelationFriend) && !(before & kRelationFriend))
                require(relatedTo(player, kRelationFriend).size() < kMostFriends, ResultCode::FriendsFull);
            setRelation(player, request.role_id, before | flags);
            break;
        case relation_opt_req::kRemove: setRelation(player, request.role_id, before & ~flags); break;
        default: refuse(ResultCode::NoSuchTarget);
    }
}

const Feature friends([](Routes& routes) { routes.request(Cmd::OptRelation, changeRelation); });

}  // namespace
}  // namespace server
