// What a request builder answers, and the shape of a family's list of reply handlers.
#pragma once

#include <vector>

#include "Commands.h"

enum RequestResult : int {
    kRequestSent = 0,
    kRequestAlreadyPending = 2,
    kRequestNotSent = 3,  ///< No connection, a failed send, or nothing that could be sent.
    kRequestBusy = 6,
};

/// The body is valid only during the call.
using ReplyHandler = void(int result, char* body, unsigned length);

struct ReplyRoute {
    Cmd command;
    ReplyHandler* handler;
};
using ReplyRoutes = std::vector<ReplyRoute>;
