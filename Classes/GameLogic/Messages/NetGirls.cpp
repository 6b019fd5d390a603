#include "NetGirls.h"

#include "GameLogicInfo.h"
#include "MeetGirlData.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"
#include "engine/Log.h"

using namespace QXGame;
using net::Surplus;

RequestResult NetGirls::RequestEnterConnectGirl() {
    return net::Send(Cmd::EnterConnectGirl);
}

RequestResult NetGirls::RequestRefreshGirl(const req_refresh_pgirl& request) {
    return net::Send(Cmd::RefreshGirl, request);
}

RequestResult NetGirls::RequestMeetGirl(const req_meet_pgirl& request) {
    return net::Send(Cmd::MeetGirl, request);
}

RequestResult NetGirls::RequestGetMeetGirlList() {
    return net::Send(Cmd::MeetGirlList);
}

RequestResult NetGirls::RequestPacifyGift(const pacify_mgirl& request) {
    return net::Send(Cmd::PacifyGirl, request);
}

RequestResult NetGirls::RequestMeetGirlOpt(const opt_mgirl& request) {
    return net::Send(Cmd::MeetGirlOpt, request);
}

RequestResult NetGirls::RequestBirthChild(const req_birth_child& request) {
    return net::Send(Cmd::BirthChild, request);
}

RequestResult NetGirls::RequestFeedMilk(req_feed_child request) {
    return net::SendBody(Cmd::FeedChild, BodyWriter().text(request));
}

RequestResult NetGirls::RequestAdoptChild(req_adopt_child request) {
    return net::SendBody(Cmd::AdoptChild, BodyWriter().text(request));
}

RequestResult NetGirls::RequestKeepChild(req_keep_child request) {
    return net::SendBody(Cmd::KeepChild, BodyWriter().text(request));
}

RequestResult NetGirls::RequestGetFeedChildList() {
    return net::Send(Cmd::FeedChildList);
}

ReplyRoutes NetGirls::Routes() {
    return {
        {Cmd::EnterConnectGirl, _EnterConnectGirlCallBack},
        {Cmd::RefreshGirl, _RefrushGirlCallBack},
        {Cmd::MeetGirl, _MeetGirlCallBack},
        {Cmd::MeetGirlList, _MeetGirlListCallBack},
        {Cmd::PacifyGirl, _PacifyGirlCallBack},
        {Cmd::MeetGirlOpt, _MeetGirlOptCallBack},
        {Cmd::GirlReback, _GrabGiftGirlRebackCallBack},
        {Cmd::BirthChild, _BirthChildCallBack},
        {Cmd::FeedChild, _FeedChildCallBack},
        {Cmd::AdoptChild, _AdoptChildCallBack},
        {Cmd::KeepChild, _KeepChildCallBack},
        {Cmd::FeedChildList, _GetFeedChildListCallBack},
    };
}

// ---- Girls ----

void NetGirls::_EnterConnectGirlCallBack(int result, char* body, unsigned length) {
    net::ScreenReply(UI().connectGirl, result, {body, length, Surplus::Ignored},
                     [](const pgirl_list& offered) { UI().connectGirl->run(offered); });
}

void NetGirls::_RefrushGirlCallBack(int result, char* body, unsigned length) {
    _EnterConnectGirlCallBack(result, body, length);
}

void NetGirls::_MeetGirlCallBack(int result, char* body, unsigned length) {
    const net::ScreenAnswer<res_meet_pgirl> answer(result, {body, length, Surplus::Ignored});
    // Her card is the role's from this answer on, though the screen that asked may be closed by now. The list of met
    // girls that came just before it holds her as she was offered.
    if (const res_meet_pgirl* met = answer.record()) {
        Role& role = *Role::getInstance();
        role.setCoin(met->coins);
        if (const mgirl_info* girl = Logic().metGirls().getMGirlInfoPtr(met->girl_id); ENGINE_CHECK(girl)) {
            rep_glm_info attributes = girl->attributes;
            attributes.b_max = met->b_max;
            role.addCard(girl->template_id, met->card_id, attributes);
        }
    }
    answer.tell(UI().connectGirl, &ConnectGirlScreen::runMeetGirlCB);
}

void NetGirls::_MeetGirlListCallBack(int result, char* body, unsigned length) {
    ENGINE_CHECK(result == net::kSuccess);
    net::SilentReply(result, {body, length},
                     [](const Counted<uint8_t, mgirl_info>& girls) { Logic().metGirls().loadMeetGirls(girls); });
}

void NetGirls::_PacifyGirlCallBack(int result, char* body, unsigned length) {
    const net::ScreenAnswer<opt_mgirl_res> answer(result, {body, length, Surplus::Ignored});
    answer.tell(UI().pacify, &PacifyScreen::runPacify);
}

void NetGirls::_MeetGirlOptCallBack(int result, char* body, unsigned length) {
    const net::ScreenAnswer<opt_mgirl_res> answer(result, {body, length, Surplus::Ignored});
    if (UI().pacify) return answer.tell(UI().pacify, &PacifyScreen::runMGirlOpt);
    answer.tell(UI().gift, &GiftScreen::runMGirlOpt);
    answer.tell(UI().connectGirl, &ConnectGirlScreen::runOpenSlot);
}

void NetGirls::_GrabGiftGirlRebackCallBack(int result, char* body, unsigned length) {
    net::SilentReply(result, {body, length, Surplus::Ignored}, [](uint32_t girlId) {
        if (girlId != 0) Logic().metGirls().rebackGirl(girlId);
        if (UI().gift) UI().gift->runGirlReback(girlId);
    });
}

// ---- Children ----

void NetGirls::_BirthChildCallBack(int result, char* body, unsigned length) {
    net::ScreenReply(UI().birthChild, result, {body, length, Surplus::Ignored},
                     [](const res_birth_child& birth) { UI().birthChild->run(birth); });
}

void NetGirls::_FeedChildCallBack(int result, char*, unsigned) {
    net::HideWaiting(result);
}

void NetGirls::_AdoptChildCallBack(int result, char*, unsigned) {
    net::HideWaiting(result);
}

void NetGirls::_KeepChildCallBack(int result, char*, unsigned) {
    net::HideWaiting(result);
}

void NetGirls::_GetFeedChildListCallBack(int result, char* body, unsigned length) {
    ENGINE_CHECK(result == net::kSuccess);
    net::HideWaiting(
        net::SilentReply(result, {body, length, Surplus::Logged}, [](const Counted<uint8_t, child_info>&) {}));
}
