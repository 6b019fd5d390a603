// The login chain, from the login server to the role, and the fetch of the card package.
#pragma once

#include <cstdint>

#include "RequestResult.h"

struct create_role_info;

class NetLogin {
public:
    /// These two connect to the login server if there is no connection.
    static RequestResult RequestGameLogin();
    static RequestResult RequestFastGame();
    static RequestResult RequestGameServerList();

    /// Connects to that entry of the server list, unless it is the one connected.
    static RequestResult RequestSessionCheck(int serverIndex);
    static RequestResult RequestUserRoleList();
    static RequestResult RequestCreateRole(create_role_info role, int serverIndex);
    static RequestResult RequestUseRole(int roleIndex);
    /// In the game, the same request asks for the role's record again, for the day's counters of a new day. The cards,
    /// the package and the rest of the record stay as they are.
    static RequestResult RequestDayCounters();

    static RequestResult RequestGetPackage();
    /// Each asks for the first batch of its kind that is still to fetch.
    static RequestResult RequestGetDCard();
    static RequestResult RequestGetSCard();

protected:
    static ReplyRoutes Routes();

private:
    static RequestResult _ConnectLServer();
    static RequestResult _ConnectGServer(int serverIndex);

    static ReplyHandler _EnterCallBack, _GetGSListCallBack, _CheckSessionCallBack, _GetUserRolesCallBack,
        _CreateRoleCallBack, _UseRoleCallBack, _PackageMetaCallBack, _GetDCardCallBack, _GetSCardCallBack,
        _GetGuidDataCallBack, _RoleReloginCallBack;
};
