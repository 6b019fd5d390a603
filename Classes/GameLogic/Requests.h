// What every request builder is made of.
#pragma once

#include <cstdint>

#include "BodyWriter.h"
#include "Commands.h"
#include "RequestResult.h"

namespace net {

bool IsConnected();

/// `headerId` is the header's id field, which only the login chain chooses itself.
RequestResult SendBody(Cmd command, uint32_t headerId, const BodyWriter& body);
RequestResult SendBody(Cmd command, const BodyWriter& body);

/// Sends the fields, each as wide as its type, in the name of the active role.
template <class... Fields>
RequestResult Send(Cmd command, Fields... fields) {
    return SendBody(command, BodyWriter().put(fields...));
}

/// Marks a fight as requested, if there is a connection to request it on.
void PrepareFight();

/// `Send` for a request that starts a fight.
template <class... Fields>
RequestResult SendFight(Cmd command, Fields... fields) {
    PrepareFight();
    return Send(command, fields...);
}

}  // namespace net
