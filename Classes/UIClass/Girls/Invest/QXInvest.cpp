/*
 * Runs the investment map on the shared invest state: a request fills that state, and the drawing
 * methods read it back for the area in m_iAreaId. Entering asks for the map, and onMapArrived
 * draws it and starts the one-second tick; coming back from a fight skips the request. List picks,
 * swipes and the way home all pass through OnCellClicked and _goToCell, which ask the server
 * before _switchToArea slides the picture and _onSwitchEnd redraws it. m_bWaiting and m_bSwitching
 * hold off touches while an answer or a slide is pending.
 */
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
#include "QXChatTipper.h"
#include "QXCheerDialog.h"
#include "QXCommonConfigTable.h"
#include "QXCostLabel.h"
#include "QXFightScene.h"
#include "QXFlyTextUI.h"
#include "QXHouseUI.h"
#include "QXInvestAreaCell.h"
#include "QXTowValuePannel.h"
#include "QXUserAnalytics.h"
#include "Role.h"
#include "SFightInfo.h"
#include "SpriteHelpers.h"
#include "TimeUnits.h"
#include "engine/Particles.h"

REGISTER_CLASS(QXInvest, "QXInvest.ccbi");

using QXGame::Logic;

namespace {

constexpr const char* kPage = "invest";

enum TextId {
    kTextNoMansLand = 145,
    kTextLivingAllowance = 146,
    kTextHouseIncome = 147,
    kTextPerMinute = 148,
    kTextLeaveEvent = 241,
    kTextAreaSpeed = 374,
    kTextRemoteVillage = 375,
};

constexpr int kAreaPitch = 33;
// The division drops the remainder: a rent of 240 shows 4 coin pictures, and one below 50 shows
// none.
constexpr int kCoinsPerPicture = 50;
constexpr float kDustAbove = 20;

constexpr engine::Point kBoatHome{197, 313};
constexpr engine::Point kBoatAway{-33, 193};
constexpr float kBoatSeconds = 10;
constexpr unsigned kBoatTrips = 10000;
constexpr float kAfterFightSeconds = 0.1f;
constexpr float kScreenWidth = 480, kScreenHeight = 320;
constexpr float kSlideSeconds = 0.5f;

constexpr float kSwipeAcross = 30;
constexpr float kSwipeMostUpright = 100;

OpenCounter openCounter;

QXGame::InvestData& Invest() {
    return Logic().invest();
}

}  // namespace

// ---- Opening ----

engine::Ref<engine::Scene> QXInvest::scene() {
    return LoadScene<QXInvest>();
}

bool QXInvest::ShowScene() {
    return openCounter.PushOnce(&scene);
}

QXInvest* QXInvest::ShowEnterArea(int areaId) {
    auto map = LoadLayout<QXInvest>();
    if (!map) return nullptr;
    // The area is only noted here. onMapArrived goes there once the map's answer is in, because
    // _goToCell refuses entries beyond the area count, which is 0 until then.
    map->m_iEnterArea = areaId;
    PushScene(engine::Scene::with(map));
    return map.get();
}

void QXInvest::CleanSceneRef() {
    openCounter.Reset();
}

void QXInvest::bind(engine::Binder& layout) {
    layout.member("m_pRewardMoney", m_pRewardMoney);
    layout.member("m_pRewardSpeed", m_pRewardSpeed);
    layout.member("m_pMoneyPannel", m_pMoneyPannel);
    layout.member("m_pHouseType", m_pHouseType);
    layout.member("m_HouseRewardTip", m_HouseRewardTip);
    layout.member("m_pHouseReward", m_pHouseReward);
    layout.member("m_AreaType", m_AreaType);
    layout.member("m_pAreaReward", m_pAreaReward);
    layout.member("m_pBlocRewad", m_pBlocRewad);
    layout.member("m_areaList", m_areaList);
    layout.member("m_pCurrentAreaIcon", m_pCurrentAreaIcon);
    layout.member("m_pCurrentAreaName", m_pCurrentAreaName);
    layout.member("m_pAreaOwner", m_pAreaOwner);
    layout.member("m_pBackGroundImage", m_pBackGroundImage);
    layout.member("m_pForeLayer", m_pForeLayer);
    layout.member("m_pActivityLayer", m_pActivityLayer);
    layout.member("m_pActivityName", m_pActivityName);
    layout.member("m_pActivityTime", m_pActivityTime);
    layout.member("m_pActivityNum", m_pActivityNum);
    layout.member("m_pBoat", m_pBoat);
    layout.member("m_pAirPlane", m_pAirPlane);
    layout.member("m_pChatTipper", m_pChatTipper);
    layout.member("m_pHealSan", m_pHealSan);
    layout.members("m_pDurtyParticle", m_pDurtyParticles);
    layout.handler("onClose", &QXInvest::onClose);
    layout.handler("onShouZu", &QXInvest::onShouZu);
    layout.handler("onMyPos", &QXInvest::onMyPos);
    layout.handler("onHouseClick", &QXInvest::onHouseClick);
    layout.handler("onActivityInfo", &QXInvest::onActivityInfo);
}

