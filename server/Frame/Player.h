// One role for the length of a request: what it owns, what features keep about it, and what it is to be told.
// Its energy and strength have recovered up to now. Whatever is changed here is saved if the request succeeds.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Connection.h"
#include "KeptState.h"
#include "Role.h"

namespace server {

class Dice;
class Player;
class World;
struct Listing;

// What features can follow with `Routes::on`. A feature may declare and announce further events.
struct RoleCreated {};
/// The client has its role and can take pushes.
struct Entered {};
/// The role is no longer in the game: its line closed or went to another standing (a new login on it, another line's
/// login to the same account). Nobody is in the game at a start, so a feature that keeps who is forgets them there.
struct LeftGame {};
/// Before the role is first touched on a local date, the day of its creation included.
struct NewDay {};
struct CardGained {
    uint32_t templateId;
};
struct Spent {
    CostTypeEnum type;
    uint32_t amount;
};

/// Hands over what the role was told while it was away.
void deliverLetters(Player& player, const Entered&);

/// Of every server in the process, which all have the same features.
template <class Event>
auto& listenersOf() {
    static std::vector<void (*)(Player&, const Event&)> listeners;
    return listeners;
}

class Player {
public:
    Player(World& world, Store& store, uint32_t id);
    /// The name as the role was last saved, without loading the role.
    static RoleName savedName(Store& store, uint32_t id);

    uint32_t id() const { return m_role.GetRoleID(); }
    World& world() { return m_world; }
    Dice& dice();
    /// The same rules as the client's. Experience added here becomes levels, and their push, when the request ends.
    Role& role() { return m_role; }
    role_base_info& record() { return m_role.record(); }
    EquipProxy& inventory() { return m_role.inventory(); }
    /// Refuses if the role does not own it.
    Equipment& card(uint32_t cardId);
    /// As lists of players find it now.
    Listing listing();

    /// See KeptState.h.
    template <class State>
    State& state() {
        return m_kept.get<State>();
    }
    template <class Entry>
    std::map<uint32_t, Entry>& rows(const std::string& name) {
        return m_kept.rows<Entry>(name);
    }

    template <class Event>
    void announce(const Event& event) {
        for (const auto& listener : listenersOf<Event>()) listener(*this, event);
    }

    // ---- Spending refuses, with the code of what is lacking ----
    void spend(CostTypeEnum type, uint32_t amount);
    void spendItems(uint32_t templateId, uint32_t count = 1);
    void spendFreeUse(FreeNumTypeEnum kind);

    // ---- Granting. Each piece is noted, until `takeRewards` or `reward` hands the notes over. ----
    /// Cards or items; template 0 is nothing. A chest is opened. A prop that works at once does, and pushes the totals.
    void grant(uint32_t templateId, uint32_t count = 1);
    void grant(std::span<const card_num_info> contents);
    void grantDrop(uint32_t ruleId);
    void grantPackage(uint32_t packageId);
    /// A card as it would be granted, to be shown first and handed over by `grantRolled`.
    one_prop_reward roll(uint32_t templateId);
    void grantRolled(const one_prop_reward& card);

    RewardList takeRewards();
    CommonReward reward(uint8_t kind, uint32_t value = 0);
    vital_attr vitals() const;

    // ---- Pushes. A role that is not in the game misses them, but for those that it is told. ----
    /// Whether pushes reach a client now.
    bool isInGame();
    /// Pushed now if the role is in the game, else kept and pushed after the reply of its next entry.
    template <class... Fields>
    void tell(Cmd command, Fields... fields) {
        tellFramed(framed(command, BodyWriter().put(fields...)));
    }
    /// Goes out before the reply.
    template <class... Fields>
    void push(Cmd command, Fields... fields) {
        m_beforeReply += framed(command, BodyWriter().put(fields...));
    }
    template <class... Fields>
    void pushAfterReply(Cmd command, Fields... fields) {
        m_afterReply += framed(command, BodyWriter().put(fields...));
    }
    /// The same two for a body built by hand, such as a head and the text that follows it.
    void pushBody(Cmd command, const BodyWriter& body) { m_beforeReply += framed(command, body); }
    void tellBody(Cmd command, const BodyWriter& body) { tellFramed(framed(command, body)); }
    /// Money, experience, energy, strength and VIP level as they are now.
    void pushTotals();

private:
    friend class World;
    friend void deliverLetters(Player&, const Entered&);

    void tellFramed(std::string message);

    void catchUp();
    void turnExperienceIntoLevels();
    void save();

    World& m_world;
    KeptState m_kept;
    Role m_role;
    uint32_t m_levelBefore = 0;
    RewardList m_rewards;
    std::string m_beforeReply;
    std::string m_afterReply;
};

}  // namespace server
