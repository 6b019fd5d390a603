// The player's mail, and the counts that the main screen shows of it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ChangeCounter.h"
#include "MailRecords.h"
#include "StreamDeclarations.h"

/// Attachments to take come first, then what is unread.
bool mailSortFunc(const mail_info& a, const mail_info& b);

namespace QXGame {

class EmailData {
public:
    void ResetData() { *this = {}; }

    /// A mail that is held already is only replaced.
    void AddMail(std::span<const mail_info> mails);
    mail_info* GetMailByID(uint32_t id);
    bool OpenMail(uint32_t id);
    bool AdoptMail(uint32_t id);
    bool DeleteMail(uint32_t id);
    /// The mails with nothing left to read or take.
    void GetClearMails(std::vector<uint32_t>& out) const;

    /// Asks for the mails after the newest one held. Defined by the protocol layer.
    bool RequestMails() const;

    void SaveData(KXFoundation::OStream& out) const;
    void LoadData(KXFoundation::IStream& in);

    uint32_t unreadCount() const { return m_unread; }
    uint32_t attachmentCount() const { return m_attachments; }
    ChangeCounter changes() const { return m_changes; }

    std::vector<mail_info> playerMails;
    std::vector<mail_info> systemMails;
    /// The mail that the last open, take or delete request named.
    uint32_t mailInWork = 0;

private:
    uint32_t m_largestId = 0;
    uint32_t m_unread = 0;
    uint32_t m_attachments = 0;
    ChangeCounter m_changes;
};

}  // namespace QXGame
