#include "Mailbox.h"

#include <algorithm>
#include <array>

#include "CardTables.h"
#include "Feature.h"
#include "MailRecords.h"
#include "Population.h"

namespace server {
namespace {

constexpr uint8_t kFromSystem = 2;
constexpr uint32_t kMostStagedMails = 500;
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

struct Mailbox {
    static constexpr auto kName = "mail";
    uint32_t lastId = 0;
    /// The client asks only for ids above the largest that it holds, so nothing is pushed past unfetched mail.
    bool clientHasAll = false;
    std::map<uint32_t, Mail> mails;
    WIRE_FIELDS(lastId, clientHasAll, mails)
};

void deliver(Player& receiver, mail_info info, std::vector<card_num_info> attachments) {
    Mailbox& box = receiver.state<Mailbox>();
    info.mail_id = ++box.lastId;
    info.receiver_id = receiver.id();
    info.receiver_name = receiver.record().name;
    info.state = mail_info::kNew;
    info.has_attachment = !attachments.empty();
    box.mails[box.lastId] = {info, std::move(attachments)};
    if (box.clientHasAll) receiver.push(Cmd::GetMails, MailPage{info});
}

Mail& mailOf(Player& player, uint32_t mailId) {
    auto& mails = player.state<Mailbox>().mails;
    require(mails.contains(mailId), ResultCode::NoSuchTarget);
    return mails[mailId];
}

mail_info fromPlayer(Player& sender, std::string_view text) {
    mail_info info{.kind = mail_info::kFromPlayer, .sender_id = sender.id(), .sender_name = sender.record().name};
    info.text.assign(text);
    return info;
}

/// By id, or for a name typed in, by that name: a role of the sender's own game server, and not himself.
Player& receiverOf(Player& sender, const mail_info& written) {
    World& world = sender.world();
    Player* receiver = nullptr;
    if (written.receiver_id != 0 && world.roleExists(written.receiver_id))
        receiver = &world.player(written.receiver_id);
    else if (written.receiver_id == 0)
        receiver = world.playerNamed(written.receiver_name.view());
    require(receiver != nullptr && receiver->id() != sender.id() && serverOf(*receiver) == serverOf(sender),
            ResultCode::NoSuchRole);
    return *receiver;
}

void writeMail(Player& sender, const mail_info& written) {
    World& world = sender.world();
    Player& receiver = receiverOf(sender, written);
    deliver(receiver, fromPlayer(sender, written.text.view()), {});
    if (world.isComputerRun(receiver.id()))
        later(world, kAnswerSeconds, {kAnswerErrand, sender.id(), BodyWriter().put(receiver.id()).bytes()});
}

void answerMail(World& world, const Errand& errand) {
    BodyReader in(errand.details);
    Player& writer = world.player(in.read<uint32_t>());
    mail_info answer = fromPlayer(writer, world.dice().pick(kAnswers));
    // What staging gave him to say fills the field, to its last byte if need be.
    if (const std::string saying = sayingOf(world, writer.id()); !saying.empty()) answer.text.fill(saying);
    deliver(world.player(errand.roleId), answer, {});
}

MailPage listMails(Player& player, const mail_list_req& request) {
    Mailbox& box = player.state<Mailbox>();
    MailPage page;
    auto next = box.mails.upper_bound(uint32_t{request.largest_known_id});
    for (; next != box.mails.end() && page.size() < mail_list_req::kPageSize; ++next) page.push_back(next->second.info);
    box.clientHasAll = next == box.mails.end();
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
    player.state<Mailbox>().mails.erase(mailId);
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
    deliver(receiver, info, std::move(attachments));
}

}  // namespace server
