/*
 * Draws the flower garden, the player's own or a visited one, and scrolls it under a swipe.
 * Entering builds the scene once, then asks the server in the next frame for the garden that the
 * shared garden state names; a successful answer goes to _SwitchHome, which redraws plots,
 * controls and the tutorial's pointer. That state holds the plots and the flag that tells own from
 * visited, while this screen keeps the figures that show them. A tick each second advances the
 * figures and updates the state when one of them calls for it.
 */
#include "QXMakeMoneyUI.h"

#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "NetGarden.h"
#include "NetWorker.h"
#include "QXChatTipper.h"
#include "QXCostLabel.h"
#include "QXFlyTextUI.h"
#include "QXGameGuider.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXOneValuePannel.h"
#include "QXPropUseDialog.h"
#include "QXRoleTopPannel.h"
#include "QXTileScene.h"
#include "QXTowValuePannel.h"
#include "QXUserAnalytics.h"
#include "Role.h"
#include "SociatyData.h"
#include "SpriteHelpers.h"

REGISTER_CLASS(QXMakeMoneyUI, "QXMakeMoneyUI.ccbi");

using QXGame::Logic;

namespace {

// Names the page to the analytics on entering and on leaving; both calls need the same key to form
// a pair.
constexpr const char* kPage = "makeMoney";

enum TextId {
    kTextPerMinute = 80,
};

constexpr uint32_t kGardenScene = 1004;
constexpr const char* kFarView = "zyYuanJing.png";
constexpr float kFarViewScaleX = 2, kFarViewScaleY = 1;
constexpr const char* kRemoveOff = "MakeMoney.plist:mmChanChu.png";
constexpr const char* kRemoveOn = "Common.plist:cmXiaoQuXiao.png";

constexpr float kScreenWidth = 480;
constexpr float kSwipeMargin = 10;
/// Four plots fill a screen, the swipe's margin included, so that four never scroll and a fifth starts past the edge
/// of the screen, where none of its words is cut.
constexpr float kPlotsAcross = 4;
// (480 - 10) / 4 = 117.5, so plot 0 is centred at 58.75 and plot 1 at 176.25.
constexpr float kPlotPitch = (kScreenWidth - kSwipeMargin) / kPlotsAcross;
/// Where the plots stand on the meadow, above the controls.
constexpr float kPlotsGround = 84;

/// From the title's start to the visit button, and the smallest type a long name shrinks to before it is cut.
constexpr float kTitleWidth = 96;
constexpr float kTitleLeastFontSize = 11;

constexpr uint32_t kGardenScript = 57;
constexpr engine::Point kFirstFlowerPoint{49, 40};
constexpr engine::Point kCloseButtonPoint{458, 298};

// A swipe that ends more than this far above or below its start does not scroll.
constexpr float kSwipeMostUpright = 100;
constexpr float kSwipeGain = 1.2f;
constexpr float kGlideBase = 0.5f, kGlidePerWidth = 0.5f;
constexpr float kBounceBase = 0.2f, kBouncePerWidth = 0.8f;

OpenCounter openCounter;

QXGame::SMakeMoneyData& Garden() {
    return Logic().garden();
}

}  // namespace

engine::Ref<engine::Scene> QXMakeMoneyUI::scene() {
    return LoadScene<QXMakeMoneyUI>();
}

bool QXMakeMoneyUI::ShowScene() {
    return openCounter.PushOnce(&scene);
}

void QXMakeMoneyUI::CleanSceneRef() {
    openCounter.Reset();
}

