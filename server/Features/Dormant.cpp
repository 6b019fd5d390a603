// What entry and the main screen ask about features that this server does not run yet. The answers are the true ones:
// nothing held, bought or on offer. A feature that arrives takes its lines from here.

#include "ActivityRecords.h"
#include "Feature.h"
#include "FightEventRecords.h"

namespace server {
namespace {

template <class Reply>
Reply nothing(Player&) {
    return {};
}

const Feature dormant([](Routes& routes) { routes.request(Cmd::MyHydrangea, nothing<db_hydrangea_struct>); });

}  // namespace
}  // namespace server
