// Meeting girls: the server offers up to four, each for coins, and the offer can be refreshed.
#pragma once

#include <array>
#include <span>

#include "GirlRecords.h"
#include "OpenScreens.h"
#include "QXGuidDialog.h"
#include "QXSaleDialogDelegate.h"
#include "QXUICloseDelegate.h"
#include "engine/Button.h"

namespace engine {
class Particles;
}
class QXCostLabel;
class QXGirlShow;
class QXTowValuePannel;

class QXConnectGirlUI : public engine::Layer,
                        public QXGame::ConnectGirlScreen,
                        public QXUICloseDelegate,
                        public QXSaleDialogDelegate,
                        public QXGuidDialogDelegate {
public:
    static engine::Ref<engine::Scene> scene();
    /// False if it is open already.
    static bool ShowScene();
    static void CleanSceneRef();

    void run(const pgirl_list& offered) override;
    void runMeetGirlCB(const res_meet_pgirl& met) override;
    void runOpenSlot(const opt_mgirl_res& answer) override;
    void printError(int code) override;

    void onCloseUI() override { showPoints(); }
    void onSaleDailogEnd(int result) override;
    void onGuidDialogFinished() override { checkGuid(); }

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    static constexpr int kSlots = pgirl_list::kMostGirls;
    enum class GuideStep { Explain, PointAtGirl, PointAtQuit };

    void onEnter() override;
    void onExit() override;
    void onQuit();
    void DelayRequest();
    void loadUIData();
    void showPoints();
    void hideSlotsFrom(int first);
    void loadGirls(std::span<const mgirl_info> offered);
    void onUpdateGirlSaySomething();

    void onFreeRefresh();
    void onNormalRefresh();
    void onAdvancedRefresh();
    void onPointExchange();
    void requestGirlsFromNet(req_refresh_pgirl::Kind kind);
    void takeFreeRefreshes(uint32_t left);
    void takePaidRefresh(const pgirl_list& offered);
    void updateFreeRefresh();
    void offerRefreshProp();

    void onConnectGirl(engine::Button* sender);
    void onPriceTag(const QXGirlShow& girl);
    /// False if the coins are short.
    bool requestMeeting(const QXGirlShow& girl);
    void playMeeting(QXGirlShow& girl);
    void onConnectAnimationOver();
    void onBackTouch();
    void offerSlot();

    void checkGuid();

    QXTowValuePannel* m_twoValuePannel = nullptr;
    QXCostLabel* m_point = nullptr;
    QXCostLabel* m_freeRefreshNum = nullptr;
    std::array<QXGirlShow*, kSlots> m_girls{};
    std::array<engine::Button*, kSlots> m_buttonsConnect{};
    engine::Button* m_pButtonFreeRefresh = nullptr;
    engine::Button* m_pButtonNormalRefresh = nullptr;
    engine::Button* m_pBackControlButton = nullptr;
    engine::ColorLayer* m_blackLayer = nullptr;
    engine::Particles* m_ps = nullptr;
    engine::Layer* m_pFlashLayer = nullptr;
    engine::Label* m_pFlashTime = nullptr;

    /// Says how to read the next list's balance; the list that comes on entry reads like a free one.
    req_refresh_pgirl::Kind m_iRefreshType = req_refresh_pgirl::kFree;
    bool m_bBusy = false;         ///< From the request for a meeting to the end of its scene.
    uint32_t m_pointsBefore = 0;  ///< The girl points before a paid refresh, whose gain it shows.
    bool m_bWaitRefreshProp = false;
    GuideStep m_iGuideStep = GuideStep::Explain;
    int m_iSayTick = 0;
    QXGirlShow* m_pConnectingGirl = nullptr;
};
