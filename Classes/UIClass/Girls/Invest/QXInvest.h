// The investment map: a row of areas of twelve houses each. The player holds at most one, whose rent piles up as
// coins on the map until he taps them; he takes a house by fighting its holder, and swipes or picks an area in the
// list to look round. A speculation or a guild war on an area shows on the board in the corner.
#pragma once

#include <array>
#include <deque>

#include "CoinPile.h"
#include "QXHouseInfoDialog.h"
#include "QXTouchSprite.h"
#include "Toolkit.h"

class QXAirPlane;
class QXChatTipper;
class QXCostLabel;
class QXHouseUI;
class QXInvestAreaCell;
class QXTowValuePannel;

namespace engine {
class Particles;
}

class QXInvest : public engine::Layer, public QXHouseInfoDialogDelegate, public QXTouchSpriteDelegate {
public:
    /// False if it is open already.
    static bool ShowScene();
    /// Opens on that area, from an event's page; it does not count as open.
    static QXInvest* ShowEnterArea(int areaId);
    static void CleanSceneRef();
    static engine::Ref<engine::Scene> scene();

    /// Draws the map from the invest state, as the answer to entering it does, and starts its clock.
    void onMapArrived();
    /// The area of that entry of the list, from 0, asking first if the player would leave an event.
    void OnCellClicked(int index);
    void onHouseInfoClose(bool attack) override;
    void onHealHouse(bool bomb) override;
    void onSpriteTouchBegan(QXTouchSprite* sprite) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    static constexpr int kHouses = 12;

    void onEnter() override;
    void onExit() override;
    void DelayRequest();
    void _showFightOver();

    void _updatePannel();
    void _updateRent(int perMinute);
    void _resetAreaInfo();
    void _updateHouse();
    void _reloadTable();
    engine::Ref<QXTableCellView> getCellView(int index);
    void _goToCell(int index);
    void _switchToArea(int areaId);
    void _onSwitchEnd();
    void _ShowHouseHeal(int house);

    void _createMoneys();
    void _setShowedMoneys(int count, engine::Point target);
    void _showMoneyOut(QXTouchSprite* coin);

    void onClose();
    void onShouZu();
    void onMyPos();
    void onHouseClick(engine::Button* sender);
    void onActivityInfo();
    void _onTime();
    void _showWarEnd();
    void _updateActivityBoard();
    int eventArea() const;

    QXCostLabel* m_pRewardMoney = nullptr;
    engine::Label* m_pRewardSpeed = nullptr;
    QXTowValuePannel* m_pMoneyPannel = nullptr;
    engine::Sprite* m_pHouseType = nullptr;
    engine::Label* m_HouseRewardTip = nullptr;
    engine::Label* m_pHouseReward = nullptr;
    engine::Sprite* m_AreaType = nullptr;
    engine::Label* m_pAreaReward = nullptr;
    engine::Label* m_pBlocRewad = nullptr;
    QXTableView* m_areaList = nullptr;
    engine::Sprite* m_pCurrentAreaIcon = nullptr;
    engine::Label* m_pCurrentAreaName = nullptr;
    engine::Label* m_pAreaOwner = nullptr;
    engine::Sprite* m_pBackGroundImage = nullptr;
    engine::Node* m_pForeLayer = nullptr;
    engine::Node* m_pActivityLayer = nullptr;
    engine::Label* m_pActivityName = nullptr;
    engine::Label* m_pActivityTime = nullptr;
    engine::Label* m_pActivityNum = nullptr;
    engine::Sprite* m_pBoat = nullptr;
    QXAirPlane* m_pAirPlane = nullptr;
    QXChatTipper* m_pChatTipper = nullptr;
    engine::Sprite* m_pHealSan = nullptr;
    std::array<engine::Particles*, 5> m_pDurtyParticles{};

    bool m_bWaiting = false;
    engine::Point m_touchStart;
    bool m_bSwitching = false;
    engine::Weak<QXInvestAreaCell> m_pSelectedCell;
    std::array<QXHouseUI*, kHouses> m_pHouses{};
    std::array<uint32_t, kHouses> m_lastOwners{};
    std::deque<engine::Particles*> m_dustPool;
    int m_iStateCounter = -1;
    int m_iAreaId = 0;
    int m_iAreaCount = 0;
    int m_iEnterArea = 0;
    uint32_t m_activityMarker = 0;
    uint32_t m_hpMarker = 0;  ///< The guild war's hit points as the figures show them.
    bool m_bFightBack = false;
    bool m_bTicking = false;
    CoinPile m_coinPile;
};
