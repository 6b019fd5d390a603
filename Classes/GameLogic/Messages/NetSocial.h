// Chat and system events, friends and enemies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RequestResult.h"

struct notice_info;
struct relation_opt_req;
struct search_friend_req;

class NetSocial {
public:
    /// A head that states another length than the text has goes out alone.
    static RequestResult RequestChat(notice_info head, const std::string& text);

    static RequestResult RequestOptFriends(const relation_opt_req& change);
    static RequestResult RequestSearchFriends(const search_friend_req& search);
    /// Asks for these players' briefs.
    static RequestResult RequestGetFriends(const std::vector<uint32_t>& roleIds);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _ChatCallBack, _EventListCallBack;
    static ReplyHandler _OptRelationCallBack, _SearchFriendCallBack, _RelationListCallBack, _BriefListCallBack;
};