// The strings are the names used inside the layout, so a member or handler renamed here must keep
// its string or be renamed there too.
void QXMakeMoneyUI::bind(engine::Binder& layout) {
    layout.member("m_pSceneLayer", m_pSceneLayer);
    layout.member("m_pMoneyPannel", m_pMoneyPannel);
    layout.member("m_pVisitorLayer", m_pVisitorLayer);
    layout.member("m_pRolePannel", m_pRolePannel);
    layout.member("m_pVisitCost", m_pVisitCost);
    layout.member("m_pChatTipper", m_pChatTipper);
    layout.member("m_pHomeLayer", m_pHomeLayer);
    layout.member("m_pRemoveButton", m_pRemoveButton);
    layout.member("m_pSnapButton", m_pSnapButton);
    layout.member("m_pWaterButton", m_pWaterButton);
    layout.member("m_pSwingButton", m_pSwingButton);
    layout.member("m_pEnergyPannel", m_pEnergyPannel);
    layout.member("m_pSwingCost", m_pSwingCost);
    layout.member("m_pGenerateSpeed", m_pGenerateSpeed);
    layout.member("m_pPickMoney", m_pPickMoney);
    layout.member("m_pTitle", m_pTitle);
    layout.handler("onClose", &QXMakeMoneyUI::onClose);
    layout.handler("onGoHome", &QXMakeMoneyUI::onGoHome);
    layout.handler("onVisit", &QXMakeMoneyUI::onVisit);
    layout.handler("onStartRemove", &QXMakeMoneyUI::onStartRemove);
    layout.handler("onSnapFlower", &QXMakeMoneyUI::onSnapFlower);
    layout.handler("onWaterFlower", &QXMakeMoneyUI::onWaterFlower);
    layout.handler("onSwing", &QXMakeMoneyUI::onSwing);
}

void QXMakeMoneyUI::onLoaded() {
    m_pChatTipper->SetTipType(QXGame::EMsgType::World);
    enableTouch(0, true);
}

// ---- Entering ----

void QXMakeMoneyUI::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    // Lets the tutorial's script appear once for each entering, see _checkGuid.
    m_iGuideShown = 0;
    // Entering can happen again on the same object, when a scene that covered this one is popped;
    // the tiles and figures must not be added a second time.
    if (!m_pTileScene) buildGarden();
    NextFrame(this, [this] { DelayRequest(); });
    m_bPicking = false;
    every("seconds", 1, [this](float) { _onSeconds(); });
    // The server gives the day's free shakes and visits back at midnight, and another garden may be tended again.
    m_dayTurn.Start(this, [this] {
        Garden().AddUser(0);  // forgets the list of another day
        if (Garden().ownGardenShown)
            showShakes();
        else
            m_pVisitCost->setData(CostLabelTypeEnum::FreeUses,
                                  Role::getInstance()->getFreeNum(FreeNumTypeEnum::GardenVisit));
    });
}

void QXMakeMoneyUI::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
    cancel("seconds");
    openCounter.Leave();
}

void QXMakeMoneyUI::buildGarden() {
    auto tiles = QXTileScene::create();
    tiles->LoadSceneByID(kGardenScene);
    m_pTileScene = m_pSceneLayer->add(tiles);
    m_pEnergyPannel->SetType(EOneValuePannelType::Energy);
    m_pEnergyPannel->FollowRole();

    for (int plot = 0; plot < kPlots; ++plot) {
        auto figure = QXPlantModelUI::CreateModel();
        // The slot of a figure that could not be made stays null, which is why the loops over
        // m_pPlots test each entry.
        if (!figure) continue;
        figure->setVisible(false);
        figure->setTag(plot);
        figure->SetDelegate(this);
        figure->setAnchor({0.5f, 0});
        figure->setPosition({kPlotPitch * (static_cast<float>(plot) + 0.5f), kPlotsGround});
        m_pPlots[plot] = figure.get();
        m_pTileScene->AddObjectToLayer(figure, ESceneLayerType::Near);
    }
    if (QXTileTextureLayer* far = m_pTileScene->GetLayer(ESceneLayerType::Far))
        far->SetTitles({kFarView}, false, kFarViewScaleX, kFarViewScaleY);
    // Flower ids start at 1 and serve as the cards' tags in the layout, while the array starts at
    // 0: flower 1 is in m_pCards[0].
    for (int id = 1; id <= std::ssize(m_pCards); ++id) {
        m_pCards[id - 1] = m_pHomeLayer->childByTag<QXPlantCardUI>(id);
        if (!ENGINE_CHECK(m_pCards[id - 1])) continue;
        m_pCards[id - 1]->SetFlowerID(id);
        m_pCards[id - 1]->SetDelegate(this);
    }
}

// Asks for the garden that was shown last, so a visit survives leaving the screen and coming back.
void QXMakeMoneyUI::DelayRequest() {
    QXGame::SMakeMoneyData& garden = Garden();
    if (garden.ownGardenShown)
        return send(NetWorker::SendSingleRequestCMD(Cmd::FlowerList), [this] { _SwitchHome(true); });
    AwaitReply(NetGarden::RequestVisitGadern(garden.visitedRoleId), this, [this](int result) {
        m_bPicking = false;
        if (result == ResultCode::Success) return _SwitchHome(false);
        onRefused(result);
        // The garden that was to be visited has not been drawn, nor anything else: the own one is shown instead.
        Garden().ownGardenShown = true;
        // The second round takes the branch of the own garden, whose refusal ends in onRefused, so
        // a refused visit leads to one more request and not to a loop.
        NextFrame(this, [this] { DelayRequest(); });
    });
}

