#include "Relations.h"

#include <map>

#include "Player.h"
#include "SocialRecords.h"

namespace server {
namespace {

struct Relations {
    static constexpr auto kName = "relations";
    std::map<uint32_t, uint8_t> flags;
    WIRE_FIELDS(flags)
};

struct Deeds {
    static constexpr auto kName = "deeds";
    std::map<uint32_t, uint8_t> byDoer;
    WIRE_FIELDS(byDoer)
};

}  // namespace

uint8_t relationOf(Player& of, uint32_t other) {
    const auto& flags = of.state<Relations>().flags;
    const auto known = flags.find(other);
    return known == flags.end() ? 0 : known->second;
}

void setRelation(Player& of, uint32_t other, uint8_t flags) {
    auto& kept = of.state<Relations>().flags;
    if (flags == 0)
        kept.erase(other);
    else if (other != of.id())
        kept[other] = flags;
}

std::vector<uint32_t> relatedTo(Player& of, uint8_t flags) {
    std::vector<uint32_t> ids;
    for (const auto& [other, kept] : of.state<Relations>().flags)
        if ((kept & flags) != 0) ids.push_back(other);
    return ids;
}

uint8_t deedsOf(Player& of, uint32_t other) {
    const auto& deeds = of.state<Deeds>().byDoer;
    const auto known = deeds.find(other);
    return known == deeds.end() ? 0 : known->second;
}

void noteDeed(Player& of, uint32_t doer, Deed deed) {
    if (doer == of.id()) return;
    of.state<Deeds>().byDoer[doer] |= deed;
    const uint8_t flags = relationOf(of, doer);
    if ((flags & kRelationEnemy) == 0 && relatedTo(of, kRelationEnemy).size() >= kMostOfAKind) return;
    setRelation(of, doer, flags | kRelationEnemy);
}

}  // namespace server
