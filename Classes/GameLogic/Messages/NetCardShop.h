// The card buildings: buying cards into the tray, selling them back and picking them up.
#pragma once

#include <cstdint>
#include <vector>

#include "RequestResult.h"

class NetCardShop {
public:
    static RequestResult RequestEnterBuyEquip(uint8_t building);
    static RequestResult RequestExitBuyEquip(uint8_t building);
    static RequestResult RequestBuyCard(uint8_t priceButton);
    static RequestResult RequestSaleCards(const std::vector<uint32_t>& goodsIds);
    static RequestResult RequestAdoptCards(const std::vector<uint32_t>& goodsIds);
    static RequestResult RequestEquipCMDHouseUpLevel(uint8_t building);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _EnterBuyEquipCallBack, _BuyCardCallBack, _SaleCardsCallBack, _RequestAdoptCallBack,
        _EquipHouseUpLevelCallBack;
};