void QXMakeMoneyUI::send(RequestResult request, std::function<void()> onSuccess) {
    AwaitReply(request, this, [this, onSuccess = std::move(onSuccess)](int result) {
        // Cleared for success and refusal alike: a pick that was refused would otherwise block
        // picking and swiping from then on.
        m_bPicking = false;
        if (result != ResultCode::Success) return onRefused(result);
        onSuccess();
    });
}

void QXMakeMoneyUI::onRefused(int result) {
    // onPlantFlower lowers the shown energy as soon as its request is out. A refusal has to put
    // the role's own number back: with 30 energy and a cost of 10 the panel shows 20 meanwhile,
    // then 30 again.
    m_pEnergyPannel->SetValue(static_cast<int>(Role::getInstance()->getEnergy()));
    if (result == ResultCode::NotEnoughDiamonds) OfferRecharge();
    if (result == ResultCode::NotEnoughEnergy) QXPropUseDialog::ShowDialog(EUseOrBuyType::Energy, this);
    if (Guider().GetCurrentGuidStep() == kGuidStepGarden) {
        Guider().SetGuidStep(kGuidStepNone);
        QXGuidIndex::ShowGuid(true, kCloseButtonPoint);
    }
}

// ---- Drawing ----

void QXMakeMoneyUI::_SwitchHome(bool home) {
    // Set before anything is drawn, because _updatePlant and _checkGuid read it. Update comes next
    // since it can end a flower's growth, and the plots are to be drawn in the state it leaves.
    Garden().ownGardenShown = home;
    Garden().Update();
    _updatePlant(-1, false);
    _initUIs(home);
    _checkGuid();
}

// Fills everything around the plots; the plots themselves are left to _updatePlant.
void QXMakeMoneyUI::_initUIs(bool home) {
    Garden().AddUser(0);  // forgets the list of another day
    const Role& role = *Role::getInstance();
    m_pVisitorLayer->setVisible(!home);
    m_pHomeLayer->setVisible(home);
    _SetRemoveLock(true, true);
    showOwner(home);
    if (home) {
        showShakes();
        showSpeed();
        m_pPickMoney->setText(std::to_string(Garden().GetNoPickMoney()));
    } else {
        const QXGame::SRoleBriefInfo* visited = Logic().sociaty().GetRoleInfoByID(Garden().visitedRoleId);
        m_pRolePannel->setRoleInfo(visited ? &visited->brief : nullptr);
        m_pVisitCost->setData(CostLabelTypeEnum::FreeUses, role.getFreeNum(FreeNumTypeEnum::GardenVisit));
        m_pWaterButton->setEnabled(true);
        m_pSnapButton->setEnabled(true);
    }
    m_pMoneyPannel->SetValue(ETowValueType::Diamonds, static_cast<int>(role.getDiamond()));
    m_pMoneyPannel->FollowRoleDiamonds();
    // Must match the role's coins, as onMoneyClick takes its gain from the difference to this
    // shown number: 1200 shown and 1260 after the pick fly up as 60.
    m_pMoneyPannel->SetValue(ETowValueType::Coins, static_cast<int>(role.getCoin()));
}

// The layout's own title is saved on the first call, before a visited player's name can overwrite
// it, and is put back on the way home.
void QXMakeMoneyUI::showOwner(bool home) {
    // The layout's title names the own garden; another's is named after its owner, in the room left of the button.
    if (m_ownTitle.empty()) m_ownTitle = m_pTitle->text();
    // Stays null at home and for a player whose data is not found; both then show the own garden's
    // title.
    const QXGame::SRoleBriefInfo* visited = home ? nullptr : Logic().sociaty().GetRoleInfoByID(Garden().visitedRoleId);
    m_pTitle->setMaxWidth(kTitleWidth);
    m_pTitle->setLeastFontSize(kTitleLeastFontSize);
    m_pTitle->setText(visited ? visited->brief.name.str() : m_ownTitle);
}

