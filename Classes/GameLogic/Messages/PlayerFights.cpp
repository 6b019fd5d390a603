/*
 * Keeps a challenge from its request until its answer. Sending stores the type, target and
 * opponent under a pending word; the answer builds the fight from them, then settles the word and
 * ends the wait.
 */
#include "PlayerFights.h"

#include <algorithm>

#include "GameLogicInfo.h"
#include "PlayerFightRequest.h"
#include "Requests.h"
#include "Role.h"
#include "engine/Log.h"

using namespace QXGame;

namespace net {

RequestResult SendChallenge(Cmd command, const opponent_brief_info& opponent, const player_fight_req& request) {
    // A request that did not go out leaves the kept challenge as it was, so the word turns pending
    // only when an answer can come.
    const RequestResult result = SendFight(command, request);
    if (result != kRequestSent) return result;

    PlayerFightRequest& challenge = Logic().playerFight();
    challenge.word = kWordPending;
    challenge.fightType = request.fight_type;
    challenge.target = request.target;
    challenge.opponent = opponent;
    return result;
}

int BuildFight(uint32_t fightType, const opponent_brief_info& opponent, const OpponentFight& fight) {
    if (!Role::getInstance()->BuildPlayerFight(fightType, opponent, fight, fight.entries))
        return ResultCode::WrongPvpResult;
    // The winnings are written only after the fight was built; a failed build leaves the old ones.
    Logic().fight().coinsWon = static_cast<int32_t>(fight.coins_won);
    Logic().fight().experienceWon = static_cast<int32_t>(fight.experience_won);
    return kSuccess;
}

int BuildChallengedFight(const OpponentFight& fight) {
    PlayerFightRequest& challenge = Logic().playerFight();
    challenge.verdict = fight.verdict;
    return BuildFight(challenge.fightType, challenge.opponent, fight);
}

void detail::BeginChallengeReply() {
    ENGINE_CHECK(Logic().playerFight().word == kWordPending);
    Logic().fight().EndReqFight();
}

// A server code of 0 with a refused body still gives kWordFailed, while a code above kWordFailed
// is stored unchanged.
void detail::EndChallengeReply(int serverResult, int result) {
    // A server's code that could be taken for one of the word's own values only counts as a failure.
    Logic().playerFight().word = result == kSuccess ? kWordDone : std::max<int>(serverResult, kWordFailed);
    EndWait(result);
}

}  // namespace net
