/*
 * Holds the shared player records in two maps and counts who uses them. Records enter through
 * AddPlayers or AddPlayer, and users pair CheckOutPlayerById with ReleasePlayerByID.
 */
#include "PlayerInfoManager.h"

#include "engine/Log.h"

namespace QXGame {

PlayerInfoManager& PlayerInfoManager::GetSigleton() {
    static PlayerInfoManager manager;
    return manager;
}

void PlayerInfoManager::AddPlayers(std::span<const opponent_brief_info> briefs) {
    for (const opponent_brief_info& brief : briefs) {
        const uint32_t id = brief.role_id;
        // Written in place, so pointers that were checked out earlier stay valid and show the new
        // brief.
        SPlayerInfo& player = players(brief.hasCustomPhoto())[id];
        player.brief = brief;
        player.released = false;
        if (!ENGINE_CHECK(player.references >= 0)) player.references = 0;
    }
}

void PlayerInfoManager::AddPlayer(uint32_t id, std::string_view name, uint32_t userType, uint32_t pictureCounter) {
    if (id == 0) return;
    // The name and flags are set only on first hearing; a known player keeps his.
    const auto [entry, isNew] = m_kept.try_emplace(id);
    opponent_brief_info& brief = entry->second.brief;
    if (isNew) {
        brief.role_id = id;
        brief.flags = opponent_brief_info::kOwnFlags;
        brief.name.fill(name);
    }
    if (userType != 0) brief.user_type = static_cast<uint16_t>(userType);
    if (pictureCounter != 0) brief.picture_counter = pictureCounter;
}

SPlayerInfo* PlayerInfoManager::CheckOutPlayerById(uint32_t id, bool transient) {
    const auto found = players(transient).find(id);
    if (found == players(transient).end()) return nullptr;
    ++found->second.references;
    return &found->second;
}

// Pass the same transient value as at check-out, since it selects the map. From 2 references the
// first release changes only the count; the second erases a transient record, or marks a kept one.
void PlayerInfoManager::ReleasePlayerByID(uint32_t id, bool transient) {
    const auto found = players(transient).find(id);
    if (found == players(transient).end()) return;
    const int references = --found->second.references;
    ENGINE_CHECK(references >= 0);
    if (references != 0) return;
    if (transient)
        m_transient.erase(found);
    else
        found->second.released = true;
}

// Pointers still checked out dangle after this.
void PlayerInfoManager::Clear() {
    m_kept.clear();
    m_transient.clear();
}

}  // namespace QXGame
