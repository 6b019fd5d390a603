// What the game is waiting for from its server, for an app that runs game time ahead of real time and must know when to
// stand still. The third way between the library and the app, beside GameEntry.h and AppBridge.h.
#pragma once

namespace entry {

struct Awaited {
    /// The connection to the game server, to poll for what it sends; -1 while there is none.
    int socket = -1;
    /// A request is unanswered, or a message is half read.
    bool reply = false;
    /// Game entry waits for the card listing, which the server pushes and which answers no request.
    bool listing = false;
    /// Part of a message has arrived, and the rest is on its way.
    bool halfRead = false;
    /// No list of game servers has come, which the login screen's start button needs: until it comes, that button
    /// asks for the account again.
    bool serverList = false;
};

Awaited WhatGameAwaits();

}  // namespace entry