void QXInvest::onLoaded() {
    // The figures carry the tags 1 to 12 and are stored from 0. A tag that is not found leaves
    // null, which the drawing methods check for.
    for (int house = 1; house <= kHouses; ++house) m_pHouses[house - 1] = m_pForeLayer->childByTag<QXHouseUI>(house);
    // The dust effects start hidden and idle, and queue up for _ShowHouseHeal to use in turn.
    for (engine::Particles* dust : m_pDurtyParticles) {
        dust->setVisible(false);
        dust->stop();
        m_dustPool.push_back(dust);
    }
    m_pChatTipper->SetTipType(QXGame::EMsgType::World);
    m_pActivityLayer->setVisible(false);
    m_pHealSan->setVisible(false);
    _createMoneys();
    enableTouch(0, true);
}

void QXInvest::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    QXGame::MusicPlayer::GetSigleton().PlayGroundMusicByType(kMusicInvest, true);
    m_pBackGroundImage->setVisible(false);
    const Role& role = *Role::getInstance();
    m_pMoneyPannel->SetValue(ETowValueType::Diamonds, static_cast<int>(role.getDiamond()));
    m_pMoneyPannel->FollowRoleDiamonds();
    m_pMoneyPannel->SetValue(ETowValueType::Coins, static_cast<int>(role.getCoin()));

    // The layer can be entered again after a fight, so the old trip is dropped and the boat put
    // back before a new one starts. One trip there and back takes 20 seconds.
    m_pBoat->stopActions();
    m_pBoat->setPosition(kBoatHome);
    m_pBoat->run(act::repeat(
        act::sequence({act::moveTo(kBoatSeconds, kBoatAway), act::moveTo(kBoatSeconds, kBoatHome)}), kBoatTrips));

    // After a fight the map still has its state, so only the outcome is shown; otherwise the
    // request starts on the next frame.
    if (m_bFightBack)
        Later(this, kAfterFightSeconds, [this] { _showFightOver(); });
    else
        NextFrame(this, [this] { DelayRequest(); });
}

void QXInvest::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
    cancel("tick");
    // Cleared together with the timer, or the next entry would believe the tick still runs and not
    // start it.
    m_bTicking = false;
    openCounter.Leave();
}

void QXInvest::DelayRequest() {
    Invest().ResetRent();
    // Swipes are held off until the answer comes. A failed answer lifts that too, but draws
    // nothing and starts no tick.
    m_bWaiting = AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::EnterMap), this, [this](int result) {
        m_bWaiting = false;
        if (result == ResultCode::Success) onMapArrived();
    });
}

void QXInvest::onMapArrived() {
    // A speculation that ended while the map was closed is not told on opening it.
    Logic().activity().speculate.endStamp = 0;
    // The area must be set before the drawing below, since the houses, the title and the list's
    // highlight are all looked up by it; likewise the count must be set before the table is built.
    m_iAreaId = static_cast<int>(Invest().openAreaId);
    _updatePannel();
    _updateHouse();
    _resetAreaInfo();
    m_iAreaCount = static_cast<int>(Invest().areas.size());
    _reloadTable();
    if (!m_bTicking) every("tick", 1, [this](float) { _onTime(); });
    m_bTicking = true;
    // The wish is cleared as it is read, so a later arrival does not jump again. Area ids start at
    // 1 and list entries at 0: area 7 is entry 6.
    if (m_iEnterArea >= 1) OnCellClicked(std::exchange(m_iEnterArea, 0) - 1);
}

