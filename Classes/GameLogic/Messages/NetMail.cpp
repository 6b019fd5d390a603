/*
 * Sends mail requests and applies the answers to the shared EmailData. Opening, adopting and
 * deleting pass through SendAboutMail, which stores the mail's id in mailInWork for the handler to
 * use. Fetching repeats itself page by page until a page comes back less than full.
 */
#include "NetMail.h"

#include "EmailData.h"
#include "GameLogicInfo.h"
#include "NetRewards.h"
#include "QXTextData.h"
#include "Replies.h"
#include "Requests.h"
#include "engine/Log.h"

using QXGame::Logic;

namespace {

constexpr int kTextMailSent = 167;

/// The answers do not name their mail, so it is remembered.
RequestResult SendAboutMail(Cmd command, uint32_t mailId) {
    const RequestResult result = net::Send(command, mailId);
    // Stored only if the request really went out. There is room for one id, so the answer should
    // be in before the next such request is sent.
    if (result == kRequestSent) Logic().mail().mailInWork = mailId;
    return result;
}

}  // namespace

bool QXGame::EmailData::RequestMails() const {
    // The largest known id tells the server where the mails already held end.
    const mail_list_req request{.page_size = mail_list_req::kPageSize, .largest_known_id = m_largestId};
    return NetMail::RequestGetMails(request) == kRequestSent;
}

RequestResult NetMail::RequestWriteMail(const mail_info& mail) {
    return net::Send(Cmd::WriteMail, mail);
}

RequestResult NetMail::RequestGetMails(const mail_list_req& request) {
    return net::Send(Cmd::GetMails, request);
}

RequestResult NetMail::RequestOpenMail(uint32_t mailId) {
    return SendAboutMail(Cmd::OpenMail, mailId);
}

RequestResult NetMail::RequestAdoptMail(uint32_t mailId) {
    return SendAboutMail(Cmd::AdoptMail, mailId);
}

RequestResult NetMail::RequestDelMail(uint32_t mailId) {
    return SendAboutMail(Cmd::DeleteMail, mailId);
}

ReplyRoutes NetMail::Routes() {
    return {
        {Cmd::WriteMail, _SendMailCallBack},  {Cmd::GetMails, _GetMailCallBack},   {Cmd::OpenMail, _OpenMailCallBack},
        {Cmd::AdoptMail, _AdoptMailCallBack}, {Cmd::DeleteMail, _DelMailCallBack},
    };
}

void NetMail::_SendMailCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [] { QXGame::ShowToast(Utility::QXTextData::GetString2(kTextMailSent), EPopMsgType::Success); });
}

void NetMail::_GetMailCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const MailPage& page) {
        // Has to come before the next request, which is built from the largest id in EmailData.
        Logic().mail().AddMail(page);
        // A full page may have more behind it. Two full pages and a short one take three requests;
        // a last page that is exactly full costs one more, answered with an empty page.
        if (page.size() == mail_list_req::kPageSize) Logic().mail().RequestMails();
    });
}

void NetMail::_OpenMailCallBack(int result, char* body, unsigned length) {
    // Opening changes nothing here; the answer is only checked against a remembered mail.
    net::PushReply(result, {body, length}, [] { ENGINE_CHECK(Logic().mail().mailInWork != 0); });
}

void NetMail::_AdoptMailCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const RewardList& attachments) {
        // The attachments are granted first, and then the remembered mail is marked as adopted.
        NetRewards::_DoReward(attachments, NetRewards::kShown);
        ENGINE_CHECK(Logic().mail().AdoptMail(Logic().mail().mailInWork));
    });
}

void NetMail::_DelMailCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [] { ENGINE_CHECK(Logic().mail().DeleteMail(Logic().mail().mailInWork)); });
}
