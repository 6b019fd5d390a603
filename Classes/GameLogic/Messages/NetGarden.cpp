/*
 * Sends garden requests and applies the answers to the plots, the role's balances and its free
 * counts. Plots change only when an answer arrives, and coins and diamonds are set to the totals
 * it gives instead of being worked out from prices. Opening a plot, picking and swinging first
 * bring the plots up to the present through CountPlotsToNow, then change them. One's own garden
 * and a visited one go through the same UpdateWithData, told apart by its flag.
 */
#include "NetGarden.h"

#include "GameLogicInfo.h"
#include "QXShopData.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"
#include "SMakeMoneyData.h"
#include "engine/Log.h"

using namespace QXGame;

namespace {

constexpr uint32_t kTreeSwingGoods = 10007;

/// The shown plots are counted on to now before an answer changes them: the server picked or shook them as they stood
/// now, and the screen draws them afresh from what they hold, countdowns included.
void CountPlotsToNow() {
    Logic().garden().Update();
}

}  // namespace

RequestResult NetGarden::RequestFlowerPlant(uint8_t flowerId) {
    return net::Send(Cmd::FlowerPlant, flowerId);
}

RequestResult NetGarden::RequestRemoveFlower(uint8_t plot) {
    return net::Send(Cmd::FlowerRemove, plot);
}

RequestResult NetGarden::RequestVisitGadern(uint32_t roleId) {
    return net::Send(Cmd::FlowerVisit, roleId);
}

RequestResult NetGarden::RequestOptFlower(uint8_t operation, uint32_t roleId) {
    return net::Send(Cmd::FlowerOpt, opt_flower_req{operation, roleId});
}

ReplyRoutes NetGarden::Routes() {
    return {
        {Cmd::FlowerList, _FlowerListCallBack},   {Cmd::FlowerOpenSlot, _FlowerOpenSlotCallBack},
        {Cmd::FlowerPlant, _FlowerPlantCallBack}, {Cmd::FlowerRemove, _FlowerRemoveCallBack},
        {Cmd::FlowerPick, _FlowerPickCallBack},   {Cmd::FlowerSwing, _FlowerSwingCallBack},
        {Cmd::FlowerVisit, _FlowerVisitCallBack}, {Cmd::FlowerOpt, _FlowerOptCallBack},
    };
}

void NetGarden::_FlowerListCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const Counted<uint8_t, flower_info>& flowers) {
        Logic().garden().UpdateWithData(flowers, true);
    });
}

void NetGarden::_FlowerOpenSlotCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const open_plot_res& opened) {
        Role::getInstance()->record().garden_plots = opened.plot_count;
        // The plots are counted on before the new one is unlocked, so the time that has passed is
        // applied to the plots as they were.
        CountPlotsToNow();
        Logic().garden().UnLock(SMakeMoneyData::kNextPlot);
        Role::getInstance()->setDiamond(opened.diamonds);
    });
}

void NetGarden::_FlowerPlantCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const plant_flower_res& planted) {
        Logic().garden().Plant(planted.plot, planted.flower_id);
        Role::getInstance()->setCoin(planted.coins);
        Role::getInstance()->setEnergy(planted.energy);
    });
}

void NetGarden::_FlowerRemoveCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const remove_flower_res& removed) {
        Logic().garden().Remove(removed.plot);
        Role::getInstance()->setCoin(removed.coins);
    });
}

void NetGarden::_FlowerPickCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](uint32_t coins) {
        CountPlotsToNow();
        Logic().garden().Pick(SMakeMoneyData::kAllPlots);
        Role::getInstance()->setCoin(coins);
    });
}

void NetGarden::_FlowerSwingCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const swing_tree_res& swung) {
        Role& role = *Role::getInstance();
        // The answer gives the new total, so the gain has to be worked out before setCoin replaces
        // the old one: 1500 against 1200 gives 300. An unchanged or smaller total fails the check
        // below.
        const int gain = static_cast<int>(swung.coins - role.getCoin());
        ENGINE_CHECK(gain > 0);
        CountPlotsToNow();
        Logic().garden().Swing(gain);
        role.setCoin(swung.coins);

        // The meaning of balance depends on the kind: free swings left after a free one, diamonds
        // left after a paid one. Mixing them up would write a diamond total into the free count.
        if (swung.kind == swing_tree_res::kFree) {
            role.SetFreeNum(FreeNumTypeEnum::GardenShake, static_cast<uint8_t>(swung.balance));
        } else {
            ENGINE_CHECK(Logic().shop().SetBuyCount(kTreeSwingGoods, swung.buy_count));
            role.setDiamond(swung.balance);
        }
    });
}

void NetGarden::_FlowerVisitCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const visit_garden_res& garden) { Logic().garden().UpdateWithData(garden.flowers, false); });
}

void NetGarden::_FlowerOptCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const opt_flower_res& done) {
        Role& role = *Role::getInstance();
        // Shown before setCoin, because it needs the old total as well as the new one.
        ShowGainFly(role.getCoin(), done.coins, EFlyTextType::Coins);
        role.setCoin(done.coins);
        // The answer does not set the visits left, so they are counted down here: 3 becomes 2. At
        // 0 nothing is written, since 0 minus 1 would turn into 255 in a byte.
        if (const uint8_t visitsLeft = role.getFreeNum(FreeNumTypeEnum::GardenVisit); visitsLeft > 0)
            role.SetFreeNum(FreeNumTypeEnum::GardenVisit, visitsLeft - 1);
    });
}
