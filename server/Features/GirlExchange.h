// The girl goods of the point exchange, whose two commands the card-point exchange serves for both kinds.
#pragma once

#include "Player.h"
#include "ShopRecords.h"

namespace server {

card_goods_list listGirlGoods(Player& player);
exchange_goods_res exchangeGirlGoods(Player& player, const exchange_goods_req& request);

}  // namespace server
