// The houses of the shown area, and what the speculation and the guild war show on the map every second.
#include "QXInvest.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "InvestData.h"
#include "InvestTables.h"
#include "MusicPlayer.h"
#include "NetInvest.h"
#include "NetWorker.h"
#include "QXActivityGirlChooseDialog.h"
#include "QXActivityInfoDialog.h"
#include "QXAirPlane.h"
#include "QXCheerDialog.h"
#include "QXCommonConfigTable.h"
#include "QXCostLabel.h"
#include "QXFightScene.h"
#include "QXHouseUI.h"
#include "QXTowValuePannel.h"
#include "Role.h"
#include "SFightInfo.h"

using QXGame::Logic;

namespace {

// Ids of lines for Text2. kTextWarConsolation and kTextWarWon are given the coins won as an
// argument, the others nothing.
enum TextId {
    kTextAttackTooHigh = 153,
    kTextOwnHouse = 154,
    kTextEventGirl = 182,
    kTextEventWar = 183,
    kTextSpeculationOver = 184,
    kTextWarLost = 185,
    kTextWarConsolation = 186,
    kTextWarWon = 187,
};

/// The activity info dialog's pages for the two events.
constexpr uint32_t kSpeculationInfo = QXGame::kTyrantActivity;
constexpr uint32_t kGuildWarInfo = QXGame::kGuildWarActivity;

// The test is "more than", so after a reset to 0 the block runs on the 61st tick.
constexpr int kTicksAPlane = 60;
constexpr uint8_t kDangerousHeat = 2;
constexpr float kRunSpeed = 120, kRunFirstDrop = 120;
constexpr float kTargetedSpeed = 480;
// Where the plane or the umbrella goes when the selected house has no figure on the map.
constexpr engine::Point kNoFigure{240, 160};
constexpr float kUmbrellaAbove = 50;
constexpr float kUmbrellaSeconds = 0.5f;
constexpr float kUmbrellaScale = 0.5f;
constexpr uint8_t kUmbrellaStartOpacity = 100;

// It lives outside the class, so a map opened anew carries on from the last count instead of
// starting at 0.
int tickCounter = 0;

QXGame::InvestData& Invest() {
    return Logic().invest();
}

}  // namespace

// The button hangs two levels below the node whose tag is the house's number, hence the check of
// both parents. An unowned house opens its dialog at once; an owned one only after the server has
// answered the request to enter it with success.
void QXInvest::onHouseClick(engine::Button* sender) {
    if (m_bSwitching || !sender->parent() || !sender->parent()->parent()) return;
    const int number = sender->parent()->parent()->tag();
    const int areaId = static_cast<int>(Invest().openAreaId);
    const QXGame::SHouseInfo* house = Invest().getHouseByID(areaId, number);
    if (!house) return;
    // onHouseInfoClose and onHealHouse work on this selected house and not on the button, so it
    // must be set before the dialog opens.
    Invest().selectedHouse = *house;
    if (house->brief.owner_id == 0) {
        QXHouseInfoDialog::ShowDialog(this);
        return;
    }
    AwaitReply(NetInvest::RequestEnterHouse(static_cast<uint16_t>(areaId), static_cast<uint8_t>(number)), this,
               [this](int result) {
                   if (result == ResultCode::Success) QXHouseInfoDialog::ShowDialog(this);
               });
}

// Goes on only if the player chose to attack and no fight is under way. The player's own house and
// one that MayAttackHouse rules out are refused here with a message, before anything is sent.
void QXInvest::onHouseInfoClose(bool attack) {
    if (m_bFightBack || !attack) return;
    const ihouse_brief_info& picked = Invest().selectedHouse.brief;
    const Role& role = *Role::getInstance();
    if (picked.owner_id == role.GetRoleID()) return QXErrorPopUI::showErrorPop(Text2(kTextOwnHouse));
    const own_house_info& own = role.record().house;
    const auto areaId = static_cast<uint16_t>(Invest().openAreaId);
    if (!MayAttackHouse(picked.index, own.area_id, own.house_index, areaId))
        return QXErrorPopUI::showErrorPop(Text2(kTextAttackTooHigh));

    const RequestResult sent = NetInvest::RequestSwitchToHouse(areaId, picked.index);
    // Cleared before the reply is awaited, so that the callback doesn't take the mark of an
    // earlier attack for this one's. If the request was not sent, the flag keeps its value.
    if (sent == kRequestSent) Invest().switchFought = false;
    AwaitReply(sent, this, [this](int result) {
        if (result != ResultCode::Success) return;
        _updatePannel();
        if (Invest().switchFought) {
            // From here on onClose and a further attack are turned away, so the map stays beneath
            // the fight.
            m_bFightBack = true;
            QXFightScene::ShowFight(true);
        } else {
            QXCheerDialog::ShowCheer(ECheerDialogType::HouseTaken);
        }
    });
}

