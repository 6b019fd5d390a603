// The card buildings: the street, a building's tray, and the rebate exchange.

#include "Gallery.h"
#include "GameLogicInfo.h"
#include "GetEquipData.h"
#include "QXExchangeCardDialog.h"
#include "QXGetEquipScene.h"
#include "QXGetEquipUI.h"

namespace {

// These codes go to OnWaitingEnd, which the entries call themselves to finish a wait without a
// server.
constexpr int kWaitEnter = 520, kWaitList = 709;

ge_card_info offered(uint32_t goodsId, uint32_t templateId) {
    return {.goods_id = goodsId, .template_id = templateId, .reserved = {}, .attributes = {}, .reserved_at_end = 0};
}

}  // namespace

GALLERY(Cards, Buildings) {
    role.setLevel(60);
    role.setGetEquipLevel(1, 2);
    role.setExchangePoint(ExchangePointTypeEnum::CardPoints, 1250);
    QXGetEquipScene::ShowScene();
    wait(1.5);
}

GALLERY(Cards, BuildingTray) {
    role.setLevel(60);
    auto& shop = QXGame::Logic().cardShop();
    // The building is chosen before the scene is created, while the tray is filled only after the
    // scene has opened.
    shop.building = 1;
    PushScene(QXGetEquipUI::scene());
    wait(0.1);
    shop.tray.clear();
    const uint32_t cards[] = {130101, 140101, 130201, 140201, 130301, 140301, 130101,
                              140401, 130501, 140101, 130201, 140201, 130401, 140501};
    // Goods ids count from 1, so repeated templates stay distinct: 130101 appears as goods 1 and
    // again as goods 7.
    for (uint32_t i = 0; i < std::size(cards); ++i) shop.tray.push_back(offered(i + 1, cards[i]));
    shop.openPrice = 3;
    // The result is set first so that it is already in place when OnWaitingEnd runs. Both follow
    // the filling of the tray, which the scene can then show.
    QXWaitingDialog::SetResult(ResultCode::Success);
    find<QXGetEquipUI>()->OnWaitingEnd(kWaitEnter);
    wait(1);
}

GALLERY(Cards, RebateExchange) {
    setBackdrop("bg_buildings.png");
    role.setExchangePoint(ExchangePointTypeEnum::CardPoints, 123456);
    QXExchangeCardDialog::ShowDialog();
    wait(0.1);
    auto& goods = QXGame::Logic().cardShop().exchangeGoods;
    goods.clear();
    uint32_t id = 1;
    // The postfix increment numbers the goods 1 to 5 in list order. As with the tray, the list is
    // replaced after the dialog opens and before its wait ends.
    for (const uint32_t templateId : {130301, 140401, 120501, 150601, 11104})
        goods.push_back({.template_id = templateId, .card_id = id++, .attributes = {}});
    QXWaitingDialog::SetResult(ResultCode::Success);
    find<QXExchangeCardDialog>()->OnWaitingEnd(kWaitList);
    wait(1.2);
}
