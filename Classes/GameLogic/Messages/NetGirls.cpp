#include "NetGirls.h"

#include <algorithm>

#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "MeetGirlData.h"
#include "QXShopData.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"
#include "engine/Log.h"

using namespace QXGame;
using net::Surplus;

namespace {

/// The sales that keeping a girl longer and adopting her before her time are paid from.
constexpr uint32_t kKeepSale = 10004, kAdoptNowSale = 10005;

/// Her gifts are used up and she joins the cards with the attributes that she was met with, though the screen that
/// asked may be closed by now.
void TakeAdopted(const opt_mgirl_res& adopted, uint32_t girlId) {
    MeetGirlData& girls = Logic().metGirls();
    const mgirl_info* girl = girls.getMGirlInfoPtr(girlId);
    if (!ENGINE_CHECK(girl)) return;
    Role& role = *Role::getInstance();
    role.setDiamond(adopted.diamonds);
    if (adopted.operation == kAdoptGirlForDiamonds && adopted.buy_count != 0)
        Logic().shop().SetBuyCount(kAdoptNowSale, adopted.buy_count);
    if (const GiftRecord* row = QXGirlGiftTable::getInstance()->getData(girl->template_id))
        for (const card_num_info& gift : row->gifts)
            if (gift.template_id != 0 && gift.count != 0)
                role.inventory().consumeItemCard(gift.template_id, gift.count);
    role.addCard(girl->template_id, adopted.value, girl->attributes);
    girls.deleteGirl(girlId);
}

/// What an option that the server granted changes, though the screen that asked may be closed by now.
void TakeOption(const opt_mgirl_res& done, const opt_mgirl& asked) {
    MeetGirlData& girls = Logic().metGirls();
    Role& role = *Role::getInstance();
    mgirl_info* girl = girls.getMGirlInfoPtr(asked.girl_id);
    switch (done.operation) {
        case kLetGirlGo: girls.deleteGirl(asked.girl_id); break;
        case kKeepGirlLonger:
            role.setDiamond(done.diamonds);
            Logic().shop().SetBuyCount(kKeepSale, done.buy_count);
            if (girl) girl->stay_seconds = done.value;
            break;
        case kOpenGirlSlot:
            role.setDiamond(done.diamonds);
            role.record().met_girl_slots = static_cast<uint8_t>(done.value);
            break;
        case kGiveGirlGifts:
            if (girl && girl->state == mgirl_info::kStaying) {
                girl->state = mgirl_info::kBeingAdopted;
                girl->adoption_seconds = done.value;
                girls.addGiveGift(girl->template_id);
            }
            break;
        case kAdoptGirlForDiamonds:
        case kAdoptGirl: TakeAdopted(done, asked.girl_id); break;
        default: break;
    }
}

/// The balance of an offer is what its kind of refresh was paid from: free refreshes, also for the offer shown on
/// entry, or diamonds, which bring girl points. It is filed though the screen that asked may be closed by now.
void TakeOffer(const pgirl_list& offered, const std::optional<req_refresh_pgirl>& asked) {
    if (offered.girls.size() > pgirl_list::kMostGirls) return;  // the screen refuses such a list whole
    Logic().metGirls().offered.assign(offered.girls.begin(), offered.girls.end());
    Role& role = *Role::getInstance();
    if (asked && asked->kind == req_refresh_pgirl::kPaid) {
        role.setDiamond(offered.balance);
        role.setExchangePoint(ExchangePointTypeEnum::GirlPoints, offered.girl_points);
        return;
    }
    role.SetFreeNum(FreeNumTypeEnum::GirlRefresh, static_cast<uint8_t>(offered.balance));
    if (asked) role.ResetFlashGirlLeftTime();  // a free refresh starts the cooldown; entering does not
}

/// Files an offer and shows it, or the refusal, on the screen if it is open. The screen ends the wait itself.
void ReadOffer(int result, net::Body body, const std::optional<req_refresh_pgirl>& asked) {
    pgirl_list offered{};
    result = net::SilentReply(result, body, [&offered](const pgirl_list& read) { offered = read; });
    if (result == net::kSuccess) TakeOffer(offered, asked);
    if (ConnectGirlScreen* screen = UI().connectGirl) {
        if (result == net::kSuccess)
            screen->run(offered);
        else
            screen->printError(result);
    }
}

/// What an attempt costs, failed or not, and the child that a success brings.
void TakeBirth(const req_birth_child& asked, const res_birth_child* born) {
    Role& role = *Role::getInstance();
    for (const uint32_t prop : {uint32_t{asked.protection_prop_id}, uint32_t{asked.eugenics_prop_id}})
        if (prop != 0) role.inventory().consumeItemCard(prop, 1);
    if (asked.owns_girl == 0) role.SetFortuneGirl(0);
    if (!born) {
        role.costStrength(QXBirthChildTable::getInstance()->strengthCostOf(asked.girl_template_id));
        return;
    }
    role.setStrength(born->strength);
    if (born->card_id != 0) role.addCard(born->child.template_id, born->card_id, rep_glm_info{born->child.attributes});
}

}  // namespace

