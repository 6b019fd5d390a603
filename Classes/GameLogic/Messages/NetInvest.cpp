/*
 * Turns player actions on the investment map into requests and applies the answers to shared game
 * state. Sending and answering are separate steps: a request returns only whether it was sent, and
 * the data arrives later in the handler that Routes() pairs with its command. House and rent news
 * goes into InvestData, while the event's hit points and heal data go into the guild war's
 * SCircuseeData. Handlers that change that event data bump changeCounter after writing their
 * fields, so a reader that sees a new count finds the new values in place.
 */
#include "NetInvest.h"

#include <algorithm>

#include "ActivityData.h"
#include "ChatData.h"
#include "Format.h"
#include "GameInfoCenter.h"
#include "InvestData.h"
#include "InvestTables.h"
#include "Markup.h"
#include "PlayerFights.h"
#include "QXTextData.h"
#include "Requests.h"
#include "Role.h"
#include "SociatyData.h"
#include "engine/Log.h"

using namespace QXGame;

namespace {

enum Text { kTextGrabberArrived = 312, kTextSpectatorArrived = 313 };

SCircuseeData& GuildWar() {
    return Logic().activity().circusee;
}

// Hands over the whole brief first and then refreshes by role id alone. Keep this order, because
// the second call receives nothing but the id.
void RememberOwner(const opponent_brief_info& owner) {
    Logic().sociaty().UpdateRole({&owner, 1});
    Logic().invest().UpdateHouseInfoByPlayerID(owner.role_id);
}

// Two lookups: the house index gives a house type, and the type gives the fight type.
uint32_t FightTypeOfHouse(uint8_t index) {
    return QXInvestHouseTable::getInstance()->getFightType(QXInvestHouseTable::getHouseTypeById(index));
}

}  // namespace

RequestResult NetInvest::RequestEnterArea(uint16_t areaId) {
    return net::Send(Cmd::EnterArea, areaId);
}

RequestResult NetInvest::RequestEnterHouse(uint16_t areaId, uint8_t index) {
    return net::Send(Cmd::EnterHouse, house_address{areaId, index});
}

RequestResult NetInvest::RequestSwitchToHouse(uint16_t areaId, uint8_t index) {
    // Sent with SendFight because the answer may carry a fight; _SwitchToHouseCallBack closes the
    // pending request with EndReqFight().
    return net::SendFight(Cmd::SwitchToHouse, house_address{areaId, index});
}

RequestResult NetInvest::RequestHealHouse(uint16_t areaId, uint8_t index) {
    return net::Send(Cmd::HealHouse, house_address{areaId, index});
}

ReplyRoutes NetInvest::Routes() {
    return {
        {Cmd::EnterMap, _EnterMapCallBack},           {Cmd::EnterArea, _EnterAeraCallBack},
        {Cmd::EnterHouse, _EnterHouseCallBack},       {Cmd::SwitchToHouse, _SwitchToHouseCallBack},
        {Cmd::HouseRent, _HouseRentCallBack},         {Cmd::HouseFull, _HouseFullCallBack},
        {Cmd::HouseEmpty, _HouseEmptyCallBack},       {Cmd::NotifyCoord, _NotifyCoordCallBack},
        {Cmd::ActivityEnter, _ActivityEnterCallBack}, {Cmd::HouseHp, _GetHouseHpCallBack},
        {Cmd::HouseChangeHp, _HouseChangeHpCallBack}, {Cmd::HealHouse, _HealHouseCallBack},
    };
}

// ---- Houses ----

void NetInvest::_EnterMapCallBack(int result, char* body, unsigned length) {
    // Entering the map is answered with the same iarea_info record as entering an area.
    _EnterAeraCallBack(result, body, length);
}

void NetInvest::_EnterAeraCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const iarea_info& area) { Logic().invest().UpdateData(area); });
}

void NetInvest::_EnterHouseCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const opponent_brief_info& owner) {
        // Role id 0 means that nobody owns the house, so there is nothing to remember.
        if (owner.role_id != 0) RememberOwner(owner);
    });
}

