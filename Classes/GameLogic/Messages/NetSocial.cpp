/*
 * Sends chat lines and relation changes, and passes the server's chat, events and player lists on
 * to the chat center and the sociaty data. Chat bodies are read by hand, because the head decides
 * whether text follows; the other replies arrive as decoded records or without any data. Names
 * that come with chat and events also refresh the known roles.
 */
#include "NetSocial.h"

#include <bit>

#include "ChatData.h"
#include "GameInfoCenter.h"
#include "Replies.h"
#include "Requests.h"
#include "SociatyData.h"
#include "engine/Log.h"

using namespace QXGame;

RequestResult NetSocial::RequestChat(notice_info head, const std::string& text) {
    if (!ENGINE_CHECK(head.text_length == text.size())) head.text_length = 0;
    // By now the length is either that of the whole text or 0, so head and body agree. A text of 5
    // bytes under a head that says 4 goes out as length 0 without text.
    return net::SendBody(Cmd::Chat, BodyWriter().put(head).text({text.data(), head.text_length}));
}

RequestResult NetSocial::RequestOptFriends(const relation_opt_req& change) {
    const RequestResult result = net::Send(Cmd::OptRelation, change);
    // The reply brings no data of its own, so _OptRelationCallBack applies the change kept here.
    // One that was not sent must not replace it.
    if (result == kRequestSent) Logic().sociaty().relationRequest = change;
    return result;
}

RequestResult NetSocial::RequestSearchFriends(const search_friend_req& search) {
    return net::Send(Cmd::SearchFriends, search);
}

RequestResult NetSocial::RequestGetFriends(const std::vector<uint32_t>& roleIds) {
    ENGINE_CHECK(!roleIds.empty());
    return net::Send(Cmd::BriefList, RoleIdList(roleIds));
}

ReplyRoutes NetSocial::Routes() {
    return {
        {Cmd::ChatPush, _ChatCallBack},
        {Cmd::Chat, _ChatCallBack},
        {Cmd::EventList, _EventListCallBack},
        {Cmd::OptRelation, _OptRelationCallBack},
        {Cmd::SearchFriends, _SearchFriendCallBack},
        {Cmd::RelationList, _RelationListCallBack},
        {Cmd::BriefList, _BriefListCallBack},
    };
}

// ---- Chat ----

// Only a head that is cut short is refused. A line or an event that disagrees with its head is logged and dropped; its
// sender's name is taken all the same.
void NetSocial::_ChatCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](BodyReader& in) {
        const auto head = in.read<notice_info>();
        // Must come before any use of `head`, whose fields mean nothing if the body ended early.
        if (!in.ok()) return false;

        Logic().sociaty().UpdateRole(head.sender_id, head.sender_name.view());
        // An event has no text: it keeps its value where a line keeps its length.
        if (head.isEvent()) {
            // std::bit_cast only compiles while both structs have the same size and are trivially
            // copyable, so a change to one layout needs the same in the other.
            if (ENGINE_CHECK(in.finished())) Center().chat().ProcessEvent(std::bit_cast<event_info>(head), true);
        } else if (ENGINE_CHECK(in.remaining() == head.text_length)) {
            Center().chat().ProcessMsg(head, in.text(head.text_length));
        }
        return true;
    });
}

void NetSocial::_EventListCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const Counted<uint8_t, event_info>& events) {
        for (const event_info& event : events) {
            Logic().sociaty().UpdateRole(event.actor_id, event.actor_name.view());
            // A bad event is skipped on its own; the loop goes on with the next one.
            if (ENGINE_CHECK(event.isEvent() && event.flag != 0)) Center().chat().ProcessEvent(event, false);
        }
    });
}

// ---- Relations ----

void NetSocial::_OptRelationCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [] { Logic().sociaty().OptRelation(Logic().sociaty().relationRequest); });
}

void NetSocial::_SearchFriendCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const BriefList& found) { Logic().sociaty().UpdateSearchRole(found); });
}

void NetSocial::_RelationListCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const Counted<uint8_t, relation_info>& relations) {
        Logic().sociaty().UpdateRelations(relations);
    });
}

void NetSocial::_BriefListCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const BriefList& players) { Logic().sociaty().UpdateRole(players); });
}
