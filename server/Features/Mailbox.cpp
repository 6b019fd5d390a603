#include "Mailbox.h"

#include <algorithm>
#include <array>

#include "CardTables.h"
#include "Feature.h"
#include "MailRecords.h"
#include "Population.h"
#include "Relations.h"
#include "SocialRecords.h"

namespace server {
namespace {

constexpr uint8_t kFromSystem = 2;
constexpr uint32_t kMostStagedMails = 500;
/// A box holds this many. The oldest of those that the client's clear all would drop make room for more; when none may
/// go, a stranger's mail is turned away, yet neither a friend's nor the island's own, so that no gift is lost.
constexpr size_t kMostMails = 100;
/// One sender's mails that may lie unread in a box: so one stranger cannot fill it.
constexpr size_t kMostUnreadFromOneSender = 10;
/// Those whom the receiver does not count as friends may together leave no more unread: so many strangers cannot fill
/// the box either, and the rest is kept for friends, whose mail finds room as the island's does.
constexpr size_t kMostUnreadFromStrangers = kMostMails / 2;
/// A role may write this many mails within so many seconds; one every twelve, kept up, still passes.
constexpr size_t kMostMailsAtOnce = 5;
constexpr uint32_t kMailSpan = 60;
/// A computer-run player writes back after a little while.
constexpr uint32_t kAnswerSeconds = 8;
constexpr auto kAnswerErrand = "mail answer";
constexpr std::array kAnswers{
    "收到你的信啦，下次一起去渔港吃碗鱼丸吧！", "谢谢你还惦记着我。最近忙着种花，回信晚了别见怪。",
    "哈哈，你说的我都记下了，改天擂台上见！", "信收到了。今天海边的晚霞特别好看，真想让你也看看。",
    "最近店里忙，刚看到你的信。周末有空一起去老街逛逛？"};

struct Mail {
    mail_info info;
    std::vector<card_num_info> attachments;
    WIRE_FIELDS(info, attachments)
};
using Mails = std::map<uint32_t, Mail>;

/// The box's own values. Each mail is a row of its own, under the same name (KeptState.h), so that a new mail writes
/// itself and not the box.
struct Mailbox {
    static constexpr auto kName = "mail";
    uint32_t lastId = 0;
    /// The client asks only for ids above the largest that it holds, so nothing is pushed past unfetched mail.
    bool clientHasAll = false;
    /// The mails of a box that was saved before they had rows; they move there when it is next opened.
    Mails formerMails;
    WIRE_FIELDS(lastId, clientHasAll, formerMails)
};

/// When the role's last mails went out, the oldest first.
struct MailPace {
    static constexpr auto kName = "mail pace";
    std::vector<uint32_t> lately;
    WIRE_FIELDS(lately)
};

Mails& mailsOf(Player& player) {
    Mails& mails = player.rows<Mail>(Mailbox::kName);
    if (Mails& former = player.state<Mailbox>().formerMails; !former.empty()) {
        mails.merge(former);
        former.clear();
    }
    return mails;
}

/// What the client's clear all would drop.
bool mayGo(const mail_info& info) {
    return info.state == mail_info::kTaken || (info.state == mail_info::kRead && !info.has_attachment);
}

/// Drops the oldest mails that may go, so that one more fits. Drops nothing if that cannot be done.
bool makeRoom(Mails& mails) {
    const auto going =
        static_cast<size_t>(std::ranges::count_if(mails, [](const auto& mail) { return mayGo(mail.second.info); }));
    if (mails.size() >= kMostMails + going) return false;
    for (auto mail = mails.begin(); mails.size() >= kMostMails;)
        mail = mayGo(mail->second.info) ? mails.erase(mail) : std::next(mail);
    return true;
}

/// Whether a player's mail goes into the box, which then has room for it, if need be beyond the most for a friend's.
bool takesFrom(Player& receiver, uint32_t senderId) {
    const auto isFriend = [&](uint32_t id) { return (relationOf(receiver, id) & kRelationFriend) != 0; };
    Mails& mails = mailsOf(receiver);
    size_t fromSender = 0, fromStrangers = 0;
    for (const auto& [id, mail] : mails) {
        const mail_info& info = mail.info;
        if (info.kind != mail_info::kFromPlayer || info.state != mail_info::kNew) continue;
        fromSender += info.sender_id == senderId;
        fromStrangers += !isFriend(info.sender_id);
    }
    if (fromSender >= kMostUnreadFromOneSender) return false;
    if (isFriend(senderId)) {
        makeRoom(mails);
        return true;
    }
    return fromStrangers < kMostUnreadFromStrangers && makeRoom(mails);
}

bool keepsThePace(Player& sender) {
    std::vector<uint32_t>& lately = sender.state<MailPace>().lately;
    std::erase_if(lately, [](uint32_t at) { return at + kMailSpan <= now() || at > now(); });
    if (lately.size() >= kMostMailsAtOnce) return false;
    lately.push_back(now());
    return true;
}

Mail& deliver(Player& receiver, mail_info info, std::vector<card_num_info> attachments) {
    Mails& mails = mailsOf(receiver);
    Mailbox& box = receiver.state<Mailbox>();
    info.mail_id = ++box.lastId;
    info.receiver_id = receiver.id();
    info.receiver_name = receiver.record().name;
    info.state = mail_info::kNew;
    info.has_attachment = !attachments.empty();
    if (box.clientHasAll) receiver.push(Cmd::GetMails, MailPage{info});
    return mails[box.lastId] = {info, std::move(attachments)};
}

Mail& mailOf(Player& player, uint32_t mailId) {
    Mails& mails = mailsOf(player);
    const auto mail = mails.find(mailId);
    require(mail != mails.end(), ResultCode::NoSuchTarget);
    return mail->second;
}

mail_info fromPlayer(Player& sender, std::string_view text) {
    mail_info info{.kind = mail_info::kFromPlayer, .sender_id = sender.id(), .sender_name = sender.record().name};
    info.text.assign(text);
    return info;
}

/// By id, or for a name typed in, by that name: a role of the sender's own game server, and not himself. Null if there
/// is none.
Player* receiverOf(Player& sender, const mail_info& written) {
    World& world = sender.world();
    Player* receiver = nullptr;
    if (written.receiver_id != 0 && world.roleExists(written.receiver_id))
        receiver = &world.player(written.receiver_id);
    else if (written.receiver_id == 0)
        receiver = world.playerNamed(written.receiver_name.view());
    if (receiver == nullptr || receiver->id() == sender.id() || serverOf(*receiver) != serverOf(sender)) return nullptr;
    return receiver;
}

/// Every mail counts toward its writer's pace, also one that is turned away, which still cost a look-up.
void writeMail(Player& sender, const mail_info& written) {
    World& world = sender.world();
    require(keepsThePace(sender), ResultCode::ChatTooFast);
    Player* receiver = receiverOf(sender, written);
    if (receiver == nullptr) return world.failWith(ResultCode::NoSuchRole);
    if (!takesFrom(*receiver, sender.id())) return world.failWith(ResultCode::ChatTooMuch);
    Mail& mail = deliver(*receiver, fromPlayer(sender, written.text.view()), {});
    if (world.isComputerRun(receiver->id())) {
        mail.info.state = mail_info::kRead;  // he reads it at once, so his box never fills
        later(world, kAnswerSeconds, {kAnswerErrand, sender.id(), BodyWriter().put(receiver->id()).bytes()});
    }
}

void answerMail(World& world, const Errand& errand) {
    BodyReader in(errand.details);
    Player& writer = world.player(in.read<uint32_t>());
    mail_info answer = fromPlayer(writer, world.dice().pick(kAnswers));
    // What staging gave him to say fills the field, to its last byte if need be.
    if (const std::string saying = sayingOf(world, writer.id()); !saying.empty()) answer.text.fill(saying);
    // A box that would turn away his mail turns away his answer.
    if (Player& reader = world.player(errand.roleId); takesFrom(reader, writer.id())) deliver(reader, answer, {});
}

MailPage listMails(Player& player, const mail_list_req& request) {
    Mails& mails = mailsOf(player);
    MailPage page;
    auto next = mails.upper_bound(uint32_t{request.largest_known_id});
    for (; next != mails.end() && page.size() < mail_list_req::kPageSize; ++next) page.push_back(next->second.info);
    player.state<Mailbox>().clientHasAll = next == mails.end();
    return page;
}

void openMail(Player& player, uint32_t mailId) {
    mail_info& info = mailOf(player, mailId).info;
    if (info.state == mail_info::kNew) info.state = mail_info::kRead;
}

RewardList takeAttachments(Player& player, uint32_t mailId) {
    Mail& mail = mailOf(player, mailId);
    require(mail.info.awaitsTaking(), ResultCode::NoSuchProp);
    mail.info.state = mail_info::kTaken;
    player.grant(mail.attachments);
    return player.takeRewards();
}

/// One that is gone already counts as deleted, or the client could never be rid of its copy.
void deleteMail(Player& player, uint32_t mailId) {
    mailsOf(player).erase(mailId);
}

void awaitFetch(Player& player, const Entered&) {
    player.state<Mailbox>().clientHasAll = false;
}

void stageMail(Player& player, Words& words) {
    const uint32_t copies = words.take("copies") ? words.number(kMostStagedMails) : 1;
    std::vector<card_num_info> attachments;
    while (words.take("with")) {
        const CardRecord& card = found(QXCardTable::getInstance()->getData(words.number()), ResultCode::NoSuchCard);
        attachments.push_back({card.id, words.number(UINT8_MAX)});
    }
    const std::string text = words.text();
    for (uint32_t copy = 0; copy < copies; ++copy) sendSystemMail(player, text, attachments);
}

const Feature mailbox([](Routes& routes) {
    routes.request(Cmd::WriteMail, writeMail);
    routes.request(Cmd::GetMails, listMails);
    routes.request(Cmd::OpenMail, openMail);
    routes.request(Cmd::AdoptMail, takeAttachments);
    routes.request(Cmd::DeleteMail, deleteMail);
    routes.on(awaitFetch);
    routes.errand(kAnswerErrand, answerMail);
    routes.word("mail", "[copies N] [with TEMPLATE COUNT]... TEXT", stageMail);
});

}  // namespace

void sendSystemMail(Player& receiver, std::string_view text, std::vector<card_num_info> attachments) {
    mail_info info{.kind = kFromSystem};
    info.sender_name.assign(kSystemSenderName);
    info.text.assign(text);
    makeRoom(mailsOf(receiver));
    deliver(receiver, info, std::move(attachments));
}

}  // namespace server
