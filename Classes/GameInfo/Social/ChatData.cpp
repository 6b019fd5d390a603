// The channels, and their file.
#include "ChatData.h"

#include "Countdown.h"
#include "KXOStream.h"
#include "QXUIWrapper.h"
#include "SaveBlock.h"

namespace QXGame {

namespace {

// Change the version with the layout: a file with another one is ignored when loading.
constexpr BlockTag kChatFile{0x43484154, 101};
constexpr uint32_t kOldestSaved = 2 * kSecondsPerHour;
constexpr uint32_t kTickerHeight = 310;

/// What a channel keeps when a new line comes.
size_t LineLimit(EMsgType channel) {
    constexpr size_t kArenaRecords = 5;
    constexpr size_t kLines = 50;
    return channel == EMsgType::ArenaRecords ? kArenaRecords : kLines;
}

void DropOldest(std::deque<SMsgInfo>& lines) {
    // A spoken line and the empty line after it go together, so no separator is left at the top.
    const bool hasSeparator = lines.front().value != 0;
    lines.pop_front();
    if (hasSeparator && !lines.empty()) lines.pop_front();
}

}  // namespace

void ChatData::PushMsg(EMsgType channel, const std::string& text, uint32_t value) {
    // Trimming comes before adding, so a channel can exceed its limit until the next line: 50
    // lines pass the check, and a spoken line makes them 52.
    auto& [lines, changes] = at(channel);
    while (lines.size() > LineLimit(channel)) DropOldest(lines);
    const uint32_t now = LocalNow();
    lines.push_back({now, value, text});
    // It has the same time as its line, so `CleanMsg` removes both at once.
    if (value != 0) lines.push_back({now, 0, ""});
    changes.bump();

    if (tickerOn && (channel == EMsgType::World || channel == EMsgType::System)) Screens().showChatTicker();
}

void ChatData::CleanMsg(EMsgType channel, uint32_t maxAge) {
    const auto tooOld = [maxAge, now = LocalNow()](const SMsgInfo& line) {
        // A line exactly `maxAge` seconds old stays.
        return SecondsBetween(line.time, now) > maxAge;
    };
    // `All` is one past the last channel and `at` would throw for it, so it selects the whole
    // array instead. The counter moves once for each line removed.
    for (auto& [lines, changes] : channel == EMsgType::All ? m_channels : std::span(&at(channel), 1))
        for (size_t removed = std::erase_if(lines, tooOld); removed > 0; --removed) changes.bump();
}

void ChatData::ResetData() {
    // Resets the change counters along with the lines.
    m_channels = {};
    privatePartnerId = 0;
    tickerOn = false;
    tickerHeight = kTickerHeight;
}

void ChatData::SaveToBin(KXFoundation::OStream& out) {
    // Times are not written, so age has to be dealt with here; loaded lines count as new.
    CleanMsg(EMsgType::All, kOldestSaved);
    lines(EMsgType::GuildBroadcasts).clear();

    WriteBlockTag(out, kChatFile);
    for (const Channel& channel : m_channels) {
        out.Write(static_cast<uint32_t>(channel.lines.size()));
        for (const SMsgInfo& line : channel.lines) {
            out.Write(line.value);
            out.Write(line.text);
        }
    }
}

void ChatData::LoadFromBin(KXFoundation::IStream& in) {
    BlockReader file(in);
    if (!file.opens(kChatFile)) return;

    // Collected aside, so a damaged file leaves the current history alone. Braced initialisers run
    // in order: value, then text, as written.
    std::vector<std::pair<EMsgType, SMsgInfo>> saved;
    for (size_t channel = 0; channel < kChannelCount; ++channel)
        for (auto left = file.read<uint32_t>(); left > 0 && file.ok(); --left)
            saved.emplace_back(static_cast<EMsgType>(channel),
                               SMsgInfo{.value = file.read<uint32_t>(), .text = file.string()});
    if (!file.ok()) return;

    CleanMsg(EMsgType::All, 0);
    // Saved separators are skipped, because `PushMsg` adds a new one after each spoken line.
    for (const auto& [channel, line] : saved)
        if (!line.text.empty()) PushMsg(channel, line.text, line.value);
}

}  // namespace QXGame