// Shows what was done to the selected house: the plane flies to it for a bomb, the umbrella sinks
// onto it otherwise. House numbers start at 1 and the array at 0, so house 3 is m_pHouses[2]; the
// range is checked before the array is read.
void QXInvest::onHealHouse(bool bomb) {
    const int number = Invest().selectedHouse.brief.index;
    engine::Point target = kNoFigure;
    if (IsHouseIndex(number) && m_pHouses[number - 1]) target = m_pHouses[number - 1]->positionInWorld();
    if (bomb) return m_pAirPlane->ShowBumb(kTargetedSpeed, target);

    m_pHealSan->setVisible(true);
    m_pHealSan->stopActions();
    // An earlier run leaves the umbrella at half size and opaque, or somewhere between if it was
    // cut short, so size and opacity are set back before each run.
    m_pHealSan->setScale(1);
    m_pHealSan->setOpacity(kUmbrellaStartOpacity);
    // The figure's place is in world coordinates while the action moves within the parent's, so it
    // is converted first. The umbrella starts 50 above that point and reaches it in half a second.
    const engine::Point end = m_pHealSan->parent()->toLocal(target);
    m_pHealSan->setPosition(end + engine::Point{0, kUmbrellaAbove});
    m_pHealSan->run(act::sequence(
        {act::parallel({act::moveTo(kUmbrellaSeconds, end), act::scaleTo(kUmbrellaSeconds, kUmbrellaScale),
                        act::fadeTo(kUmbrellaSeconds, engine::kOpaque)}),
         act::hide()}));
}

void QXInvest::onActivityInfo() {
    // The speculation goes first if both events are on, as it does in _updateActivityBoard.
    QXActivityInfoDialog::ShowDialog(Logic().activity().speculate.areaId != 0 ? kSpeculationInfo : kGuildWarInfo);
}

// Leaving is refused during a switch of areas or a fight. The server is only told: the scene is
// popped without waiting for an answer.
void QXInvest::onClose() {
    if (m_bSwitching || m_bFightBack) return;
    NetWorker::SendSingleRequestCMD(Cmd::LeaveMap);
    engine::director().popScene();
}

// ---- Every second ----

void QXInvest::_onTime() {
    // Ticks count during a wait too, so the slower block below may run on the first tick after it.
    ++tickCounter;
    if (m_bWaiting) return;
    if (tickCounter > kTicksAPlane) {
        tickCounter = 0;
        const InvestAreaRecord* row = QXInvestAreaTable::getInstance()->getData(static_cast<uint16_t>(m_iAreaId));
        // An area without a row counts as dangerous, in keeping with LampOfArea, which gives it
        // heat 3.
        if (!row || row->heat > kDangerousHeat) m_pAirPlane->ShowBumb(kRunSpeed, kRunFirstDrop);
        if (Invest().refreshPanel) _updatePannel();
    }
    if (Invest().changeCounter != m_iStateCounter) {
        _updateHouse();
        _resetAreaInfo();
        _updatePannel();
    }
    // Called whichever area is shown, since the war may end while the player looks at another one.
    _showWarEnd();

    QXGame::ActivityData& activity = Logic().activity();
    if (eventArea() != 0 && eventArea() == m_iAreaId) {
        QXGame::SCircuseeData& war = activity.circusee;
        // Reading the house also sets it to 0, so each change is shown once.
        if (war.changedHouse != 0) _ShowHouseHeal(static_cast<int>(std::exchange(war.changedHouse, 0)));
        // The marker takes the new counter while its old value is compared: with marker 4 and
        // counter 5 the figures are refreshed and the marker becomes 5, so the next tick passes
        // them by.
        if (std::exchange(m_hpMarker, war.changeCounter) != war.changeCounter)
            for (QXHouseUI* figure : m_pHouses)
                if (figure) figure->updateActvityInfo();
        _updateActivityBoard();
    } else {
        for (QXHouseUI* figure : m_pHouses)
            if (figure) figure->updateActvityInfo();
        // With the marker at 0, any other counter makes _updateActivityBoard fill and show the
        // board again when the event's area returns.
        m_activityMarker = 0;
        m_pActivityLayer->setVisible(false);
    }
    // Its end is noted only while its area is the map's, by the end of its time or by the server's push that clears
    // its area, whichever comes first; after the push the area is no longer the event's.
    if (activity.speculate.endStamp != 0) {
        // Cleared before the dialog opens, so that the end is told once.
        activity.speculate.endStamp = 0;
        QXYesNoDialog::ShowDialog(nullptr, 0, Text2(kTextSpeculationOver));
    }
}

