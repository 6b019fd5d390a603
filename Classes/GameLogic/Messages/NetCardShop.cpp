/*
 * Sends the requests of the card buildings and files the server's answers in the shop data and the
 * role. A request hands its command and argument to net::Send and changes nothing locally, so the
 * tray, the building level and the coins move only when an answer is handled. Routes pairs
 * commands with static handlers, and the record type each lambda takes decides how the body is
 * read.
 */
#include "NetCardShop.h"

#include "GameLogicInfo.h"
#include "GetEquipData.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"

using QXGame::Logic;

RequestResult NetCardShop::RequestEnterBuyEquip(uint8_t building) {
    return net::Send(Cmd::EnterBuyEquip, building);
}

RequestResult NetCardShop::RequestExitBuyEquip(uint8_t building) {
    return net::Send(Cmd::ExitBuyEquip, building);
}

RequestResult NetCardShop::RequestBuyCard(uint8_t priceButton) {
    return net::Send(Cmd::BuyCard, priceButton);
}

// The ids travel in the same GoodsIdList record as in RequestAdoptCards, so only the command tells
// selling from picking up.
RequestResult NetCardShop::RequestSaleCards(const std::vector<uint32_t>& goodsIds) {
    return net::Send(Cmd::SaleCards, GoodsIdList(goodsIds));
}

RequestResult NetCardShop::RequestAdoptCards(const std::vector<uint32_t>& goodsIds) {
    return net::Send(Cmd::AdoptCards, GoodsIdList(goodsIds));
}

RequestResult NetCardShop::RequestEquipCMDHouseUpLevel(uint8_t building) {
    return net::Send(Cmd::EquipHouseUpLevel, building);
}

// ExitBuyEquip has no entry, because no handler of this class deals with an answer to it.
ReplyRoutes NetCardShop::Routes() {
    return {
        {Cmd::EnterBuyEquip, _EnterBuyEquipCallBack},
        {Cmd::BuyCard, _BuyCardCallBack},
        {Cmd::SaleCards, _SaleCardsCallBack},
        {Cmd::AdoptCards, _RequestAdoptCallBack},
        {Cmd::EquipHouseUpLevel, _EquipHouseUpLevelCallBack},
    };
}

void NetCardShop::_EnterBuyEquipCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const ge_card_list& tray) { Logic().cardShop().InitData(tray); });
}

void NetCardShop::_BuyCardCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const buy_action_res& purchase) { Logic().cardShop().AddCards(purchase); });
}

void NetCardShop::_SaleCardsCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const sale_action_res& sale) { Logic().cardShop().ProcessSale(sale); });
}

void NetCardShop::_RequestAdoptCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const adopt_action_res& adopted) { Logic().cardShop().ProcessAdopt(adopted); });
}

void NetCardShop::_EquipHouseUpLevelCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const building_uplevel_res& raised) {
        // The level is cut to one byte, so it has to stay within 255: a 256 would be passed on as
        // 0.
        Role::getInstance()->setGetEquipLevel(raised.building, static_cast<uint8_t>(raised.level));
        Role::getInstance()->setCoin(raised.coins);
    });
}
