#include "Chat.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "FairText.h"
#include "Feature.h"
#include "Guilds.h"
#include "OthersDoings.h"
#include "Population.h"
#include "QXCommonConfigTable.h"
#include "RoleRecords.h"
#include "TimeUnits.h"

namespace server {
namespace {

constexpr uint32_t kMostTextBytes = 165;
constexpr uint32_t kWorldLinePriceKey = 15;
constexpr uint32_t kAnswerSeconds = 4;
constexpr auto kAnswerErrand = "chat answer";

/// A role that says more lines to a channel than this within so many seconds goes faster than a person, and the lines
/// beyond are refused. A line every six seconds, kept up, still passes. On the world, the one that floods it closes
/// its world chat for a while.
constexpr size_t kMostLinesAtOnce = 5;
constexpr uint32_t kLinesSpan = 30;
constexpr uint32_t kWorldChatClosedFor = 10 * kSecondsPerMinute;
constexpr auto kOpeningErrand = "world chat opens";

constexpr std::array kWorldLines{
    "有人一起去渔港救人吗？差一个帮手！",
    "今天花园里的玫瑰开了，路过的朋友欢迎来摘！",
    "集团招人啦，每天上线就行，周末一起打擂台。",
    "刚抽到一张五星卡，手气真不错！",
    "码头那边又有恶霸闹事了，谁去教训一下？",
    "求推荐一个好用的阵容，卡在第三章了。",
    "晚上八点擂台见，输了请喝奶茶！",
    "新来的朋友别着急，先把每日任务做完。",
};
constexpr std::array kAnswers{
    "你好呀！刚从渔港回来，有什么事吗？",     "哈哈，收到！等我忙完这一阵再细聊。", "好啊，改天一起去花园转转吧。",
    "嗯嗯，我也这么觉得。你今天运气怎么样？", "谢谢你记得我，下次擂台手下留情哦！",
};

/// A line as a client wraps it, so that the receivers read it alike.
std::string asSpoken(std::string_view text) {
    return "<label>" + std::string(text) + "</label>";
}

void relayToServer(World& world, uint32_t serverId, const notice_info& head, std::string_view text) {
    for (const uint32_t id : world.rolesInGameOn(serverId))
        if (id != head.sender_id) relayLine(world.player(id), head, text);
}

/// The words that the client masks in what it sends are masked for the receivers as well, as a changed client leaves
/// them. The label around them stays as it is.
std::string maskedLine(std::string_view text) {
    constexpr std::string_view kOpen = "<label>", kClose = "</label>";
    return std::string(kOpen) + masked(text.substr(kOpen.size(), text.size() - kOpen.size() - kClose.size())) +
           std::string(kClose);
}

/// What the game's own client writes: one plain label, whose text holds no mark-up of its own. Anything else could set
/// a size or a colour, or link to another role than the speaker whom the receivers' clients name.
bool isPlainLine(std::string_view text) {
    constexpr std::string_view kOpen = "<label>", kClose = "</label>";
    if (!text.starts_with(kOpen) || !text.ends_with(kClose) || text.size() < kOpen.size() + kClose.size()) return false;
    const std::string_view inner = text.substr(kOpen.size(), text.size() - kOpen.size() - kClose.size());
    return inner.find_first_of("<>#") == std::string_view::npos;
}

/// How fast a role has spoken to the world lately. Whether its world chat is closed is the role's own flag, which its
/// client has with the role.
struct WorldChatPace {
    static constexpr auto kName = "world chat pace";
    /// When its last world lines went out, the oldest first.
    std::vector<uint32_t> lately;
    /// Its world chat opened again while it was in the game, and its client has not heard yet.
    bool openingOwed = false;
    WIRE_FIELDS(lately, openingOwed)
};

/// How fast a role has spoken to its guild and to its partners lately: when its last lines went out, the oldest first.
struct QuietChatPace {
    static constexpr auto kName = "guild and private chat pace";
    std::vector<uint32_t> guildLately;
    std::vector<uint32_t> privateLately;
    WIRE_FIELDS(guildLately, privateLately)
};

/// Whether one more line keeps a person's pace, given when the last ones went out; if it does, it is counted.
bool takesAnotherLine(std::vector<uint32_t>& lately) {
    std::erase_if(lately, [](uint32_t at) { return at + kLinesSpan <= now(); });
    if (lately.size() >= kMostLinesAtOnce) return false;
    lately.push_back(now());
    return true;
}

/// The switch hides whatever waiting dialog is up on the client, so it goes out only right after the answer to a chat
/// line, which nobody waits for.
void tellWorldChatSwitch(Player& player, bool closed) {
    player.pushAfterReply(Cmd::SwitchWorldMsg, uint8_t{closed});
}

/// Whether the role may say a world line now. The one that floods the channel closes its world chat instead.
bool keepsThePace(Player& speaker) {
    Role& role = speaker.role();
    if (role.getUserFlag(kFlagWorldChatClosed)) return false;
    std::vector<uint32_t>& lately = speaker.state<WorldChatPace>().lately;
    if (takesAnotherLine(lately)) return true;
    lately.clear();
    role.SetCloseWorldMsg(true);
    later(speaker.world(), kWorldChatClosedFor, {kOpeningErrand, speaker.id(), {}});
    tellWorldChatSwitch(speaker, true);
    return false;
}

/// A world line that is not said costs nothing. Its client has paid for it already, so it hears what it still has.
void refuseWorldLine(Player& speaker) {
    role_free_uses uses{};
    std::ranges::copy(speaker.record().free_uses, uses.counts);
    speaker.push(Cmd::VIPFreeDataFresh, uses);
    speaker.pushTotals();
    speaker.world().failWith(ResultCode::ChatTooFast);
}

void openWorldChat(World& world, const Errand& errand) {
    Player& player = world.player(errand.roleId);
    player.role().SetCloseWorldMsg(false);
    // A client that enters later has it with its role.
    if (player.isInGame()) player.state<WorldChatPace>().openingOwed = true;
}

void forgetOwedOpening(Player& player, const Entered&) {
    player.state<WorldChatPace>().openingOwed = false;
}

notice_info reply(const notice_info& head) {
    notice_info answer = head;
    answer.text_length = 0;
    return answer;
}

/// The reply is the head alone: the speaker's client has shown his line already. The line goes on in the speaker's own
/// name, whatever the head says.
notice_info chat(Player& speaker, BodyReader& in) {
    World& world = speaker.world();
    const auto head = in.read<notice_info>();
    require(in.ok(), ResultCode::BodyTooShort);
    require(head.text_length > 0 && head.text_length <= kMostTextBytes, ResultCode::ChatTooLong);
    std::string text = in.text(head.text_length);
    require(in.ok() && in.finished(), ResultCode::BodySizeMismatch);
    require(isPlainLine(text) && head.sender_id == speaker.id(), ResultCode::BodySizeMismatch);
    text = maskedLine(text);

    const notice_info line = lineHead(speaker, head.kind, head.target_id, text);
    if (std::exchange(speaker.state<WorldChatPace>().openingOwed, false)) tellWorldChatSwitch(speaker, false);
    switch (head.kind) {
        case notice_info::kWorld:
            if (!keepsThePace(speaker)) {
                refuseWorldLine(speaker);
                break;
            }
            if (speaker.role().getFreeNum(FreeNumTypeEnum::WorldChat) > 0) {
                speaker.spendFreeUse(FreeNumTypeEnum::WorldChat);
            } else {
                speaker.spend(CostTypeEnum::Diamonds,
                              QXCommonConfigTable::getInstance()->getDValue(kWorldLinePriceKey));
                speaker.pushTotals();
            }
            relayToServer(world, serverOf(speaker), line, text);
            break;
        case notice_info::kGuild: {
            const Guild* guild = guildOf(speaker);
            require(guild != nullptr, ResultCode::NotInGuild);
            require(takesAnotherLine(speaker.state<QuietChatPace>().guildLately), ResultCode::ChatTooFast);
            for (const uint32_t member : guild->members)
                if (member != speaker.id()) relayLine(world.player(member), line, text);
            break;
        }
        case notice_info::kPrivate: {
            const uint32_t partner = head.target_id;
            require(partner != speaker.id() && world.roleExists(partner) &&
                        world.entry(partner).serverId == serverOf(speaker),
                    ResultCode::NoSuchChatPartner);
            require(takesAnotherLine(speaker.state<QuietChatPace>().privateLately), ResultCode::ChatTooFast);
            relayLine(world.player(partner), line, text);
            if (world.isComputerRun(partner))
                later(world, kAnswerSeconds, {kAnswerErrand, speaker.id(), BodyWriter().put(partner).bytes()});
            break;
        }
        default: refuse(ResultCode::NoSuchTarget);
    }

    return reply(line);
}

void answerPrivately(World& world, const Errand& errand) {
    BodyReader in(errand.details);
    Player& partner = world.player(in.read<uint32_t>());
    Player& asker = world.player(errand.roleId);
    const std::string text = asSpoken(world.dice().pick(kAnswers));
    relayLine(asker, lineHead(partner, notice_info::kPrivate, asker.id(), text), text);
}

/// Now and then one of the computer-run players says something to his whole server; a staged saying comes first.
void speakUp(World& world) {
    std::map<uint32_t, bool> servers;
    for (const uint32_t id : world.rolesInGame()) servers[world.entry(id).serverId] = true;
    for (const auto& [serverId, _] : servers) {
        const std::vector<uint32_t> others = computerRunPlayers(world, serverId);
        if (others.empty()) continue;
        Player& speaker = world.player(world.dice().pick(others));
        const std::string saying = sayingOf(world, speaker.id());
        const std::string text = asSpoken(saying.empty() ? std::string(world.dice().pick(kWorldLines)) : saying);
        relayToServer(world, serverId, lineHead(speaker, notice_info::kWorld, 0, text), text);
    }
}

/// `server chat KIND FROM TEXT`: a line as the server would relay it, raw, to the role in the game.
void stageLine(Player& player, Words& words) {
    const auto kind = static_cast<uint8_t>(words.number(UINT8_MAX));
    Player& from = player.world().player(words.number());
    const std::string text = words.text();
    relayLine(player, lineHead(from, kind, player.id(), text), text);
}

/// `server event KIND ACTOR [VALUE]`.
void stageEvent(Player& player, Words& words) {
    const auto kind = static_cast<uint8_t>(words.number(UINT8_MAX));
    Player& actor = player.world().player(words.number());
    const uint32_t value = words.numberOr(0);
    words.finish();
    sendEvent(player, kind, &actor, value, player.id());
}

void stageFreeLines(Player& player, Words& words) {
    const uint32_t uses = words.number(Role::kUnlimitedFreeUses);
    words.finish();
    player.role().setFreeNum(FreeNumTypeEnum::WorldChat, static_cast<uint8_t>(uses));
}

const Feature chatting([](Routes& routes) {
    routes.request(Cmd::Chat, chat);
    routes.errand(kAnswerErrand, answerPrivately);
    routes.errand(kOpeningErrand, openWorldChat);
    routes.on(forgetOwedOpening);
    routes.othersEvery("chat world line", others::kSpeakEvery, speakUp);
    routes.word("chat", "KIND FROM TEXT", stageLine);
    routes.word("event", "KIND ACTOR [VALUE]", stageEvent);
    routes.word("chat-free", "N", stageFreeLines);
});

}  // namespace

notice_info lineHead(Player& speaker, uint8_t kind, uint32_t targetId, std::string_view text) {
    const opponent_brief_info brief = briefOf(speaker);
    notice_info head{};
    head.kind = kind;
    head.target_id = targetId;
    head.sender_id = speaker.id();
    head.sender_name = speaker.record().name;
    head.sender_user_type = brief.user_type;
    head.sender_picture_counter = static_cast<uint8_t>(brief.picture_counter);
    head.text_length = static_cast<uint32_t>(text.size());
    return head;
}

void relayLine(Player& to, const notice_info& head, std::string_view text) {
    if (to.isInGame()) to.pushBody(Cmd::ChatPush, BodyWriter().put(head).text(text));
}

void sendEvent(Player& to, uint8_t kind, Player* actor, uint32_t value, uint32_t targetId) {
    if (to.world().isComputerRun(to.id())) return;
    event_info event{};
    event.kind = kind;
    event.target_id = targetId;
    event.flag = 1;
    event.value = value;
    if (actor) {
        event.actor_id = actor->id();
        event.actor_name = actor->record().name;
    }
    if (to.isInGame())
        to.push(Cmd::ChatPush, event);
    else
        to.tell(Cmd::EventList, Counted<uint8_t, event_info>{event});
}

}  // namespace server
