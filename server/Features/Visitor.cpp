// The girl who is visiting the player's home.

#include "CardTables.h"
#include "Feature.h"

namespace server {
namespace {

/// No push carries a visitor: the client meets her at its next login.
void stageVisitor(Player& player, Words& words) {
    const uint32_t girl = words.number();
    require(QXCardTable::getInstance()->getAs<GirlCardRecord>(girl) != nullptr, ResultCode::NoSuchCard);
    player.role().SetFortuneGirl(girl);
}

const Feature visitor([](Routes& routes) {
    routes.request(Cmd::DismissFortuneGirl, [](Player& player) { player.role().SetFortuneGirl(0); });
    routes.word("visitor", "TEMPLATE", stageVisitor);
});

}  // namespace
}  // namespace server