RequestResult NetGirls::RequestEnterConnectGirl() {
    return net::Send(Cmd::EnterConnectGirl);
}

RequestResult NetGirls::RequestRefreshGirl(const req_refresh_pgirl& request) {
    const RequestResult result = net::Send(Cmd::RefreshGirl, request);
    if (result == kRequestSent) Logic().metGirls().askedRefresh = request;
    return result;
}

RequestResult NetGirls::RequestMeetGirl(const req_meet_pgirl& request) {
    return net::Send(Cmd::MeetGirl, request);
}

RequestResult NetGirls::RequestGetMeetGirlList() {
    return net::Send(Cmd::MeetGirlList);
}

RequestResult NetGirls::RequestPacifyGift(const pacify_mgirl& request) {
    const RequestResult result = net::Send(Cmd::PacifyGirl, request);
    if (result == kRequestSent) Logic().metGirls().askedPacify = request;
    return result;
}

RequestResult NetGirls::RequestMeetGirlOpt(const opt_mgirl& request) {
    const RequestResult result = net::Send(Cmd::MeetGirlOpt, request);
    if (result == kRequestSent) Logic().metGirls().askedOption = request;
    return result;
}

RequestResult NetGirls::RequestBirthChild(const req_birth_child& request) {
    const RequestResult result = net::Send(Cmd::BirthChild, request);
    if (result == kRequestSent) Logic().metGirls().askedBirth = request;
    return result;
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
    ReadOffer(result, {body, length, Surplus::Ignored}, std::nullopt);
}

void NetGirls::_RefrushGirlCallBack(int result, char* body, unsigned length) {
    ReadOffer(result, {body, length, Surplus::Ignored}, std::exchange(Logic().metGirls().askedRefresh, std::nullopt));
}

void NetGirls::_MeetGirlCallBack(int result, char* body, unsigned length) {
    const net::ScreenAnswer<res_meet_pgirl> answer(result, {body, length, Surplus::Ignored});
    // Her card is the role's from this answer on, though the screen that asked may be closed by now. She is as she
    // was offered, with the one attribute that the answer adds.
    if (const res_meet_pgirl* met = answer.record()) {
        Role& role = *Role::getInstance();
        role.setCoin(met->coins);
        const auto& offered = Logic().metGirls().offered;
        const auto girl = std::ranges::find(offered, met->girl_id, [](const mgirl_info& one) { return one.girl_id; });
        if (girl != offered.end()) {
            rep_glm_info attributes = girl->attributes;
            attributes.b_max = met->b_max;
            role.addCard(girl->template_id, met->card_id, attributes);
        }
    }
    answer.tell(UI().connectGirl, &ConnectGirlScreen::runMeetGirlCB);
}

void NetGirls::_MeetGirlListCallBack(int result, char* body, unsigned length) {
    ENGINE_CHECK(result == net::kSuccess);
    result = net::SilentReply(result, {body, length}, [](const Counted<uint8_t, mgirl_info>& girls) {
        Logic().metGirls().loadMeetGirls(girls);
        // The met girls' screen asks for the list as it opens, so that every countdown is the server's.
        if (UI().gift) UI().gift->runEnterUI(girls.size());
    });
    if (result != net::kSuccess && UI().gift) UI().gift->printError(result);
}

void NetGirls::_PacifyGirlCallBack(int result, char* body, unsigned length) {
    const net::ScreenAnswer<opt_mgirl_res> answer(result, {body, length, Surplus::Ignored});
    // The gifts are used up and her stay grows, though the screen that asked may be closed by now.
    const pacify_mgirl asked = std::exchange(Logic().metGirls().askedPacify, {});
    if (const opt_mgirl_res* done = answer.record(); done && done->operation == kPacifyGirl && asked.girl_id != 0) {
        for (const card_num_info& gift : asked.gifts)
            Role::getInstance()->inventory().consumeItemCard(gift.template_id, gift.count);
        if (mgirl_info* girl = Logic().metGirls().getMGirlInfoPtr(asked.girl_id)) girl->stay_seconds = done->value;
    }
    answer.tell(UI().pacify, &PacifyScreen::runPacify);
}

void NetGirls::_MeetGirlOptCallBack(int result, char* body, unsigned length) {
    const net::ScreenAnswer<opt_mgirl_res> answer(result, {body, length, Surplus::Ignored});
    const opt_mgirl asked = std::exchange(Logic().metGirls().askedOption, {});
    if (const opt_mgirl_res* done = answer.record(); done && done->operation == asked.operation)
        TakeOption(*done, asked);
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
    res_birth_child born{};
    result = net::SilentReply(result, {body, length, Surplus::Ignored},
                              [&born](const res_birth_child& read) { born = read; });
    // A failed attempt is paid as a successful one; a refused one costs nothing. The screen ends the wait itself.
    const req_birth_child asked = std::exchange(Logic().metGirls().askedBirth, {});
    if (result == net::kSuccess || result == ResultCode::BirthFailed)
        TakeBirth(asked, result == net::kSuccess ? &born : nullptr);
    if (BirthChildScreen* screen = UI().birthChild) {
        if (result == net::kSuccess)
            screen->run(born);
        else
            screen->printError(result);
    }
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