void QXMakeMoneyUI::showSpeed() {
    m_pGenerateSpeed->setText(Text2(kTextPerMinute, Garden().GetMakeMoneySpeed()));
}

// With no shakes left the cost label is hidden and the button disabled, so a day turn has to call
// this again to bring them back.
void QXMakeMoneyUI::showShakes() {
    const int shakes = Role::getInstance()->getFreeNum(FreeNumTypeEnum::GardenShake);
    m_pSwingCost->setVisible(shakes > 0);
    if (shakes > 0) m_pSwingCost->setData(CostLabelTypeEnum::FreeUses, shakes);
    m_pSwingButton->setEnabled(shakes > 0);
}

// A negative index redraws all plots and counts the shown figures anew; any other redraws that
// plot alone and leaves the count. An index without a plot or figure changes no plot, so the plot
// number of a reply can be passed in directly.
void QXMakeMoneyUI::_updatePlant(int index, bool animate) {
    std::vector<QXGame::SPlantInfo>& plots = Garden().ShownPlots();
    const engine::Point target = m_pMoneyPannel->GetShowPosition(ETowValueType::Coins);
    if (index < 0) {
        // A reply may list more plots than there are figures: only ten are drawn.
        m_iShownPlots = 0;
        for (int plot = 0; plot < kPlots; ++plot) {
            QXPlantModelUI* figure = m_pPlots[plot];
            if (!figure) continue;
            const bool exists = plot < std::ssize(plots);
            figure->setVisible(exists);
            if (!exists) continue;
            figure->setInfo(&plots[plot], target, animate);
            ++m_iShownPlots;
        }
        // At home one figure more is shown after the existing plots, with null instead of a plot's
        // data. Three plots give figures 0 to 2 and the empty one at 3, so m_iShownPlots is 4;
        // with all ten plots there is no room for it. A visited garden gets none.
        if (Garden().ownGardenShown && m_iShownPlots < kPlots && m_pPlots[m_iShownPlots]) {
            m_pPlots[m_iShownPlots]->setVisible(true);
            m_pPlots[m_iShownPlots]->setInfo(nullptr, target, animate);
            ++m_iShownPlots;
        }
        _SetRemoveLock(true, true);
    } else if (index < kPlots && index < std::ssize(plots) && m_pPlots[index]) {
        m_pPlots[index]->setInfo(&plots[index], target, animate);
    }
    m_pPickMoney->setText(std::to_string(Garden().GetNoPickMoney()));
}

void QXMakeMoneyUI::_SetRemoveLock(bool locked, bool plotsToo) {
    // The plots follow whenever the screen locks, so that no remover is left over a garden that changed.
    if (plotsToo)
        for (QXPlantModelUI* figure : m_pPlots)
            if (figure) figure->SetRemoveLock(locked);
    // Stores the new state and compares the old one, so the button's picture is changed only when
    // the lock really turns.
    if (std::exchange(m_bRemoveLocked, locked) == locked) return;
    m_pRemoveButton->setStateFrame(engine::Button::State::Normal,
                                   Utility::CreateSpriteFrameFromName(locked ? kRemoveOff : kRemoveOn));
}

void QXMakeMoneyUI::_onSeconds() {
    bool redraw = false;
    std::array<bool, kPlots> minute{};
    // Every shown figure has to be advanced, so the loop does not stop at the first one that asks
    // for a redraw.
    for (int plot = 0; plot < std::min(m_iShownPlots, kPlots); ++plot)
        if (m_pPlots[plot] && m_pPlots[plot]->updateTime(1)) minute[plot] = redraw = true;
    if (!redraw) return;
    // The tick counts whole seconds of the clock, and a long frame counts as one second here: a flower may end in the
    // tick that another plot's minute brings, before or after its own countdown ran out. It is drawn as ended then, so
    // that no remover is left over it.
    const std::vector<QXGame::SPlantInfo>& plots = Garden().ShownPlots();
    // Taken before Update, since afterwards a flower that has just ended can't be told from one
    // that ended long ago.
    std::array<bool, kPlots> grew{};
    for (int plot = 0; plot < std::min(kPlots, static_cast<int>(plots.size())); ++plot)
        grew[plot] = plots[plot].IsGrowing();
    Garden().Update();
    // The list is a reference and already shows what Update did. If plot 2 completes its minute
    // and the flower on plot 5 ends in the same Update, both are redrawn and the others are left
    // alone.
    for (int plot = 0; plot < std::min(kPlots, static_cast<int>(plots.size())); ++plot)
        if (minute[plot] || (grew[plot] && !plots[plot].IsGrowing())) _updatePlant(plot, true);
}

