/*
 * Draws the building rows, takes the orders to raise a level and opens the interiors. Each entry
 * redraws the rows and resets the shared shop state. A raise runs from the button through a yes/no
 * dialog to a server request, and a successful reply redraws the rows. The type and cost put aside
 * at the tap serve the later steps, because the dialog hands back just the answer and a tag. A
 * single open counter keeps the street from being pushed twice.
 */
#include "QXGetEquipScene.h"

#include "Buildings.h"
#include "GameLogicInfo.h"
#include "GetEquipData.h"
#include "NetCardShop.h"
#include "OwnRole.h"
#include "QXCheerDialog.h"
#include "QXExchangeCardDialog.h"
#include "QXGameGuider.h"
#include "QXGetEquipUI.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXPropUseDialog.h"
#include "Toolkit.h"
#include "engine/Log.h"

REGISTER_CLASS(QXGetEquipScene, "QXGetEquipScene.ccbi");

namespace {

constexpr int kTagRaise = 1021;
// QXGetEquipUI.cpp uses 521 for its buy request as well; here the number is compared within this
// class alone.
constexpr int kWaitRaise = 521;

constexpr int kTextHighestLevel = 157;
constexpr int kTextNeedsRoleLevel = 158;
constexpr int kTextRaiseFor = 159;
constexpr int kTextRebate = 162;
constexpr int kTextCoinsShort = 54;
/// At building level n the interior sells stars n to n + 4.
constexpr int kStarsAbove = 4;

constexpr uint32_t kGuideScript = 47;
constexpr engine::Point kHouseInvestBuilding{400, 120};

constexpr float kBounceSeconds = 0.5f;
constexpr engine::Point kBounce{0, 5};

OpenCounter openCounter;

}  // namespace

using buildings::Shop;

engine::Ref<engine::Scene> QXGetEquipScene::scene() {
    return LoadScene<QXGetEquipScene>();
}

int QXGetEquipScene::ShowScene() {
    return openCounter.PushOnce(&scene) ? 1 : 0;
}

void QXGetEquipScene::CleanSceneRef() {
    openCounter.Reset();
}

int QXGetEquipScene::getEquipTypeByTag(int tag) {
    // A tag without a building gives type 0.
    const buildings::Building* building = buildings::ByTag(tag);
    return building ? building->type : 0;
}

void QXGetEquipScene::goToBuilding(int tag) {
    // The building has to be set before the scene is made, since QXGetEquipUI copies it when its
    // layout has loaded.
    Shop().building = getEquipTypeByTag(tag);
    PushScene(QXGetEquipUI::scene());
}

void QXGetEquipScene::bind(engine::Binder& layout) {
    layout.members("m_pBuild", m_pBuilds);
    layout.members("m_pUpLevel", m_pUpLevels);
    layout.members("m_pLevel", m_pLevels);
    layout.member("m_pRebate", m_pRebate);
    layout.handler("onClose", &QXGetEquipScene::onClose);
    layout.handler("onUpLevel", &QXGetEquipScene::onUpLevel);
    layout.handler("onEnterBuilding", &QXGetEquipScene::onEnterBuilding);
    layout.handler("onRebate", &QXGetEquipScene::onRebate);
}

void QXGetEquipScene::onLoaded() {
    // Taken once after loading, before a bounce has moved the buttons; InitUIs puts them back to
    // these places.
    for (size_t i = 0; i < m_pUpLevels.size(); ++i) m_upLevelHomes[i] = m_pUpLevels[i]->position();
}

void QXGetEquipScene::onEnter() {
    InitUIs();
    // Whatever building was chosen before is not relied on after this; goToBuilding writes it
    // again for each visit.
    Shop().ResetData();
    m_pRebate->stopActions();
    NextFrame(m_pRebate, [this] { checkGuid(); });
}

void QXGetEquipScene::onExit() {
    openCounter.Leave();
}

