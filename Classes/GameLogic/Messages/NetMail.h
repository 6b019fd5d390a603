// Writing, fetching, opening, emptying and deleting mail.
#pragma once

#include <cstdint>

#include "RequestResult.h"

// Both types are only passed by reference here, so a declaration is enough; a caller that builds
// one needs the full definition.
struct mail_info;
struct mail_list_req;

class NetMail {
public:
    static RequestResult RequestWriteMail(const mail_info& mail);
    // One call is enough for the whole mailbox, as the handler asks for further pages.
    static RequestResult RequestGetMails(const mail_list_req& request);
    static RequestResult RequestOpenMail(uint32_t mailId);
    static RequestResult RequestAdoptMail(uint32_t mailId);
    static RequestResult RequestDelMail(uint32_t mailId);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _SendMailCallBack, _GetMailCallBack, _OpenMailCallBack, _AdoptMailCallBack, _DelMailCallBack;
};
