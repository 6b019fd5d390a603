/*
 * Keeps the mail in two lists, from players and from the system, with running counts of unread
 * mails and attachments to take. LoadData passes saved mails through AddMail, so the counts are
 * rebuilt from the records and need no place in the save. Lookups by id search both lists.
 */
#include "EmailData.h"

#include <algorithm>

#include "GameLogicInfo.h"
#include "KXOStream.h"
#include "PlayerInfoManager.h"
#include "SaveBlock.h"
#include "SociatyData.h"

// The larger pair comes first: an opened mail with its attachment waiting (true, false) precedes a
// new one without (false, true). Equal pairs give false both ways, as sorting requires.
bool mailSortFunc(const mail_info& a, const mail_info& b) {
    const auto urgency = [](const mail_info& mail) {
        return std::pair(mail.awaitsTaking(), mail.state == mail_info::kNew);
    };
    return urgency(a) > urgency(b);
}

namespace QXGame {

namespace {

constexpr BlockTag kMailBlock{0x454D414C, 100};

// The counts are unsigned: going below 0 would wrap to a huge number.
void CountDown(uint32_t& count) {
    if (count > 0) --count;
}

}  // namespace

void EmailData::AddMail(std::span<const mail_info> mails) {
    if (mails.empty()) return;
    m_changes.bump();
    for (const mail_info& mail : mails) {
        const bool fromPlayer = mail.kind == mail_info::kFromPlayer;
        if (fromPlayer) PlayerInfoManager::GetSigleton().AddPlayer(mail.sender_id, mail.sender_name.view());
        // Tested before the mail is listed and counted, so an id that comes twice, even in one
        // batch, is not listed twice.
        if (mail_info* held = GetMailByID(mail.mail_id)) {
            *held = mail;
            continue;
        }
        Logic().sociaty().UpdateRole(mail.sender_id, mail.sender_name.view());
        (fromPlayer ? playerMails : systemMails).push_back(mail);
        if (mail.awaitsTaking()) ++m_attachments;
        if (mail.state == mail_info::kNew) ++m_unread;
        if (mail.mail_id > m_largestId) m_largestId = mail.mail_id;
    }
}

// The pointer leads into a vector, so do not hold it across AddMail or DeleteMail.
mail_info* EmailData::GetMailByID(uint32_t id) {
    for (auto* mails : {&playerMails, &systemMails})
        for (mail_info& mail : *mails)
            if (mail.mail_id == id) return &mail;
    return nullptr;
}

bool EmailData::OpenMail(uint32_t id) {
    mail_info* mail = GetMailByID(id);
    if (!mail || mail->state != mail_info::kNew) return false;
    mail->state = mail_info::kRead;
    CountDown(m_unread);
    return true;
}

bool EmailData::AdoptMail(uint32_t id) {
    mail_info* mail = GetMailByID(id);
    if (!mail || !mail->awaitsTaking()) return false;
    // Must precede kTaken: OpenMail lowers the unread count only while the state is still kNew.
    OpenMail(id);
    mail->state = mail_info::kTaken;
    CountDown(m_attachments);
    return true;
}

bool EmailData::DeleteMail(uint32_t id) {
    const mail_info* doomed = GetMailByID(id);
    if (!doomed) return false;
    // Has to happen before the erase, after which doomed no longer points at this mail.
    if (doomed->awaitsTaking()) CountDown(m_attachments);
    for (auto* mails : {&playerMails, &systemMails})
        std::erase_if(*mails, [id](const mail_info& mail) { return mail.mail_id == id; });
    m_changes.bump();
    return true;
}

void EmailData::GetClearMails(std::vector<uint32_t>& out) const {
    out.clear();
    for (const auto* mails : {&playerMails, &systemMails})
        for (const mail_info& mail : *mails)
            if (mail.state == (mail.has_attachment ? mail_info::kTaken : mail_info::kRead))
                out.push_back(uint32_t{mail.mail_id});
}

// Records are written as they lie in memory, which makes the layout of mail_info part of the save
// format.
void EmailData::SaveData(KXFoundation::OStream& out) const {
    WriteBlockTag(out, kMailBlock);
    out.Write(static_cast<uint32_t>(playerMails.size() + systemMails.size()));
    for (const auto* mails : {&playerMails, &systemMails})
        for (const mail_info& mail : *mails) out.WriteData(&mail, sizeof mail);
}

void EmailData::LoadData(KXFoundation::IStream& in) {
    // All or none: the server sends only what is newer than the newest mail held, so a gap would never be filled.
    BlockReader block(in);
    if (block.opens(kMailBlock)) AddMail(block.counted<uint32_t, mail_info>());
}

}  // namespace QXGame