void QXGetEquipScene::InitUIs() {
    const uint32_t roleLevel = Player().getLevel();
    // Tags count from 1 and the arrays from 0, so tag 4 uses slot 3; kTags must not exceed the
    // four slots.
    for (int tag = 1; tag <= buildings::kTags; ++tag) {
        const int type = getEquipTypeByTag(tag);
        const int level = Player().getGetEquipLevel(type);
        engine::Button* raise = m_pUpLevels[tag - 1];
        // Back to its place first: a bounce stopped half way would otherwise creep up at every visit.
        raise->stopActions();
        raise->setPosition(m_upLevelHomes[tag - 1]);
        // A bouncing button means that the role's level permits a raise. Coins play no part here;
        // they are checked after the player has confirmed.
        if (level < buildings::MaxLevel(type, roleLevel))
            raise->run(act::forever(act::sequence({act::bounceIn(act::moveBy(kBounceSeconds, kBounce)),
                                                   act::bounceOut(act::moveBy(kBounceSeconds, -kBounce))})));
        m_pLevels[tag - 1]->setText(Utility::Format("LV.%d", level));
    }
    m_pRebate->setText(Text2(kTextRebate, Player().getExchangePoint(ExchangePointTypeEnum::CardPoints)));
}

void QXGetEquipScene::onUpLevel(engine::Button* sender) {
    const int type = getEquipTypeByTag(sender->tag());
    const int level = Player().getGetEquipLevel(type);
    // No row for the next level means the building is at its top. This is settled first because
    // the following refusal reads the needed role level from that row.
    const EquipRecord* next = buildings::LevelRow(type, level + 1);
    if (!next) {
        QXErrorPopUI::showErrorPop(Text2(kTextHighestLevel));
        return;
    }
    if (level >= buildings::MaxLevel(type, Player().getLevel())) {
        QXErrorPopUI::showErrorPop(Text2(kTextNeedsRoleLevel, next->neededRoleLevel));
        return;
    }
    // Kept for onYesNoChoose, which compares the cost with the purse and sends the type.
    m_pendingCost = next->upgradeCoins;
    m_pendingType = static_cast<uint8_t>(type);
    // From level 3 the text receives 4, 8, the cost and 4: the new level, the best star it sells,
    // the price and the new level again.
    QXYesNoDialog::ShowDialog(this, kTagRaise,
                              Text2(kTextRaiseFor, level + 1, level + 1 + kStarsAbove, m_pendingCost, level + 1));
}

void QXGetEquipScene::onYesNoChoose(bool yes, int tag) {
    if (!yes || tag != kTagRaise) return;
    // Checked at the answer rather than at the tap, so the coins held at that moment count.
    if (Player().getCoin() < m_pendingCost) {
        QXPropUseDialog::ShowDialog(EUseOrBuyType::Coins, nullptr, true);
        QXErrorPopUI::showErrorPop(Text2(kTextCoinsShort));
        return;
    }
    AwaitReply(NetCardShop::RequestEquipCMDHouseUpLevel(m_pendingType), this, kWaitRaise);
}

void QXGetEquipScene::OnWaitingEnd(int waitId) {
    const int result = QXWaitingDialog::Result();
    if (result == ResultCode::Success && waitId == kWaitRaise) {
        QXCheerDialog::ShowCheer(ECheerDialogType::UpgradeSucceeded);
        InitUIs();
    } else if (result == ResultCode::NotEnoughCoins) {
        // The server can still refuse for lack of coins after the check above has passed; the
        // player then gets the same offer to obtain some.
        QXPropUseDialog::ShowDialog(EUseOrBuyType::Coins, nullptr, true);
    } else if (result != ResultCode::Success) {
        engine::logWarning("QXGetEquipScene: raising building %d answered %d", m_pendingType, result);
    }
}

void QXGetEquipScene::checkGuid() {
    // Outside the house-card mission the guide's hand is hidden, so none is left over from another
    // screen.
    if (Guider().GetCurrentGuidMissionID() != kHouseCardsMission) {
        QXGuidIndex::ShowGuid(false);
        return;
    }
    QXGuidIndex::ShowGuid(true, kHouseInvestBuilding);
    QXGuidDialog::ShowDialog(kGuideScript);
}

void QXGetEquipScene::onClose() {
    engine::director().popScene();
}

void QXGetEquipScene::onEnterBuilding(engine::Button* sender) {
    goToBuilding(sender->tag());
}

void QXGetEquipScene::onRebate() {
    QXExchangeCardDialog::ShowDialog();
}