// A stamp other than 0 means that a war's end has not been told yet. Clearing it makes the message
// come once.
void QXInvest::_showWarEnd() {
    QXGame::SCircuseeData& war = Logic().activity().circusee;
    if (war.endStamp == 0) return;
    // The girl's offer counts its thirty seconds from the stamp, so it comes before the stamp is cleared.
    if (war.result.outcome == circusee_over_info::kWonWithGirl) QXActivityGirlChooseDialog::ShowDialog();
    war.endStamp = 0;
    const auto coins = static_cast<int>(war.result.coins);
    switch (war.result.outcome) {
        // The girl's dialog has been opened above and stands in for a message.
        case circusee_over_info::kWonWithGirl: break;
        case circusee_over_info::kConsolation:
            QXYesNoDialog::ShowDialog(nullptr, 0, Text2(kTextWarConsolation, coins));
            break;
        case circusee_over_info::kNoReward: QXYesNoDialog::ShowDialog(nullptr, 0, Text2(kTextWarLost)); break;
        case circusee_over_info::kWon: QXYesNoDialog::ShowDialog(nullptr, 0, Text2(kTextWarWon, coins)); break;
        default: break;
    }
}

// The time left is written on every call; the rest, the money included, only when the event's
// change counter differs from m_activityMarker. That is why both branches return early.
void QXInvest::_updateActivityBoard() {
    QXGame::ActivityData& activity = Logic().activity();
    int number = 0;
    if (activity.speculate.areaId != 0) {
        activity.speculate.updateTime();
        m_pActivityTime->setText(Role::getTimeStr(activity.speculate.countdown.Left(), true));
        if (activity.speculate.changeCounter == m_activityMarker) return;
        m_activityMarker = activity.speculate.changeCounter;
        m_pActivityLayer->setVisible(true);
        m_pActivityName->setText(Text2(kTextEventGirl));
        number = static_cast<int>(activity.speculate.players);
    } else if (activity.circusee.areaId != 0) {
        activity.circusee.updateTime();
        m_pActivityTime->setText(Role::getTimeStr(activity.circusee.countdown.Left(), true));
        if (activity.circusee.changeCounter == m_activityMarker) return;
        m_activityMarker = activity.circusee.changeCounter;
        for (QXHouseUI* figure : m_pHouses)
            if (figure) figure->updateActvityInfo();
        m_pActivityLayer->setVisible(true);
        m_pActivityName->setText(Text2(kTextEventWar));
        number = static_cast<int>(activity.circusee.players);
    } else {
        // Without an event the board is hidden once, and later calls find the marker at 0.
        if (m_activityMarker != 0) {
            m_activityMarker = 0;
            m_pActivityLayer->setVisible(false);
        }
        return;
    }
    m_pActivityNum->setText(std::to_string(number));
    const Role& role = *Role::getInstance();
    m_pMoneyPannel->SetValue(ETowValueType::Diamonds, static_cast<int>(role.getDiamond()));
    m_pMoneyPannel->SetValue(ETowValueType::Coins, static_cast<int>(role.getCoin()));
}