void NetInvest::_SwitchToHouseCallBack(int result, char* body, unsigned length) {
    // Comes before the result is looked at, so a refused or unreadable answer also ends the
    // pending fight request.
    Logic().fight().EndReqFight();
    net::StandardReply(result, {body, length}, [](const switch_house_res& answer) {
        InvestData& invest = Logic().invest();
        invest.switchStamp = LocalNow();
        // Cleared for each accepted answer, so that a fight from an earlier switch is not taken
        // for one of this switch.
        invest.switchFought = false;
        // A house without an owner is taken without a fight: the answer succeeds and switchFought
        // stays false.
        if (answer.owner.role_id == 0) return net::kSuccess;

        RememberOwner(answer.owner);
        // The answer brings the new total, not the cost. It is stored whether or not the fight can
        // then be built.
        Role::getInstance()->setStrength(answer.fight.new_value);
        const int built =
            net::BuildFight(FightTypeOfHouse(invest.selectedHouse.brief.index), answer.owner, answer.fight);
        // True only if the fight was really built. Returning the same value lets StandardReply see
        // a failed build as the result of the answer.
        invest.switchFought = built == net::kSuccess;
        return built;
    });
}

void NetInvest::_HouseRentCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](uint32_t coins) {
        // This is the coin total after the rent is collected, so it replaces the old value and is
        // not added to it.
        Role::getInstance()->setCoin(coins);
        Logic().invest().ResetRent();
    });
}

void NetInvest::_HouseFullCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const house_taken_notify& taken) {
        // With the map closed the news is ignored. With it open the house must be found, so a
        // failed update is reported.
        if (Logic().invest().IsMapOpen()) ENGINE_CHECK(Logic().invest().UpdateHouse(taken.area_id, taken.house));
    });
}

void NetInvest::_HouseEmptyCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const house_address& freed) {
        // The house is overwritten with a record that keeps only its index; the other values
        // become zero or empty.
        Logic().invest().UpdateHouse(freed.area_id, {freed.index, 0, 0, {}});
    });
}

void NetInvest::_NotifyCoordCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const invest_info& address) { Logic().invest().UpdateMyHouse(address); });
}

// ---- Events on the map ----

void NetInvest::_ActivityEnterCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const house_event_arrival& arrival) {
        using namespace Utility;
        // Any kind other than kHouseGrab is announced as a spectator.
        const Text text = arrival.kind == house_event_arrival::kHouseGrab ? kTextGrabberArrived : kTextSpectatorArrived;
        Center().chat().PushMsg(EMsgType::System, KeepPlain(Format(QXTextData::GetString2(text), arrival.name.view())));
    });
}

void NetInvest::_GetHouseHpCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const house_hp_list& list) {
        SCircuseeData& war = GuildWar();
        // Copies no more than the smaller of the two sizes. If 12 values came for 10 places, the
        // last 2 would be dropped; if 8 came, the last 2 places would keep their old values.
        std::copy_n(list.hit_points.begin(), std::min(list.hit_points.size(), war.houseHp.size()), war.houseHp.begin());
        war.nextHealTime = list.next_heal_time;
        war.healPrice = list.heal_price;
        ++war.changeCounter;
    });
}

void NetInvest::_HouseChangeHpCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const house_hp_change& change) {
        // Must come before the index is used, since it is about to address the array.
        if (!ENGINE_CHECK(IsHouseIndex(change.index))) return;
        SCircuseeData& war = GuildWar();
        // Houses count from 1 and the array from 0, so house 3 is houseHp[2].
        war.houseHp[change.index - 1] = change.hp;
        war.changedHouse = change.index;
        ++war.changeCounter;
    });
}

void NetInvest::_HealHouseCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const heal_house_res& healed) {
        Role& role = *Role::getInstance();
        // Worked out before setCoin, which would make the difference zero. Going from 500 to 450
        // coins shows -50; the cast to int gives the sign.
        ShowValueFly(static_cast<int>(healed.coins - role.getCoin()), EFlyTextType::Coins);
        role.setCoin(healed.coins);
        GuildWar().nextHealTime = healed.next_heal_time;
        ++GuildWar().changeCounter;  // the map's money panel redraws on it
    });
}