// ---- The tutorial ----

void QXMakeMoneyUI::_checkGuid() {
    // The flag is set at the first sight of the own garden, not at the end of the lesson, so the
    // step is started here only once. The switch below then handles it in the same call.
    if (Garden().ownGardenShown && !Guider().IsFlagGuidFinish(kGuidFlagGarden)) {
        Guider().SetFlagGuidFinish(kGuidFlagGarden);
        Guider().SetGuidStep(kGuidStepGarden);
    }
    switch (Guider().GetCurrentGuidStep()) {
        case kGuidStepNone:
        case kGuidStepOver: QXGuidIndex::ShowGuid(false); break;
        case kGuidStepGarden:
            // The exchange marks the script as shown and lets only the first call since entering
            // go on.
            if (std::exchange(m_iGuideShown, 1) != 0) break;
            if (Garden().GetMakeMoneySpeed() < 1) QXGuidIndex::ShowGuid(true, kFirstFlowerPoint);
            // The step is given up as soon as the script opens. The next call, such as the one
            // after planting, then finds no step and hides the pointer.
            Guider().SetGuidStep(kGuidStepNone);
            QXGuidDialog::ShowDialog(kGardenScript, nullptr, true);
            break;
        default: QXGuidIndex::ShowGuid(true, kCloseButtonPoint); break;
    }
}

// ---- Touches: a swipe scrolls the garden ----

bool QXMakeMoneyUI::onTouchBegan(const engine::Touch& touch) {
    if (!isShown()) return false;
    m_touchStart = toLocal(touch.location);
    m_bTouchMoved = false;
    // No swipe starts while the answer to a pick is awaited.
    if (m_bPicking) return false;
    const engine::Point local = m_touchStart;
    return local.x >= 0 && local.y >= 0 && local.x <= size().width && local.y <= size().height;
}

void QXMakeMoneyUI::onTouchMoved(const engine::Touch&) {
    m_bTouchMoved = true;
}

void QXMakeMoneyUI::onTouchEnded(const engine::Touch& touch) {
    const engine::Point end = toLocal(touch.location);
    // A tap without movement is no swipe, and there is nothing to scroll before the scene is
    // built.
    if (!m_bTouchMoved || std::abs(end.y - m_touchStart.y) > kSwipeMostUpright || !m_pTileScene) return;
    const float dx = (end.x - m_touchStart.x) * kSwipeGain;
    float target = m_pTileScene->position().x + dx;
    // The scene's x rests between -limit and 0. Six plots give 705 - 480 + 10 = 235; four give
    // exactly 0, and fewer would fall below it, hence the max.
    const float limit = std::max(0.0f, kPlotPitch * static_cast<float>(m_iShownPlots) - kScreenWidth + kSwipeMargin);
    float overshoot = 0;
    // Past either end the scene goes only half the excess and then springs back. A target of 60
    // becomes 30 with an overshoot of 30; with a limit of 235, a target of -275 becomes -255 with
    // an overshoot of -20, and returns to -235.
    if (target >= 0) {
        overshoot = target / 2;
        target = overshoot;
    } else if (target < -limit) {
        overshoot = (target + limit) / 2;
        target = -limit + overshoot;
    }
    // An earlier glide may still be running, and two moves at once would both set the position.
    // The new one starts from where the scene stands now.
    m_pTileScene->stopActions();
    const float y = m_pTileScene->position().y;
    // dx - overshoot is the distance really covered, on which the duration depends: a finger's 200
    // become 240 with the gain, and 240 / 480 * 0.5 + 0.5 = 0.75.
    std::vector<engine::ActionRef> steps{
        act::sineOut(act::moveTo(std::abs(dx - overshoot) / kScreenWidth * kGlidePerWidth + kGlideBase, {target, y}))};
    if (overshoot != 0)
        steps.push_back(act::sineIn(
            act::moveBy(std::abs(overshoot) / kScreenWidth * kBouncePerWidth + kBounceBase, {-overshoot, 0})));
    m_pTileScene->run(act::sequence(std::move(steps)));
}

void QXMakeMoneyUI::onClose() {
    engine::director().popScene();
}