void QXInvest::_showFightOver() {
    if (!m_bTicking) every("tick", 1, [this](float) { _onTime(); });
    m_bTicking = true;
    const QXGame::SCircuseeData& war = Logic().activity().circusee;
    // A win in the area of a running guild war gets no cheer for a taken house.
    const bool warHere = war.areaId != 0 && war.areaId == Invest().openAreaId;
    if (Logic().fight().won && !warHere) QXCheerDialog::ShowCheer(ECheerDialogType::HouseTaken);
    m_bFightBack = false;
}

// ---- The panel of rent ----

void QXInvest::_updatePannel() {
    QXGame::InvestData& invest = Invest();
    invest.refreshPanel = false;
    const auto bonusPerHouse = static_cast<int>(QXCommonConfigTable::getInstance()->getDValue(Setting::GuildRentBonus));
    int speed = 0, territoryCount = 0;
    bool noHouse = true;
    invest.GetMyHouseSpeed(speed, territoryCount, noHouse);

    const own_house_info& own = Role::getInstance()->record().house;
    // The area's bonus counts only for a player who holds a house; its speed is multiplied by the
    // speculation factor.
    int areaBonus = 0;
    if (!noHouse)
        areaBonus =
            QXInvestAreaTable::getInstance()->getSpeed(own.area_id) * QXGame::InvestData::GetInvestSpeculateTime();

    m_pRewardMoney->setData(CostLabelTypeEnum::Coins, invest.rent);
    _setShowedMoneys(invest.rent / kCoinsPerPicture, m_pMoneyPannel->GetShowPosition(ETowValueType::Coins));
    // With a house speed of 20, a bonus of 2 for each of 3 guild houses and an area bonus of 5,
    // the total is 20 + 6 + 5 = 31 a minute.
    const int total = speed + bonusPerHouse * territoryCount + areaBonus;
    _updateRent(total);
    m_pRewardSpeed->setText(Text2(kTextPerMinute, total));

    const uint8_t rank = QXInvestHouseTable::getHouseTypeById(own.house_index);
    const InvestHouseRecord* house = QXInvestHouseTable::getInstance()->getData(rank);
    // Without a house row the picture is hidden and the income is labelled as the living
    // allowance.
    m_pHouseType->setVisible(house != nullptr);
    if (house) m_pHouseType->setFrame(Utility::CreateSpriteFrameFromName(house->picture));
    m_HouseRewardTip->setText(Text2(house ? kTextHouseIncome : kTextLivingAllowance));
    m_pHouseReward->setText(std::to_string(speed));
    m_AreaType->setFrame(Utility::CreateSpriteFrameFromName(LampOfArea(own.area_id)));
    m_pAreaReward->setText(std::to_string(areaBonus));
    m_pBlocRewad->setText(Utility::Format("%dx%d", bonusPerHouse, territoryCount));
}

void QXInvest::_updateRent(int perMinute) {
    QXGame::InvestData& invest = Invest();
    const uint32_t elapsed = QXGame::SecondsBetween(invest.rentStamp, QXGame::LocalNow());
    if (elapsed < kSecondsPerMinute) return;
    const uint32_t minutes = elapsed / kSecondsPerMinute;
    // The stamp moves on by whole minutes only, so the rest counts towards the next one. After 150
    // seconds at 31 a minute, the rent grows by 62, the stamp by 120, and 30 seconds stay in hand.
    invest.rentStamp += minutes * kSecondsPerMinute;
    invest.rent += perMinute * static_cast<int>(minutes);
}

// ---- The shown area ----

