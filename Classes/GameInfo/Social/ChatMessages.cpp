// Where the server's chat messages go.
#include <algorithm>

#include "ActivityData.h"
#include "ChatData.h"
#include "Format.h"
#include "GameLogicInfo.h"
#include "Markup.h"
#include "PlayerInfoManager.h"
#include "QXTextData.h"
#include "Role.h"

namespace QXGame {

namespace {

using enum EMsgType;
using Utility::QXTextData;

// Text ids are keys into QXTextData, so their numbers must agree with its table.
constexpr int kTextMe = 270;
constexpr int kTextInviteCodeUsed = 410;

enum NoticeKind : uint8_t {
    kWorldNotice = 3,
    kUnshown = 12,
    kTurnTableWin = 23,
    kGuildBroadcast = 27,
    kWorldBroadcast = 28,
    kBanner = 29,
    kAlsoUnshown = 30,
    kChildLuckWin = 66,
    kChildLuckBigWin = 67,
    kInviteCodeUsed = 149,
};

// Both ends belong to the range: kDailyEventNews holds 13 and 21 but not 22.
struct KindRange {
    uint8_t first;
    uint8_t last;
    bool holds(uint8_t kind) const { return kind >= first && kind <= last; }
};

constexpr KindRange kFromPlayers{notice_info::kPrivate, notice_info::kGuild};
constexpr KindRange kDailyEventNews{13, 21};
// ActivityData gets these like the news above, but a signal that carries text is shown under
// System, not World.
constexpr KindRange kDailyEventSignals{35, 38};
constexpr KindRange kWorldNews{60, 65};

std::string ChannelLabel(EMsgType channel) {
    return QXTextData::GetMsgType(static_cast<unsigned>(channel));
}

/// A player's line is one plain label. The sender's game has made it so, unless that game was tampered with.
std::string AsPlainLabel(std::string_view line) {
    constexpr std::string_view kOpening = "<label>", kClosing = "</label>";
    // The wrapper goes before the marks are replaced; the other way round it would already read
    // "[label]" and stay in the text.
    if (line.starts_with(kOpening)) line.remove_prefix(kOpening.size());
    if (line.ends_with(kClosing)) line.remove_suffix(kClosing.size());
    std::string text(line);
    // Whatever brackets are left belong to the player's words and must not open a tag. "<label>hi
    // <b></label>" is cut to "hi <b>" and leaves as "<label>hi [b]</label>".
    for (const auto& [mark, harmless] : {std::pair{'#', '@'}, {'<', '['}, {'>', ']'}})
        std::ranges::replace(text, mark, harmless);
    return std::string(kOpening).append(text).append(kClosing);
}

// Only a player's own line passes on user type and picture counter. For other notices both default
// to 0, which AddPlayer takes as unknown, so older values stay.
void RememberSender(const notice_info& head) {
    auto& players = PlayerInfoManager::GetSigleton();
    if (kFromPlayers.holds(head.kind))
        players.AddPlayer(head.sender_id, head.sender_name.view(), head.sender_user_type, head.sender_picture_counter);
    else
        players.AddPlayer(head.sender_id, head.sender_name.view());
}

// Runs before ProcessMsg drops empty messages, because a daily event counts even without text. The
// broadcast lists take only those with text.
void TellActivities(const notice_info& head, const std::string& text) {
    ActivityData& activity = Logic().activity();
    if (kDailyEventNews.holds(head.kind) || kDailyEventSignals.holds(head.kind)) activity.ProcessMsg(head);
    if (text.empty()) return;
    if (head.kind == kTurnTableWin) activity.turnTable.broadcasts.Push(text);
    if (head.kind == kChildLuckWin || head.kind == kChildLuckBigWin) activity.childLuck.broadcasts.Push(text);
}

// An empty result keeps the line out of all channels. Of the kinds without a case here, 62 goes to
// World through kWorldNews, and 36 to System.
std::vector<EMsgType> ChannelsOf(uint8_t kind) {
    switch (kind) {
        case notice_info::kPrivate: return {Private, World};
        case notice_info::kGuild: return {Guild, World};
        case kGuildBroadcast: return {Guild, World, GuildBroadcasts};
        case notice_info::kWorld:
        case kWorldNotice:
        case kWorldBroadcast:
        case kBanner:
        case kInviteCodeUsed: return {World};
        case kUnshown:
        case kAlsoUnshown: return {};
        default: return {kDailyEventNews.holds(kind) || kWorldNews.holds(kind) ? World : System};
    }
}

}  // namespace

std::string ChatData::GetPrefix(const notice_info& head) {
    if (!kFromPlayers.holds(head.kind) && head.kind != kGuildBroadcast) return ChannelLabel(System);

    const bool own = head.sender_id == Role::getInstance()->GetRoleID();
    // The name lands inside label markup, so it is escaped first.
    const std::string name = own ? QXTextData::GetString2(kTextMe) : Utility::EscapeMarkup(head.sender_name.view());
    const std::string sender =
        Utility::Format("<label color='#FFFF5511' link='user:%d'>%s:</label>", head.sender_id, name);
    return head.kind == kGuildBroadcast ? ChannelLabel(Guild) + sender : sender;
}

void ChatData::ProcessMsg(const notice_info& head, std::string_view message) {
    const std::string text(message);
    RememberSender(head);
    TellActivities(head, text);
    if (text.empty()) return;

    // The banner shows the bare text; the loop below also sends the message to World, with its
    // prefix.
    if (head.kind == kBanner) PushMsg(Banners, text);
    // The first sender becomes the partner, and later ones do not replace him while the id is not
    // 0.
    if (head.kind == notice_info::kPrivate && privatePartnerId == 0) privatePartnerId = head.sender_id;

    const bool spoken = kFromPlayers.holds(head.kind);
    const std::string line = head.kind == kInviteCodeUsed
                                 ? Utility::Format(QXTextData::GetString2(kTextInviteCodeUsed), GetPrefix(head))
                                 : GetPrefix(head) + (spoken ? AsPlainLabel(text) : text);
    // 0 stands for a line that no player spoke.
    const uint32_t speaker = spoken ? head.sender_id : 0;
    for (const EMsgType channel : ChannelsOf(head.kind)) PushMsg(channel, line, speaker);
}

}  // namespace QXGame
