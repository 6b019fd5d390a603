// How the gift board builds its scene, a part in each of five frames, once the server has told where the board stands.

#include "CampaignTables.h"
#include "GameLogicInfo.h"
#include "GiftGameStage.h"
#include "MissionState.h"
#include "OwnRole.h"
#include "QXGiftCostType.h"
#include "QXGiftShowModel.h"
#include "QXMicroCardUI.h"
#include "QXOneValuePannel.h"
#include "QXTileScene.h"
#include "QXTowValuePannel.h"
#include "Toolkit.h"
#include "engine/Label.h"

namespace QXGame {

using engine::Point;

namespace {

// The board's id serves twice: loadBackdrop() loads the tile scene by it, and loadCounters() looks
// up the same record for the height of the ground.
constexpr uint32_t kBoardScene = 1001;
constexpr int kTextLuckyCounter = 70;
// Counted from 0, so this is the fourth of the seven counters, the middle one.
constexpr size_t kLuckyCounter = 3;
constexpr float kPointsPerQuarter = 0.25f;
// With steps of 80 points the figure stands at 200, the middle of the first counter's step (160 to
// 240) as long as the board has not scrolled.
constexpr float kStepsBehindFigure = 2.5f;
constexpr float kFirstCounterSteps = 2;
constexpr float kEndSigns[] = {1.5f, 9.5f};
constexpr Point kAutoButtonAt{5, 5};
/// At the foot, between the auto button and the way to pay: at the top it would run under the money panels.
constexpr Point kHintAt{200, 5};
constexpr float kGap = 2;
constexpr float kWantedScale = 1;
constexpr float kMarkerScale = 0.7f;
constexpr int kMarkerZ = -3, kBackdropZ = -1, kDieZ = 1;
constexpr int kCounterZ = 2;
constexpr float kLuckySignScale = 0.6f, kAutoFlagScale = 1.25f;
constexpr Point kLuckySignAt{0.5f, 0.65f};
constexpr Point kFeet{0.5f, 0}, kCentre{0.5f, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0},
    kBottomRight{1, 0};
constexpr engine::Color kHintColour{255, 0, 255};
constexpr float kHintFontSize = 12;
constexpr float kOpeningPause = 1.5f, kCrossFadeSeconds = 0.5f;

// The position is where the anchor goes, so a node is docked by naming a corner twice: kTopRight
// with Corner(kTopRight).
void Place(engine::Node& node, Point anchor, Point at) {
    node.setAnchor(anchor);
    node.setPlacedByCorner(false);
    node.setPosition(at);
}

Point Corner(Point corner) {
    return engine::director().designSize().at(corner);
}

}  // namespace

// Runs one step a call, picked by m_loadStep, which counts from 1 while the table counts from 0.
// True asks for another call; false means either that the last step is done (m_loadStep is 6) or
// that a step failed, which also sets the Leave state.
bool GiftGameStage::OnLoadRes() {
    static constexpr std::array<bool (GiftGameStage::*)(), kLoaded - 1> kSteps{
        &GiftGameStage::waitForBoard, &GiftGameStage::loadBackdrop, &GiftGameStage::loadCounters,
        &GiftGameStage::loadFigure, &GiftGameStage::loadControlsAndStart};
    if (m_loadStep < 1 || m_loadStep >= kLoaded) return false;
    if ((this->*kSteps[m_loadStep - 1])()) return true;
    // Since 100 is not below kLoaded, IsLoading() turns false, and further calls stop at the range
    // test above instead of repeating the failed step.
    m_loadStep = kFailed;
    m_state = EGiftStageState::Leave;
    return false;
}

/// The only step that may take more than a frame: it waits for the board.
bool GiftGameStage::waitForBoard() {
    // Returns without raising m_loadStep, so the next call comes back to this step. A word that is
    // neither pending nor done fails the load.
    if (m_board->word == kWordPending) return true;
    if (m_board->word != kWordDone) return false;
    OnLeave();  // what a former visit left
    m_board = &Logic().giftBoard();
    ++m_loadStep;
    return true;
}

// The scene is built out of sight and is shown only when loadControlsAndStart() hands it to the
// director. Until then m_scene holds it, while m_tileScene is a plain pointer to its child.
bool GiftGameStage::loadBackdrop() {
    m_scene = engine::make<engine::Scene>();
    m_tileScene = m_scene->add(QXTileScene::create(), kBackdropZ);
    m_tileScene->LoadSceneByID(kBoardScene);
    ++m_loadStep;
    return true;
}

bool GiftGameStage::loadCounters() {
    const TileSceneRecord* backdrop = QXTileSceneTable::getInstance()->getData(kBoardScene);
    // The loop below reads counterCards at 0 to 6, so a list of another length has to fail the
    // load before anything is indexed.
    if (!ENGINE_CHECK(backdrop && m_board->counterCards.size() == kCounters)) return false;
    m_spacing = 80;
    m_ground = backdrop->ground * kPointsPerQuarter;
    for (int counter = 0; counter < kCounters; ++counter) {
        const auto model = QXGiftShowModel::CreateModel(m_board->counterCards[counter]);
        if (!ENGINE_CHECK(model)) return false;
        // Each counter fills its step, so that the player stands before the one that his square is on.
        Place(*model, kBottomLeft, {(counter + kFirstCounterSteps) * m_spacing, 0});
        // Pushed in counter order, so a counter's number is also its place in m_models, provided
        // that the list was empty at the start.
        m_models.push_back(model.get());
        _upDataGiftModel(counter, m_board->counterCards[counter], false);
        if (counter == static_cast<int>(kLuckyCounter)) {
            engine::Sprite* sign = model->add(engine::make<engine::Sprite>("acXinYunZhuanGui.png"));
            sign->setScale(kLuckySignScale);
            Place(*sign, kCentre, model->size().at(kLuckySignAt));
        }
        m_tileScene->AddObjectToLayer(model, ESceneLayerType::Near);
        model->setZOrder(kCounterZ);
    }
    // With steps of 80 points the counters reach from 160 to 720, and the signs stand at 120 and
    // 760, half a step outside the row at each end.
    for (const float steps : kEndSigns) {
        const auto sign = engine::make<engine::Sprite>("Gift.plist:bgJinZhiTongXing.png");
        Place(*sign, kFeet, {m_spacing * steps, m_ground});
        m_tileScene->AddObjectToLayer(sign, ESceneLayerType::Near);
    }

    // The left edge of the next card. Cards 30 points wide would start at 0, 32 and 64; one that
    // cannot be made is skipped before x grows and leaves no hole, whereas a failed counter above
    // ends the load.
    float x = 0;
    for (const uint32_t gift : m_board->wantedGifts) {
        const auto card = QXMicroCardUI::CreateCard(gift);
        if (!ENGINE_CHECK(card)) continue;
        card->setScale(kWantedScale);
        Place(*card, kTopLeft, Corner(kTopLeft) + Point{x, 0});
        x += card->size().width * kWantedScale + kGap;
        m_wantedStrip.push_back(m_scene->add(card));
    }
    _updateMicroCardState(0);
    ++m_loadStep;
    return true;
}

// Relies on loadCounters() for m_spacing and m_ground. The die is made ready here too, but joins
// the scene only in the next step.
bool GiftGameStage::loadFigure() {
    const auto marker = engine::make<engine::Sprite>("SystemUI.plist:systemTiShi.png");
    marker->setScale(kMarkerScale);
    Place(*marker, kFeet, {});
    m_tileScene->AddObjectToLayer(marker, ESceneLayerType::Near);
    marker->setZOrder(kMarkerZ);
    m_tipMarker = marker.get();

    m_player = std::make_unique<Utility::QXActor>();
    if (!ENGINE_CHECK(m_player->InitWith(m_playerDesc))) return false;
    pose(Pose::Idle);
    // The player stands still on the front layer, in front of the counters, while the board scrolls under him.
    const Point standing{m_spacing * kStepsBehindFigure, m_ground};
    const auto shadow = engine::make<engine::Sprite>("Common.plist:cmYingZi.png");
    Place(*shadow, kCentre, standing);
    m_tileScene->AddObjectToLayer(shadow, ESceneLayerType::Front);
    const auto figure = engine::share(m_player->sprite());
    Place(*figure, kFeet, standing);
    m_tileScene->AddObjectToLayer(figure, ESceneLayerType::Front);
    SetPlayerToPos(m_board->currentSquare);

    m_die = std::make_unique<Utility::QXActor>();
    if (!ENGINE_CHECK(m_die->InitWith(m_dieDesc))) return false;
    m_die->PlayUvAnimation(0, true);
    Place(*m_die->sprite(), kCentre, kDieHome);
    ++m_loadStep;
    return true;
}

bool GiftGameStage::loadControlsAndStart() {
    const Role& role = Player();
    // At a price of 100, a role with 99 coins starts on energy and one with exactly 100 on coins.
    const CostTypeEnum cost = role.getCoin() < m_coinsPerThrow ? CostTypeEnum::Energy : CostTypeEnum::Coins;
    m_costPanel = m_scene->add(QXGiftCostType::CreatePannel(cost, int(m_energyPerThrow), int(m_coinsPerThrow)));
    if (!ENGINE_CHECK(m_costPanel)) return false;
    Place(*m_costPanel, kBottomRight, Corner(kBottomRight));
    // Added to the scene and not to the tile scene, so the die keeps its place on the screen when
    // the board scrolls.
    m_scene->add(engine::share(m_die->sprite()), kDieZ);

    // Invisible: the die itself is what invites the tap.
    const auto throwButton = engine::make<engine::Button>(
        engine::pictures().frame("Kelmora.plist:qxQianJin.png"),
        engine::whileAlive(this, [this](engine::Button* sender) { onRandomClick(sender); }));
    throwButton->setName("onRandomClick");
    throwButton->setOpacity(0);
    Place(*throwButton, kBottomRight, Corner(kBottomRight));
    m_throwButton = m_scene->add(throwButton);

    const auto flag = engine::make<engine::Sprite>("acAutoBuyGiftFlag.png");
    flag->setScale(kAutoFlagScale);
    flag->setVisible(false);
    Place(*flag, kCentre, kDieHome);
    m_autoFlag = m_scene->add(flag);

    const auto autoButton =
        engine::make<engine::Button>(engine::pictures().frame("cmZiDongGuaiJi.png"),
                                     engine::whileAlive(this, [this](engine::Button*) { onAutoRandomClick(); }));
    autoButton->setName("onAutoRandomClick");
    autoButton->setStateFrame(engine::Button::State::Pressed, engine::pictures().frame("blackimage.png"));
    Place(*autoButton, kBottomLeft, kAutoButtonAt);
    m_autoButton = m_scene->add(autoButton);

    const auto close = engine::make<engine::Button>(engine::pictures().frame("Common.plist:cmHongCha.png"),
                                                    engine::whileAlive(this, [this](engine::Button*) { onClose(); }));
    close->setName("onClose");
    close->setShade(engine::Button::State::Pressed, kPressedTint);
    Place(*close, kTopRight, Corner(kTopRight));
    m_scene->add(close);

    const auto hint = engine::make<engine::Label>(Text(kTextLuckyCounter), kHintFontSize);
    hint->setColor(kHintColour);
    hint->setOutline(1, engine::kBlack);
    Place(*hint, kFeet, kHintAt);
    m_scene->add(hint);

    m_moneyPanel = m_scene->add(QXTowValuePannel::CreatePannel(int(role.getDiamond()), int(role.getCoin())));
    m_moneyPanel->FollowRoleDiamonds();
    Place(*m_moneyPanel, kTopRight, Corner(kTopRight) - Point{close->size().width + kGap, kGap});
    m_energyPanel = m_scene->add(QXOneValuePannel::CreatePannel(EOneValuePannelType::Energy, int(role.getEnergy())));
    m_energyPanel->FollowRole();
    // Measured from the money panel's position and height, so that panel has to be placed first.
    Place(*m_energyPanel, kTopRight, m_moneyPanel->position() - Point{0, m_moneyPanel->size().height + kGap});

    // Must be read before replaceScene() puts the board in its place; the reference keeps the
    // former scene alive meanwhile.
    m_returnScene = engine::share(engine::director().runningScene());
    m_state = EGiftStageState::Pause;
    // The pause is longer than the cross-fade started below, 1.5 seconds against 0.5.
    m_phaseLength = kOpeningPause;
    _saySaleWord(EGirlSaleWordType::Welcome);
    engine::director().replaceScene(m_scene, engine::Transition::crossFade(kCrossFadeSeconds));
    ++m_loadStep;
    return true;
}

}  // namespace QXGame
