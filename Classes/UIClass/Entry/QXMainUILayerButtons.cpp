// What the main screen's buttons do, and the way from there, or from anywhere, to each feature.
#include "ActivityData.h"
#include "ActivityTables.h"
#include "Destinations.h"
#include "GameLogicInfo.h"
#include "KXMainGameStage.h"
#include "NetWorker.h"
#include "OpenLevels.h"
#include "QXActivityChildLuckDraw.h"
#include "QXActivityCollectionTuJian.h"
#include "QXActivityDayMission.h"
#include "QXActivityHydrangea.h"
#include "QXActivitySaveGirl.h"
#include "QXBarScene.h"
#include "QXBeatBadManUI.h"
#include "QXBirthChildUI.h"
#include "QXChatUI.h"
#include "QXConnectGirlUI.h"
#include "QXConnectionUI.h"
#include "QXContestUI.h"
#include "QXEmailUI.h"
#include "QXExchangeGirlUI.h"
#include "QXFeedChildUI.h"
#include "QXFestival.h"
#include "QXGameGuider.h"
#include "QXGetEquipScene.h"
#include "QXGiftUI.h"
#include "QXGuidIndex.h"
#include "QXInvest.h"
#include "QXKelmoraUI.h"
#include "QXMainUILayer.h"
#include "QXMakeMoneyUI.h"
#include "QXPackageUI.h"
#include "QXRankList.h"
#include "QXRechargeRank.h"
#include "QXReincarnateScene.h"
#include "QXShopUI.h"
#include "QXSystemSettingDialog.h"
#include "Role.h"
#include "SMakeMoneyData.h"
#include "Toolkit.h"

using QXGame::Logic;

namespace {

constexpr int kTextOpensLater = 71;  // of the first list
constexpr int kTextPackageFull = 298;
constexpr int kTextNobodyRescued = 373;
constexpr int kTextHydrangeaTerms = 427;

/// Gives the condition, and tells the player if it is not met.
bool Require(bool condition, int text) {
    if (!condition) QXErrorPopUI::showErrorPop(Text2(text));
    return condition;
}

bool RequireRoom() {
    return Require(!Guider().IsCardOverNum(), kTextPackageFull);
}

// The enum's number, cut to eight bits, is the key into the table, so a type's value has to match
// its row.
uint32_t OpenLevelOf(SkipFunctionTypeEnum type) {
    return QXActnessTable::getInstance()->openLevel(static_cast<uint8_t>(type));
}

// Checks what a feature asks for beyond its table level. The && chains stop at the first unmet
// term, so a full package gives one message rather than two. Types without a case have no further
// terms and pass.
bool RequireTermsOf(SkipFunctionTypeEnum type) {
    switch (type) {
        case kSkipRescue:
        case kSkipBar:
        case kSkipCardBuildings: return RequireRoom();
        case kSkipConnectGirl:
            return RequireRoom() && Require(Role::getInstance()->data().propelProgress > 1, kTextNobodyRescued);
        case kSkipBadMan: return RequireLevel(OpenLevel::BadMan);
        case kSkipGarden: return RequireLevel(OpenLevel::Garden);
        case kSkipBirth: return RequireRoom() && RequireLevel(OpenLevel::Birth);
        default: return true;
    }
}

// Marks the garden as the role's own and clears the visited role before the scene opens, so that
// an id left by an earlier visit does not carry over.
void OpenOwnGarden() {
    Logic().garden().ownGardenShown = true;
    Logic().garden().visitedRoleId = 0;
    QXMakeMoneyUI::ShowScene();
}

void onRank() {
    if (RequireLevel(OpenLevel::Rank)) OpenRankList();
}

void onGifts() {
    QXGuidIndex::ShowGuid(false);
    PushScene(QXReincarnateScene::scene());
}

void onFestival() {
    QXGuidIndex::ShowGuid(false);
    if (Logic().activity().festival.presetTipProp != 0)
        QXFestival::ShowDialog();
    else
        OpenActivityCentre(QXGame::kExchangeGiftActivity);
}

// Level and star must both be reached; missing either one brings up the terms. Whether the button
// is there at all is judged by a separate level, OpenLevel::HydrangeaButton, in showLateFeatures.
void onBall() {
    if (HasLevel(OpenLevel::Hydrangea) && Role::getInstance()->getStar() >= OpenLevel::HydrangeaStar)
        QXActivityHydrangea::ShowDialog(0);
    else
        QXYesNoDialog::ShowDialog(nullptr, 0, Text2(kTextHydrangeaTerms));
}

void onFeed() {
    if (!RequireLevel(OpenLevel::Feed)) return;
    if (Logic().IsNetConfigOn("child_uporder_close"))
        QXErrorPopUI::showErrorPop(Text(kTextOpensLater));
    else
        PushScene(QXFeedChildUI::scene(0));
}

}  // namespace