void QXInvest::_resetAreaInfo() {
    const QXGame::SAreaInfo* area = Invest().getAreaByID(m_iAreaId);
    // An area missing from the state reads the same as one that no guild holds.
    m_pAreaOwner->setText(area && area->guildId != 0 ? area->label : Text2(kTextNoMansLand));
    const int speed = QXInvestAreaTable::getInstance()->getSpeed(static_cast<uint16_t>(m_iAreaId));
    const InvestAreaRecord* row = QXInvestAreaTable::getInstance()->getData(static_cast<uint16_t>(m_iAreaId));
    const std::string name = row ? row->name : Text2(kTextRemoteVillage);
    // The name is joined on after formatting, so a percent sign in it is not taken for a
    // placeholder.
    m_pCurrentAreaName->setText(Utility::Format("%d-", m_iAreaId) + name + Text2(kTextAreaSpeed, speed));
    m_pCurrentAreaIcon->setFrame(Utility::CreateSpriteFrameFromName(LampOfArea(m_iAreaId)));
}

void QXInvest::_updateHouse() {
    QXGame::SAreaInfo* area = Invest().getAreaByID(m_iAreaId);
    if (!area) return;
    // Noted only once the area is found, so the counter stands for a state that was really drawn.
    m_iStateCounter = Invest().changeCounter;
    for (int house = 1; house <= kHouses; ++house) {
        QXHouseUI* figure = m_pHouses[house - 1];
        const ihouse_brief_info& brief = area->houses[house - 1].brief;
        if (figure) figure->setInfo(&brief, m_iAreaId);
        uint32_t& last = m_lastOwners[house - 1];
        // Dust rises only when one holder replaces another: 17 to 23 raises it, while 0 to 23 or
        // 17 to 0 does not. The last holder is stored after the test, even when the house falls
        // empty.
        if (last != 0 && brief.owner_id != 0 && brief.owner_id != last) _ShowHouseHeal(house);
        last = brief.owner_id;
    }
}

void QXInvest::_ShowHouseHeal(int house) {
    if (m_dustPool.empty() || !m_dustPool.front()) return;
    // The effect used longest ago is taken and goes to the back of the queue. With five of them, a
    // sixth change cuts into the first one's dust.
    engine::Particles* dust = m_dustPool.front();
    m_dustPool.pop_front();
    m_dustPool.push_back(dust);
    dust->setVisible(true);
    dust->restart();
    if (QXHouseUI* figure = m_pHouses[house - 1]) dust->setPosition(figure->position() + engine::Point{0, kDustAbove});
}

// ---- The list of areas ----

void QXInvest::_reloadTable() {
    // Forgotten before the rebuild; getCellView sets it again when it makes the cell of the
    // current area.
    m_pSelectedCell = nullptr;
    m_areaList->Show(
        m_iAreaCount, {.pitch = kAreaPitch, .topDown = false}, [this](int entry) { return getCellView(entry); },
        [this](int entry) { OnCellClicked(entry); });
}

engine::Ref<QXTableCellView> QXInvest::getCellView(int index) {
    auto cell = QXInvestAreaCell::CreateCell(index + 1);
    if (cell && index + 1 == m_iAreaId) {
        m_pSelectedCell = cell.get();
        cell->SetSelected(true);
    }
    return cell;
}

int QXInvest::eventArea() const {
    const QXGame::ActivityData& activity = Logic().activity();
    // A speculation takes precedence over a guild war; 0 means that neither is on.
    return static_cast<int>(activity.speculate.areaId != 0 ? activity.speculate.areaId : activity.circusee.areaId);
}

void QXInvest::OnCellClicked(int index) {
    // Picks during a slide are dropped, as is the area already shown. The range is left to
    // _goToCell, which runs after the question too.
    if (m_bSwitching || index + 1 == m_iAreaId) return;
    if (eventArea() != 0 && eventArea() == m_iAreaId)
        QXYesNoDialog::Ask(Text2(kTextLeaveEvent), this, [this, index] { _goToCell(index); });
    else
        _goToCell(index);
}

void QXInvest::_goToCell(int index) {
    if (index < 0 || index >= m_iAreaCount) return;
    // The highlight moves at once, before the server has agreed, and the refusal branch below
    // moves it back. A cell that the list does not have is null and is skipped.
    if (m_pSelectedCell) m_pSelectedCell->SetSelected(false);
    m_pSelectedCell = m_areaList->CellOfEntry<QXInvestAreaCell>(index);
    if (m_pSelectedCell) m_pSelectedCell->SetSelected(true);
    if (index + 1 == m_iAreaId) return;

    m_bWaiting = AwaitReply(NetInvest::RequestEnterArea(static_cast<uint16_t>(index + 1)), this, [this](int result) {
        m_bWaiting = false;
        // The slide goes to the area that the state now names, not to the index that was asked
        // for.
        if (result == ResultCode::Success) return _switchToArea(static_cast<int>(Invest().openAreaId));
        // Refused: the list shows the area that the map still shows.
        if (m_pSelectedCell) m_pSelectedCell->SetSelected(false);
        m_pSelectedCell = m_areaList->CellOfEntry<QXInvestAreaCell>(m_iAreaId - 1);
        if (m_pSelectedCell) m_pSelectedCell->SetSelected(true);
    });
}

