// The home screen, and the hub through which every feature is opened. It has two sides, which a swipe exchanges: the
// player's own girl, and the girl who is visiting.
#pragma once

#include <array>

#include "DayTurn.h"
#include "QXCardUIDelegate.h"
#include "QXEquipDialogDelegate.h"
#include "QXMainModelUI.h"
#include "engine/Button.h"

class QXCertifyShowUI;
class QXDayMissionTip;
class QXMainPannel;
class QXOpenLevel;
class QXTitleShowUI;

namespace engine {
struct HttpResponse;
}

/// The ids of the first ten are also rows of the activeness table, which gives their open levels.
enum SkipFunctionTypeEnum : int {
    kSkipRescue = 1,
    kSkipConnectGirl,
    kSkipBar,
    kSkipBadMan,
    kSkipGarden,
    kSkipCardBuildings,
    kSkipInvest,
    kSkipActivityPage1,
    kSkipActivityPage2,
    kSkipRank,
    kSkipBirth = 101,
    kSkipRelations,
    kSkipPackage,
};

class QXMainUILayer : public engine::Layer,
                      public QXMainModelUIDelegate,
                      public QXCardUIDelegate,
                      public QXEquipDialogDelegate {
public:
    static engine::Ref<engine::Scene> scene();

    /// Opens a feature, or says why not and gives false.
    static bool GoMission(SkipFunctionTypeEnum type);
    static bool IsCanGoMission(SkipFunctionTypeEnum type);
    /// Lets each feature screen be pushed once more.
    static void CleanSceneRef();

    /// The scripted tutorial's step.
    static void CheckGuide();
    /// After the tutorial: the guides of certain levels, and the guide missions.
    static void CheckExtraGuid();

    /// Most buttons wait for this.
    static inline bool m_bGuidChecked = false;
    /// The guides keep still while the equip screen lies over this one.
    static inline bool m_bEquipShowing = false;

    void OnModelClicked(QXMainModelUI* model) override;
    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;
    void onEquipEnd() override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const engine::Touch& touch) override { return isHit(touch.location); }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// What keeps a button from working. Each includes those before it.
    enum class Gate { None, Switching, Guide, FullPackage };

    struct LevelLock {
        engine::Button* button = nullptr;
        QXOpenLevel* badge = nullptr;
        uint32_t openLevel = 0;
    };

    // QXMainUILayer.cpp: entering, the two sides and their girls.
    void onEnter() override;
    void onExit() override;
    void checkUpdates();
    void fetchDailyState();
    /// Whether a dialog over the screen takes its taps.
    bool isCovered() const;
    void requestNetConfig();
    void _HttpCallFun(const engine::HttpResponse& response);
    void RefreshFlag();
    void _updateModel();
    void showOwnGirl();
    void showVisitor();
    void switchSides();
    void endSwitch();
    bool hintAtEquipment();
    bool hintAtFullPackage();
    void callForAttention(int text);

    // QXMainUILayerButtons.cpp: what the buttons do.
    void bindButtons(engine::Binder& layout);
    bool passes(Gate gate);
    void onFirstRecharge();
    void onFirstSign();
    void onQianGuiZe();
    void onHongChuQu();
    void _SetRightLayerState(bool open, bool animate);

    // QXMainUILayerMarks.cpp: which buttons show, and which call out.
    void bindMarks(engine::Binder& layout);
    void showLevelLocks();
    void showLateFeatures();
    void _UpdateButtonShows();
    void showRechargeOffer();
    void _CheckWolfTip();
    void showChildDraw();
    uint32_t _CheckActivityNotify();

    QXMainPannel* m_pMainPannel = nullptr;
    engine::Node* m_pBoyLayer = nullptr;
    engine::Sprite* m_pBoyBackGround = nullptr;
    QXMainModelUI* m_pBoyModel = nullptr;
    engine::Particles* m_qualityStars = nullptr;
    QXTitleShowUI* m_pTitleShow = nullptr;
    QXCertifyShowUI* m_pCertifyShow = nullptr;

    engine::Node* m_pGirlLayer = nullptr;
    engine::Sprite* m_pGirlBackGround = nullptr;
    QXMainModelUI* m_pGirlModel = nullptr;
    engine::Node* m_pFlirtNameGround = nullptr;
    engine::Label* m_pFlirtGirlName = nullptr;
    engine::Button* m_pQianGuiZe = nullptr;
    engine::Button* m_pHongChuQu = nullptr;

    engine::Node* m_pRightSlider = nullptr;
    engine::Button* m_pRightOpenButton = nullptr;
    engine::Button* m_pRightCloseButton = nullptr;

    engine::Button* m_buttonBuyGift = nullptr;
    engine::Button* m_pGameStrategy = nullptr;
    engine::Button* m_pFestivalButton = nullptr;
    engine::Button* m_pRechargeButton = nullptr;
    engine::Button* m_pRechargeRankButton = nullptr;
    engine::Button* m_pGirlExchangeButton = nullptr;
    engine::Button* m_pExChangeChildButton = nullptr;
    engine::Button* m_pBallButton = nullptr;
    engine::Button* m_pWolfButton = nullptr;
    engine::Button* m_pFirstSign = nullptr;
    engine::Button* m_pTuJianButton = nullptr;
    engine::Button* m_pContestButton = nullptr;
    engine::Button* m_pFeedButton = nullptr;
    engine::Button* m_pActivityButton = nullptr;
    engine::Node* m_pActivityCaption = nullptr;
    engine::Button* m_pDayMissionButton = nullptr;
    QXDayMissionTip* m_pDayMissionTip = nullptr;
    engine::Sprite* m_pLightIndex = nullptr;
    engine::Node* m_pEmailTip = nullptr;
    engine::Label* m_pEmailNum = nullptr;
    std::array<LevelLock, 7> m_levelLocks;
    std::array<engine::Sprite*, 4> m_freeUseMarks{};

    bool m_sliderOpen = false;
    bool m_ownSideShown = true;
    DayTurnWatch m_dayTurn;
    bool m_switching = false;
};
