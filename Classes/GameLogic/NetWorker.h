// The client side of the game protocol: a request builder for everything that the player can ask of the server, and a
// handler for everything that the server can say. Each family of messages is declared in a header of its own.
#pragma once

#include "NetCampaign.h"
#include "NetCards.h"
#include "NetLogin.h"
#include "NetMail.h"
#include "NetRewards.h"
#include "NetRole.h"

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

class NetWorker : public NetRewards,
                  public MessageFamilies<
                      // Activities and the shop
                      // (netact: your families go here)
                      // The role and its cards
                      NetLogin, NetRole, NetCards, NetMail, NetCampaign
                      // Girls and other players
                      // (netgirl: your families go here)
                      > {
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
