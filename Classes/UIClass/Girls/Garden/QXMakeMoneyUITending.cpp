// What the player does in a garden: planting, clearing and opening his own plots, picking the coins and shaking
// the tree, and visiting a friend's to water or trample it.
#include "QXMakeMoneyUI.h"

#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "NetGarden.h"
#include "NetWorker.h"
#include "QXCostLabel.h"
#include "QXFlyTextUI.h"
#include "QXGameGuider.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXOneValuePannel.h"
#include "QXPropUseDialog.h"
#include "QXTileScene.h"
#include "QXTowValuePannel.h"
#include "QXUserAnalytics.h"
#include "Role.h"
#include "SociatyData.h"
#include "SpriteHelpers.h"

using QXGame::Logic;

namespace {

constexpr const char* kPlantClick = "plant";

enum TextId {
    kTextEnergyShort = 53,
    kTextPlantFirst = 81,
    kTextNoVisitsLeft = 84,
    kTextWatered = 85,
    kTextTrampled = 86,
    kTextNothingGrows = 87,
    kTextTendedToday = 287,
};

QXGame::SMakeMoneyData& Garden() {
    return Logic().garden();
}

}  // namespace

// ---- The own garden ----

void QXMakeMoneyUI::onPlantFlower(int flowerId) {
    // The server plants in its first free plot, and the answer names it: the own plots must be shown, and known.
    // They are not in the first frame of a screen opened before they were ever listed, nor while a visit is shown,
    // asked or refused.
    if (!Garden().ownGardenShown || !Garden().ownListed) return;
    const FlowerRecord* flower = QXFlowerTable::getInstance()->getData(static_cast<uint8_t>(flowerId));
    if (!flower) return;
    const uint32_t energy = Role::getInstance()->getEnergy();
    if (energy < flower->energyCost) {
        QXPropUseDialog::ShowDialog(EUseOrBuyType::Energy, this, true);
        QXErrorPopUI::showErrorPop(Text2(kTextEnergyShort));
        return;
    }
    const RequestResult request = NetGarden::RequestFlowerPlant(static_cast<uint8_t>(flowerId));
    // The energy shown drops only for a request that went out.
    if (request == kRequestSent) m_pEnergyPannel->ShowValueSub(static_cast<int>(energy - flower->energyCost));
    send(request, [this] {
        _updatePlant(Garden().lastPlot, true);
        showSpeed();
        m_pEnergyPannel->SetValue(static_cast<int>(Role::getInstance()->getEnergy()));
        QXUserAnalytics::GetSigleton().StaticClick(kPlantClick, 1);
        _checkGuid();
    });
}

void QXMakeMoneyUI::onSaleDailogEnd(int result) {
    if (result == kSaleDone) m_pEnergyPannel->SetValue(static_cast<int>(Role::getInstance()->getEnergy()));
}

void QXMakeMoneyUI::onStartRemove() {
    _SetRemoveLock(!m_bRemoveLocked, true);
}

void QXMakeMoneyUI::onRemovePlant(int plot) {
    if (!Garden().ownGardenShown) return;  // only the own flowers can be removed
    send(NetGarden::RequestRemoveFlower(static_cast<uint8_t>(plot)), [this] {
        _updatePlant(Garden().lastPlot, true);
        showSpeed();
    });
}

void QXMakeMoneyUI::onUnLockPlant() {
    send(NetWorker::SendSingleRequestCMD(Cmd::FlowerOpenSlot), [this] {
        _updatePlant(-1, false);
        m_pMoneyPannel->ShowValueSub(ETowValueType::Diamonds, static_cast<int>(Role::getInstance()->getDiamond()));
    });
}

void QXMakeMoneyUI::onMoneyClick(engine::Point from) {
    if (m_bPicking || !Garden().ownGardenShown) return;
    const RequestResult request = NetWorker::SendSingleRequestCMD(Cmd::FlowerPick);
    m_bPicking = request == kRequestSent;
    send(request, [this, from] {
        const int coins = static_cast<int>(Role::getInstance()->getCoin());
        const int gain = coins - m_pMoneyPannel->GetValue(ETowValueType::Coins);
        if (gain > 0) QXFlyTextUI::ShowValueFly(gain, EFlyTextType::Coins);
        _updatePlant(-1, true);
        m_pMoneyPannel->ShowValueAdd(ETowValueType::Coins, coins, from, false);
        _checkGuid();
    });
}

