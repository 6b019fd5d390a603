// The two exchanges share their two commands, told apart by a kind: girls for girl points, and the card buildings'
// equipment for card points. The card-point exchange serves the commands and hands the girls' kind over.
#pragma once

#include "ShopRecords.h"

namespace server {

class Player;

card_goods_list listGirlGoods(Player& player);
exchange_goods_res exchangeGirl(Player& player, const exchange_goods_req& request);

}  // namespace server
