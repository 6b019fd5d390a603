// The shop, purchases with real money, the draw pools, week and month cards and the point exchange.
#pragma once

#include <cstdint>

#include "RequestResult.h"
#include "ShopRecords.h"

// Each request returns only whether it was sent; the outcome arrives later in the private handlers
// that Routes() ties to the server's commands. The two goods lists share one reply handler, and so
// do exchanges of girls and of cards, told apart by the reply's `kind`.
class NetShop {
public:
    static RequestResult RequestShopBuy(uint32_t goodsId, uint8_t count);
    static RequestResult RequestBillRechange(uint32_t rechargeId);
    static RequestResult RequestFlashCard(const pick_card_req& request);
    static RequestResult RequestGirlGoodsList();
    static RequestResult RequestCardGoodsList();
    static RequestResult RequestExchangeGirlGoods(const exchange_goods_req& request);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _ShopInfoCallBack, _ShopBuyCallBack, _HalfSaleCallBack, _BillRechargeCallBack,
        _BillVerifyCallBack, _WeekAdoptCallBack, _MonthAdoptCallBack, _MonthDataCallBack, _FlashCardStateListCallBack,
        _FlashCardStateCallBack, _FlashCardCallBack, _GetGirlGoodsListCallBack, _ExchangeGirlGoodsBack;
};
