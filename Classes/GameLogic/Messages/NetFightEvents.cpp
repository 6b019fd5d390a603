/*
 * Runs the tyrant event and the rescue, and also holds the two BeatBadManData methods that ask for
 * helpers and start a fight with a bad man. Answers are passed to the tyrant or rescue data, and
 * fight answers also end the pending fight request through EndReqFight. A lambda can return a
 * result of its own: false for a reward that was not valid, or a code telling why a fight could
 * not be shown.
 */
#include "NetFightEvents.h"

#include "BeatBadManData.h"
#include "FightTables.h"
#include "GameLogicInfo.h"
#include "NetCampaign.h"
#include "NetRewards.h"
#include "PlayerFights.h"
#include "QXBeatRichData.h"
#include "QXSaveGirlData.h"
#include "Replies.h"
#include "Requests.h"
#include "ResultCode.h"
#include "SFightInfo.h"

using namespace QXGame;

namespace {

constexpr size_t kEnoughHelpers = 8;
constexpr uint32_t kLotharioFightType = 4;

}  // namespace

bool BeatBadManData::CheckGetHelper() {
    // With 7 helpers a request goes out; with 8 the test stops before net::Send. False therefore
    // means either enough helpers or a request that was not sent.
    return helpers.size() < kEnoughHelpers && net::Send(Cmd::BeatHelpers) == kRequestSent;
}

bool BeatBadManData::RequestBeatMan(uint32_t badManIndex, uint32_t helperIndex) {
    // Both arguments are positions in the lists held here, not ids, so they are checked before the
    // lists are read. An empty list refuses every index.
    if (badManIndex >= badMen.size() || helperIndex >= helpers.size()) return false;
    const auto badManId = static_cast<uint16_t>(badMen[badManIndex]);
    if (NetCampaign::RequestBeatMan(helpers[helperIndex].helper_id, badManId) != kRequestSent) return false;

    // The choice is recorded only after the request was sent, so a refused one keeps the earlier
    // choice. A bad man without a table row gets fight type 0.
    const RogueRecord* badMan = QXRogueTable::getInstance()->getData(badManId);
    chosenBadMan = badManIndex;
    chosenHelper = helperIndex;
    chosenFightType = badMan ? badMan->fightType : 0;
    return true;
}

RequestResult NetFightEvents::RequestBeatRich(bool instant) {
    // The flag goes out as one byte, 1 for an instant hit and 0 for an ordinary one.
    return net::SendFight(Cmd::TyrantFight, uint8_t{instant});
}

ReplyRoutes NetFightEvents::Routes() {
    return {
        {Cmd::TyrantActivity, _EnterBRActivityCallBack},
        {Cmd::TyrantEnterScene, _EnterBRSceneCallBack},
        {Cmd::TyrantBriefs, _TyrantBriefInfoCallBack},
        {Cmd::TyrantFight, _BRFightCallBack},
        {Cmd::TyrantFightNotify, _BRFightNotifyCallBack},
        {Cmd::TyrantPlayerJoin, _BRPlayerJionCallBack},
        {Cmd::TyrantReport, _BRReportCallBack},
        {Cmd::TyrantReward, _BRRewardCallBack},
        {Cmd::TyrantPresent, _BRPresentCallBack},
        {Cmd::TyrantLastBeatReward, _LastBeatRewardCallBack},
        {Cmd::GetLothario, _GetLotharioCallBack},
        {Cmd::FightLothario, _FightLotharioCallBack},
        {Cmd::LotharioReward, _FightLotharioRewardCallBack},
    };
}

// ---- Tyrant ----

void NetFightEvents::_EnterBRActivityCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const interchange_tyrant_state& state) { Logic().tyrant().ProcessActivityState(state); });
}

void NetFightEvents::_EnterBRSceneCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const interchange_enter_scene_res& scene) { Logic().tyrant().UpdateData(scene); });
}

void NetFightEvents::_TyrantBriefInfoCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const interchange_tyrant_briefs& briefs) {
        // The briefs end a pending fight request too, not just the answer to the fight itself.
        Logic().fight().EndReqFight();
        Logic().tyrant().briefs = briefs;
    });
}

void NetFightEvents::_BRFightCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const interchange_fight_res& fight) -> int {
        Logic().fight().EndReqFight();
        // The fight counts as a success only if the tyrant data could process it; otherwise
        // WrongPvpResult is handed back as the outcome of the reply.
        return Logic().tyrant().ProcessFightRes(fight) ? net::kSuccess : ResultCode::WrongPvpResult;
    });
}

void NetFightEvents::_BRFightNotifyCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length},
                   [](const interchange_fight_notify& hit) { Logic().tyrant().AddFightInfo(hit); });
}

void NetFightEvents::_BRPlayerJionCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length},
                   [](const interchange_join_notify& player) { Logic().tyrant().OnPlayerJoined(player); });
}

void NetFightEvents::_BRReportCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length},
                   [](const interchange_report& report) { Logic().tyrant().UpdateData(report); });
}

void NetFightEvents::_BRRewardCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length},
                   [](const interchange_reward& reward) { Logic().tyrant().ProcessReward(reward); });
}

void NetFightEvents::_BRPresentCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const one_prop_reward& present) {
        // _DoReward takes a run of props, so the single one is passed as a pointer with a length
        // of 1. It points to the lambda's argument and is valid only during this call.
        NetRewards::_DoReward({&present, 1}, NetRewards::kQuietly);
    });
}

void NetFightEvents::_LastBeatRewardCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const CommonReward& reward) {
        // An invalid reward returns here, so the tyrant data does not hear of a reward that was
        // not granted.
        if (!NetRewards::_GrantIfValid(reward, NetRewards::kQuietly, NetRewards::kQuietly)) return false;
        Logic().tyrant().ProcessReward(reward, true);
        return true;
    });
}

// ---- Rescue ----

void NetFightEvents::_GetLotharioCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const lothario_data& lothario) { Logic().saveGirl().UpdateData(lothario); });
}

void NetFightEvents::_FightLotharioCallBack(int result, char* body, unsigned length) {
    // Called outside the lambda, so the pending request ends whatever the result, even when the
    // answer holds no fight.
    Logic().fight().EndReqFight();
    net::StandardReply(result, {body, length}, [](const fight_lothario_res& fought) {
        QXSaveGirlData& rescue = Logic().saveGirl();
        // The fight is built from the lothario brief stored before this answer and the opponent
        // inside it, so it has to come before the rescue data is updated below.
        const int built = net::BuildFight(kLotharioFightType, rescue.lothario.brief, fought.opponent);
        if (built == net::kSuccess) {
            // Both winnings are reset before the new fight is processed, so amounts from an
            // earlier fight do not carry over.
            Logic().fight().coinsWon = Logic().fight().experienceWon = 0;
            rescue.ProcessFightRes(fought);
        } else {
            // Even when the fight cannot be built, the lothario's state from the answer is kept,
            // and the build error is still returned.
            rescue.UpdateData(fought.lothario);
        }
        return built;
    });
}

void NetFightEvents::_FightLotharioRewardCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const CommonReward& reward) {
        if (!NetRewards::_GrantIfValid(reward, NetRewards::kQuietly, NetRewards::kQuietly)) return false;
        Logic().saveGirl().ProcessReward(reward);
        return true;
    });
}