void QXInvest::_switchToArea(int areaId) {
    if (areaId == m_iAreaId) return;
    // The moves below are relative, so leftovers of an earlier slide are stopped and both layers
    // placed exactly before they start.
    m_pForeLayer->stopActions();
    m_pBackGroundImage->stopActions();
    m_pBackGroundImage->setVisible(true);
    // A lower area comes in from the left, a higher one from the right. Going from 3 to 4 the
    // offset is -480: the background starts at x 720 and ends at 240, while the houses move from
    // 240 to -240.
    const float offset = areaId < m_iAreaId ? kScreenWidth : -kScreenWidth;
    const engine::Point middle{kScreenWidth / 2, kScreenHeight / 2};
    m_pForeLayer->setPosition(middle);
    m_pBackGroundImage->setPosition(middle - engine::Point{offset, 0});
    m_iAreaId = areaId;
    // Set until _onSwitchEnd, because m_iAreaId already names the new area while the figures still
    // show the old one's houses.
    m_bSwitching = true;
    m_pForeLayer->run(act::sineInOut(act::moveBy(kSlideSeconds, {offset, 0})));
    m_pBackGroundImage->run(act::sequence(
        {act::sineInOut(act::moveBy(kSlideSeconds, {offset, 0})), act::call([this] { _onSwitchEnd(); })}));
}

void QXInvest::_onSwitchEnd() {
    m_pBackGroundImage->setVisible(false);
    // The houses jump back to the middle in the same call that hides the background and redraws
    // them for the new area, which completes the slide.
    m_pForeLayer->setPosition({kScreenWidth / 2, kScreenHeight / 2});
    // Without this the old area's holders would be compared with the new area's, and dust would
    // rise over houses that nobody took.
    m_lastOwners = {};
    for (engine::Particles* dust : m_pDurtyParticles) dust->setVisible(false);
    _updateHouse();
    _resetAreaInfo();
    // The number of areas may have changed with the answer; the list is rebuilt only then.
    if (static_cast<int>(Invest().areas.size()) != m_iAreaCount) {
        m_iAreaCount = static_cast<int>(Invest().areas.size());
        _reloadTable();
    }
    m_bSwitching = false;
}

bool QXInvest::onTouchBegan(const engine::Touch& touch) {
    if (m_bSwitching || m_bWaiting || !isShown()) return false;
    const engine::Point local = toLocal(touch.location);
    if (local.x < 0 || local.y < 0 || local.x > size().width || local.y > size().height) return false;
    m_touchStart = local;
    return true;
}

void QXInvest::onTouchEnded(const engine::Touch& touch) {
    // Checked again, since a request or a slide may have begun while the finger was down.
    if (m_bSwitching || m_bWaiting) return;
    const engine::Point move = toLocal(touch.location) - m_touchStart;
    if (std::abs(move.y) > kSwipeMostUpright) return;
    // The argument is a list entry, one less than the area id. From area 5, a swipe to the right
    // passes 3, which is area 4, and one to the left passes 5, which is area 6. The first and last
    // areas have no neighbour on their outer side.
    if (move.x > kSwipeAcross && m_iAreaId >= 2) OnCellClicked(m_iAreaId - 2);
    if (move.x < -kSwipeAcross && m_iAreaId < m_iAreaCount) OnCellClicked(m_iAreaId);
}

void QXInvest::onMyPos() {
    if (m_bSwitching) return;
    const int own = Role::getInstance()->record().house.area_id;
    // An area id of 0 means no house. The way home goes through OnCellClicked, so leaving an event
    // is still asked about.
    if (own != 0 && own != m_iAreaId) OnCellClicked(own - 1);
}
