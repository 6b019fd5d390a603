// The flower garden: up to ten plots along a scrolling meadow. At home the player plants flowers with energy, picks
// the coins they grow, removes one, opens another plot and shakes the garden; in another player's garden he waters
// or tramples it, once a day each.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "DayTurn.h"
#include "QXConnectionUI.h"
#include "QXPlantCardUI.h"
#include "QXPlantModelUI.h"
#include "QXSaleDialogDelegate.h"
#include "RequestResult.h"
#include "Toolkit.h"

class QXChatTipper;
class QXCostLabel;
class QXOneValuePannel;
class QXRoleTopPannel;
class QXTileScene;
class QXTowValuePannel;

class QXMakeMoneyUI : public engine::Layer,
                      public QXPlantFlowerDelegate,
                      public QXPlantModelDelegate,
                      public QXSaleDialogDelegate,
                      public QXConnectionListDelegate {
public:
    /// False if it is open already.
    static bool ShowScene();
    static void CleanSceneRef();
    static engine::Ref<engine::Scene> scene();

    void onPlantFlower(int flowerId) override;
    void onRemovePlant(int plot) override;
    void onUnLockPlant() override;
    void onMoneyClick(engine::Point from) override;
    void onSaleDailogEnd(int result) override;
    /// Draws the own or the visited garden from the garden state, as the answer to entering does.
    void _SwitchHome(bool home);
    /// From the relations hub, when it is the chooser of a garden to visit.
    void onSelectRole(uint32_t roleId) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    static constexpr int kPlots = 10;

    void onEnter() override;
    void onExit() override;
    void buildGarden();
    void DelayRequest();
    void _initUIs(bool home);
    void _updatePlant(int index, bool animate);
    void _SetRemoveLock(bool locked, bool plotsToo);
    void _onSeconds();
    void _checkGuid();
    void showSpeed();
    /// The title: the own garden's, or the name of the player whose garden is shown.
    void showOwner(bool home);
    void showShakes();
    /// A request of the garden; the refusals share their handling.
    void send(RequestResult request, std::function<void()> onSuccess);
    void onRefused(int result);

    void onClose();
    void onGoHome();
    void onVisit();
    void onStartRemove();
    void onSnapFlower() { tend(false); }
    void onWaterFlower() { tend(true); }
    void tend(bool water);
    void onSwing();

    engine::Node* m_pSceneLayer = nullptr;
    QXTowValuePannel* m_pMoneyPannel = nullptr;
    engine::Node* m_pVisitorLayer = nullptr;
    QXRoleTopPannel* m_pRolePannel = nullptr;
    QXCostLabel* m_pVisitCost = nullptr;
    QXChatTipper* m_pChatTipper = nullptr;
    engine::Node* m_pHomeLayer = nullptr;
    engine::Button* m_pRemoveButton = nullptr;
    engine::Button* m_pSnapButton = nullptr;
    engine::Button* m_pWaterButton = nullptr;
    engine::Button* m_pSwingButton = nullptr;
    QXOneValuePannel* m_pEnergyPannel = nullptr;
    QXCostLabel* m_pSwingCost = nullptr;
    engine::Label* m_pGenerateSpeed = nullptr;
    engine::Label* m_pPickMoney = nullptr;
    engine::Label* m_pTitle = nullptr;
    std::string m_ownTitle;

    std::array<QXPlantCardUI*, 4> m_pCards{};
    QXTileScene* m_pTileScene = nullptr;
    std::array<QXPlantModelUI*, kPlots> m_pPlots{};
    int m_iShownPlots = 0;
    engine::Point m_touchStart;
    bool m_bTouchMoved = false;
    bool m_bRemoveLocked = true;
    bool m_bPicking = false;
    int m_iGuideShown = 0;
    DayTurnWatch m_dayTurn;
};