// Looks at the level alone. GoMission can still refuse after a true here, for a full package or
// another term, or because the type has no route.
bool QXMainUILayer::IsCanGoMission(SkipFunctionTypeEnum type) {
    return HasLevel(OpenLevelOf(type));
}

// Static, so code without a main screen at hand can send the player to a feature too. The guide's
// hand is put away first, even if the trip is then refused. The further terms are looked at only
// once the level is reached, and a type that passes both tests but has no case returns false.
bool QXMainUILayer::GoMission(SkipFunctionTypeEnum type) {
    QXGuidIndex::ShowGuid(false);
    if (!RequireLevel(OpenLevelOf(type)) || !RequireTermsOf(type)) return false;

    switch (type) {
        case kSkipRescue:
            if (!KXAppFrameWork::MainGameStage::GetSigleton().ReturnToWalkUnderWay()) QXKelmoraUI::ShowScene();
            break;
        case kSkipConnectGirl: QXConnectGirlUI::ShowScene(); break;
        case kSkipBar: QXBarScene::ShowScene(); break;
        case kSkipBadMan: QXBeatBadManUI::showDialog(); break;
        case kSkipGarden: OpenOwnGarden(); break;
        case kSkipCardBuildings: QXGetEquipScene::ShowScene(); break;
        case kSkipInvest: QXInvest::ShowScene(); break;
        case kSkipActivityPage1: OpenActivityCentre(QXGame::kTyrantActivity); break;
        case kSkipActivityPage2: OpenActivityCentre(QXGame::kGuildWarActivity); break;
        case kSkipRank: OpenRankList(); break;
        case kSkipBirth: QXBirthChildUI::ShowScene(); break;
        case kSkipRelations: QXConnectionUI::showDialog(Utility::kConnectionFriends, kConnectionHub, nullptr); break;
        case kSkipPackage: QXPackageUI::showPackge(kCardGirl); break;
        default: return false;
    }
    return true;
}

void QXMainUILayer::CleanSceneRef() {
    QXKelmoraUI::CleanSceneRef();

    QXConnectGirlUI::CleanSceneRef();
    QXGiftUI::CleanSceneRef();

    QXBeatBadManUI::CleanSceneRef();

    QXBarScene::CleanSceneRef();

    QXMakeMoneyUI::CleanSceneRef();

    QXGetEquipScene::CleanSceneRef();

    QXInvest::CleanSceneRef();

    QXRankList::CleanSceneRef();

    QXBirthChildUI::CleanSceneRef();

    QXConnectionUI::CleanSceneRef();

    QXActivityDayMission::CleanSceneRef();

    QXFestival::CleanSceneRef();

    QXActivitySaveGirl::CleanSceneRef();
}

void QXMainUILayer::bindButtons(engine::Binder& layout) {
    layout.member("m_pRightSlider", m_pRightSlider);
    layout.member("m_pRightOpenButton", m_pRightOpenButton);
    layout.member("m_pRightCloseButton", m_pRightCloseButton);

    // Wraps an action so that its gate is tested at each tap, not when the layout is bound. Gate
    // and action are stored in the handler, as these locals are gone by the time a button is
    // pressed. The layer is stored as a bare pointer, so it must outlive the handlers.
    const auto on = [&](const char* handler, Gate gate, std::function<void()> action) {
        layout.handler(handler, [this, gate, action = std::move(action)](engine::Button*) {
            if (passes(gate)) action();
        });
    };
    // Turns a feature into a tap action. GoMission makes its own level and room tests, so these
    // buttons and callers from elsewhere meet the same terms.
    const auto go = [](SkipFunctionTypeEnum type) { return [type] { GoMission(type); }; };

    on("onKelmora", Gate::FullPackage, go(kSkipRescue));
    on("onConnectGirl", Gate::FullPackage, go(kSkipConnectGirl));
    on("onFlirtGirl", Gate::FullPackage, go(kSkipBar));
    on("onGetEquip", Gate::FullPackage, go(kSkipCardBuildings));
    on("onBirthChild", Gate::FullPackage, go(kSkipBirth));
    on("onBuyGift", Gate::FullPackage, [] {});
    on("onRank", Gate::FullPackage, onRank);
    on("onShop", Gate::FullPackage, [] { QXShopUI::showShop(SalePropTypeEnum::ChildDraw); });
    on("onDayMission", Gate::FullPackage, [] { QXActivityDayMission::ShowDialog(); });
    on("onFestival", Gate::FullPackage, onFestival);
    on("onGifts", Gate::FullPackage, onGifts);
    on("onFirstRecharge", Gate::FullPackage, [this] { onFirstRecharge(); });
    on("onExChangeChildFun", Gate::FullPackage, [] { QXActivityChildLuckDraw::ShowDialog(); });
    on("onBall", Gate::FullPackage, onBall);
    on("onSaveGirl", Gate::FullPackage, [] { QXActivitySaveGirl::ShowScene(); });
    on("onFirstSign", Gate::FullPackage, [this] { onFirstSign(); });
    on("onActivity", Gate::FullPackage, [this] {
        // The call also redraws the activity button, and its answer decides the page: the
        // advertised activity, or kTyrantActivity if there is none.
        const uint32_t advertised = _CheckActivityNotify();
        OpenActivityCentre(advertised != QXGame::kNoActivity ? advertised : QXGame::kTyrantActivity);
    });

    // This group works with a full package, but not while the tutorial's welcome step holds
    // m_bGuidChecked at false.
    on("onMakeMoney", Gate::Guide, go(kSkipGarden));
    on("onInvest", Gate::Guide, go(kSkipInvest));
    on("onRechargeRank", Gate::Guide, [] { QXRechargeRank::ShowDialog(); });
    on("onSociaty", Gate::Guide, go(kSkipRelations));
    on("onGirlExchange", Gate::Guide, [] { QXExchangeGirlUI::show(nullptr); });
    on("onPackage", Gate::Guide, go(kSkipPackage));
    on("onEmail", Gate::Guide, [] { QXEmailUI::showDialog(kInbox); });
    on("onFeed", Gate::Guide, onFeed);

    // These two act on the visitor and ask only that m_switching is not set; onQianGuiZe makes the
    // package test itself, and only if there is a visitor.
    on("onQianGuiZe", Gate::Switching, [this] { onQianGuiZe(); });
    on("onHongChuQu", Gate::Switching, [this] { onHongChuQu(); });

    on("onTuJian", Gate::None, [] { QXActivityCollectionTuJian::ShowDialog(); });
    on("onFightBoss", Gate::None, go(kSkipBadMan));
    on("onContest", Gate::None, [] { PushScene(QXContestUI::scene()); });
    on("onRightSliderOpen", Gate::None, [this] { _SetRightLayerState(true, true); });
    on("onSetting", Gate::None, [] { QXSystemSettingDialog::ShowDialog(false); });
    on("onRightSliderClose", Gate::None, [this] { _SetRightLayerState(false, true); });
    on("onChat", Gate::None, [] { QXChatUI::showDialog(QXGame::EMsgType::World); });
    on("onGameStrategy", Gate::None, [] {});
}

