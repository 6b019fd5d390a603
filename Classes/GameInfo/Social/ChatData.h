// The chat history as rich-text lines, fed by the server's chat messages and system events.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "ChangeCounter.h"
#include "ChatRecords.h"
#include "GameData.h"

namespace QXGame {

enum class EMsgType { World, System, Guild, Private, Events, ArenaRecords, Banners, GuildBroadcasts, All };

struct SMsgInfo {
    uint32_t time = 0;
    uint32_t value = 0;  ///< The player who spoke, if one did; an empty line then follows.
    std::string text;
};

class ChatData : public GameData {
public:
    static constexpr size_t kChannelCount = static_cast<size_t>(EMsgType::All);

    ChatData() : GameData(Kind::Chat) {}

    void PushMsg(EMsgType channel, const std::string& text, uint32_t value = 0);
    /// Removes the lines that are more than `maxAge` seconds old.
    void CleanMsg(EMsgType channel, uint32_t maxAge);
    void ResetData();

    /// The sender's label, or the system's.
    static std::string GetPrefix(const notice_info& head);
    void ProcessMsg(const notice_info& head, std::string_view text);
    void ProcessEvent(const event_info& event, bool flyText);

    void LoadFromBin(KXFoundation::IStream& in) override;
    void SaveToBin(KXFoundation::OStream& out) override;

    /// Oldest first.
    std::deque<SMsgInfo>& lines(EMsgType channel) { return at(channel).lines; }
    ChangeCounter changes(EMsgType channel) { return at(channel).changes; }

    uint32_t privatePartnerId = 0;
    uint32_t tickerHeight = 0;
    /// New world and system lines bring up the ticker.
    bool tickerOn = false;

private:
    struct Channel {
        std::deque<SMsgInfo> lines;
        ChangeCounter changes;
    };

    Channel& at(EMsgType channel) { return m_channels.at(static_cast<size_t>(channel)); }

    std::array<Channel, kChannelCount> m_channels;
};

}  // namespace QXGame

namespace Utility {
/// The chat window's channels are the lists of the same numbers.
using EChatType = QXGame::EMsgType;
}  // namespace Utility