void QXMakeMoneyUI::onSwing() {
    if (m_dayTurn.Due()) return;  // yesterday's shakes may be shown
    if (Garden().GetMakeMoneySpeed() < 1) return QXErrorPopUI::showErrorPop(Text2(kTextPlantFirst));
    send(NetWorker::SendSingleRequestCMD(Cmd::FlowerSwing), [this] {
        showShakes();
        _updatePlant(-1, true);
        m_pMoneyPannel->SetValue(ETowValueType::Coins, static_cast<int>(Role::getInstance()->getCoin()));
        _checkGuid();
    });
}

// ---- Visits ----

void QXMakeMoneyUI::onVisit() {
    QXConnectionUI::showDialog(Utility::kConnectionFriends, kConnectionGardenChooser, this);
}

void QXMakeMoneyUI::onSelectRole(uint32_t roleId) {
    if (roleId == 0) return;
    QXGame::SMakeMoneyData& garden = Garden();
    const bool wasHome = garden.ownGardenShown;
    const uint32_t wasVisiting = garden.visitedRoleId;
    const RequestResult request = NetGarden::RequestVisitGadern(roleId);
    if (request == kRequestSent) {
        garden.visitedRoleId = roleId;
        garden.ownGardenShown = false;
    }
    AwaitReply(request, this, [this, wasHome, wasVisiting](int result) {
        m_bPicking = false;
        if (result == ResultCode::Success) return _SwitchHome(false);
        // A refused visit leaves the garden that was shown.
        Garden().ownGardenShown = wasHome;
        Garden().visitedRoleId = wasVisiting;
        onRefused(result);
    });
}

void QXMakeMoneyUI::onGoHome() {
    const RequestResult request = NetWorker::SendSingleRequestCMD(Cmd::FlowerList);
    const bool wasHome = Garden().ownGardenShown;
    if (request == kRequestSent) Garden().ownGardenShown = true;
    AwaitReply(request, this, [this, wasHome](int result) {
        m_bPicking = false;
        if (result == ResultCode::Success) return _SwitchHome(true);
        Garden().ownGardenShown = wasHome;
        onRefused(result);
    });
}

void QXMakeMoneyUI::tend(bool water) {
    QXGame::SMakeMoneyData& garden = Garden();
    const uint32_t visited = garden.visitedRoleId;
    if (garden.ownGardenShown || visited == 0 || m_dayTurn.Due()) return;
    if (!garden.IsVisitorHaveFlower()) return QXErrorPopUI::showErrorPop(Text2(kTextNothingGrows));
    if (garden.IsUserOptIn(visited)) return QXErrorPopUI::showErrorPop(Text2(kTextTendedToday));
    if (Role::getInstance()->getFreeNum(FreeNumTypeEnum::GardenVisit) == 0)
        return QXErrorPopUI::showErrorPop(Text2(kTextNoVisitsLeft));

    const RequestResult request =
        NetGarden::RequestOptFlower(water ? opt_flower_req::kWater : opt_flower_req::kTrample, visited);
    send(request, [this, visited] {
        m_pVisitCost->setData(CostLabelTypeEnum::FreeUses,
                              Role::getInstance()->getFreeNum(FreeNumTypeEnum::GardenVisit));
        m_pMoneyPannel->ShowValueAdd(ETowValueType::Coins, static_cast<int>(Role::getInstance()->getCoin()));
        Garden().AddUser(visited);
    });
    // The toast comes with the sending, as the request goes out.
    if (request == kRequestSent) {
        if (water)
            QXErrorPopUI::showPop(Text2(kTextWatered), EPopMsgType::Success);
        else
            QXErrorPopUI::showErrorPop(Text2(kTextTrampled));
    }
}