// The demands add up: Switching refuses while m_switching is set, Guide also wants m_bGuidChecked,
// FullPackage also wants room. The >= tests depend on Gate's values rising in that order from
// None. The package comes last, so its hint is not given for a tap that is refused anyway.
bool QXMainUILayer::passes(Gate gate) {
    if (gate >= Gate::Switching && m_switching) return false;
    if (gate >= Gate::Guide && !m_bGuidChecked) return false;
    return gate != Gate::FullPackage || !hintAtFullPackage();
}

void QXMainUILayer::onFirstRecharge() {
    QXGuidIndex::ShowGuid(false);
    QXShopUI::showShop(SalePropTypeEnum::Recharge);
    m_pRechargeButton->setVisible(false);
}

void QXMainUILayer::onFirstSign() {
    StopPulse(m_pFirstSign);
    if (HasFirstWeekRewards())
        OpenFirstWeekRewards();
    else
        OpenActivityCentre(QXGame::kSignInActivity);
}

void QXMainUILayer::onQianGuiZe() {
    const uint32_t visitor = Role::getInstance()->GetFortuneGirl();
    if (visitor != 0 && !hintAtFullPackage()) PushScene(engine::Scene::with(QXBirthChildUI::CreateInstance(visitor)));
}

// The role forgets the visitor at once, without waiting for the server's answer. The zero also
// makes a second tap return at the first line, so one visitor is dismissed with one request.
void QXMainUILayer::onHongChuQu() {
    if (Role::getInstance()->GetFortuneGirl() == 0) return;
    NetWorker::SendSingleRequestCMD(Cmd::DismissFortuneGirl);
    Role::getInstance()->SetFortuneGirl(0);
    showVisitor();
    switchSides();
}

void QXMainUILayer::_SetRightLayerState(bool open, bool animate) {
    constexpr engine::Point kOpen{480, 160}, kClosed{525, 160};
    constexpr float kSeconds = 0.5f;
    // A call for the state already held does nothing, even with animate false, so m_sliderOpen has
    // to start out in agreement with the layout. It changes before the slide ends: the open button
    // stays visible for that half second, and a second tap on it is ignored instead of starting
    // the slide again.
    if (std::exchange(m_sliderOpen, open) == open) return;

    const engine::Point place = open ? kOpen : kClosed;
    // Captures open by value, because the animated path runs this after the method has returned.
    const auto showHandle = [this, open] {
        m_pRightOpenButton->setVisible(!open);
        m_pRightCloseButton->setVisible(open);
    };
    // Stopping drops the old slide together with its pending showHandle, so a reversal halfway
    // does not end with the wrong button showing.
    m_pRightSlider->stopActions();
    if (animate) {
        m_pRightSlider->run(act::sequence({act::moveTo(kSeconds, place), act::call(showHandle)}));
    } else {
        m_pRightSlider->setPosition(place);
        showHandle();
    }
}
