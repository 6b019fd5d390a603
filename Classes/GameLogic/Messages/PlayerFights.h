// What all fights against another player share, whichever feature starts them.
#pragma once

#include <cstdint>

#include "Commands.h"
#include "GirlRecords.h"
#include "Replies.h"
#include "RequestResult.h"

namespace net {

/// Sends a challenge, and keeps it and its opponent in `Logic().playerFight()` for the answer.
RequestResult SendChallenge(Cmd command, const opponent_brief_info& opponent, const player_fight_req& request);

/// Runs the fight into the fight record, winnings included. Yields the code that the wait must end with.
int BuildFight(uint32_t fightType, const opponent_brief_info& opponent, const OpponentFight& fight);
/// The same against the opponent of the kept challenge, which also takes the server's verdict.
int BuildChallengedFight(const OpponentFight& fight);

namespace detail {
void BeginChallengeReply();
void EndChallengeReply(int serverResult, int result);
}  // namespace detail

/// `StandardReply` for the answer to a challenge: it also ends the fight request and sets the challenge's word.
template <class Apply>
void ChallengeReply(int result, Body body, const Apply& apply) {
    detail::BeginChallengeReply();
    detail::EndChallengeReply(result, SilentReply(result, body, apply));
}

}  // namespace net
