/*
 * Builds and sends the chat lines and events that come from the server itself. The label functions
 * escape their text and wrap it in mark-up; callers join the pieces and hand them to announce,
 * which sends them unchanged. Text from elsewhere must therefore pass through a label function
 * first. tellEvent takes the bare name instead, as a field of its own.
 */
#include "ChatNotices.h"

#include "CardTables.h"
#include "ChatRecords.h"
#include "Format.h"
#include "Markup.h"
#include "World.h"

namespace server {

void announce(World& world, uint32_t serverId, uint8_t kind, std::string_view markup) {
    Listed<notice_info, char, uint32_t> line{};
    line.kind = kind;
    line.entries.assign(markup.begin(), markup.end());
    for (const uint32_t roleId : world.rolesInGameOn(serverId)) world.player(roleId).push(Cmd::ChatPush, line);
}

void tellEvent(Player& player, uint8_t kind, uint32_t actorId, std::string_view actorName, uint32_t value) {
    event_info event{};
    // A kind that already has the bit, such as 144, stays the same.
    event.kind = kind | kEventKindBit;
    event.target_id = player.id();
    event.actor_id = actorId;
    event.actor_name.assign(actorName);
    event.flag = 1;
    event.value = value;
    player.tell(Cmd::ChatPush, event);
}

std::string nameLabel(std::string_view name) {
    return Utility::Format("<label color='#FFFFD060'>%s</label>", Utility::EscapeMarkup(name));
}

}  // namespace server

namespace server {

std::string cardLabel(uint32_t templateId) {
    const CardRecord* row = QXCardTable::getInstance()->getData(templateId);
    // An unknown card gives an empty label.
    return Utility::Format("<label color='#FFFF66CC'>%s</label>", Utility::EscapeMarkup(row ? row->name : ""));
}

std::string plainLabel(std::string_view words) {
    return Utility::Format("<label>%s</label>", Utility::EscapeMarkup(words));
}

}  // namespace server
