// The client side of the game protocol: a request builder for everything that the player can ask of the server, and a
// handler for everything that the server can say. Each family of messages is declared in a header of its own.
#pragma once

#include "NetActivity.h"
#include "NetArena.h"
#include "NetCampaign.h"
#include "NetCardShop.h"
#include "NetCards.h"
#include "NetFestival.h"
#include "NetFightEvents.h"
#include "NetGarden.h"
#include "NetGirls.h"
#include "NetGuild.h"
#include "NetHouseEvents.h"
#include "NetHydrangea.h"
#include "NetInvest.h"
#include "NetLogin.h"
#include "NetMail.h"
#include "NetRewards.h"
#include "NetRivals.h"
#include "NetRole.h"
#include "NetShop.h"
#include "NetSocial.h"
#include "NetWheels.h"

template <class... Families>
class MessageFamilies : public Families... {
public:
    /// Every reply handler, with its command.
    static ReplyRoutes Routes() {
        ReplyRoutes all;
        for (const ReplyRoutes& routes : {Families::Routes()...}) all.insert(all.end(), routes.begin(), routes.end());
        return all;
    }
};

class NetWorker
    : public NetRewards,
      public MessageFamilies<
          // Activities and the shop
          NetShop, NetActivity, NetWheels, NetFestival, NetHouseEvents, NetArena, NetFightEvents, NetHydrangea,
          // The role and its cards
          NetLogin, NetRole, NetCards, NetMail, NetCampaign,
          // Girls and other players
          NetGirls, NetRivals, NetCardShop, NetSocial, NetGuild, NetInvest, NetGarden> {
public:
    static NetWorker& GetSigleton();

    /// Registers the reply handlers with the socket engine; 0 if it took them all.
    int Initialize();
    void UnInitialize() {}

    /// Sends a request that is its header alone.
    static RequestResult SendSingleRequestCMD(Cmd command);

private:
    static int _InitCallBacks();
};
