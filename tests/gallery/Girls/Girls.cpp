// Meeting girls, and the nursery.

#include "ActivityData.h"
#include "Gallery.h"
#include "GameLogicInfo.h"
#include "GiftGameStage.h"
#include "MeetGirlData.h"
#include "MissionState.h"
#include "QXAutoBuyGiftChooseDialog.h"
#include "QXBirthChildUI.h"
#include "QXConnectGirlUI.h"
#include "QXExchangeGirlUI.h"
#include "QXGiftCostType.h"
#include "QXGiftShowModel.h"
#include "QXGiftUI.h"
#include "QXGirlHeart.h"
#include "QXMainUILayer.h"
#include "QXMeetGirlOptUI.h"
#include "QXPacifyGirlUI.h"
#include "QXTileScene.h"
#include "ShopRecords.h"

namespace {

constexpr uint32_t kProtection = 144201;
constexpr uint32_t kEugenics = 144301;

// Slots follow the order of the templates. The size is read before push_back adds the girl, so the
// first gets slot 0 and the second slot 1. The template id doubles as the girl id, so a template
// listed twice would give two girls one id.
pgirl_list offerOf(std::initializer_list<uint32_t> templates, uint32_t freeRefreshes) {
    pgirl_list offer{.balance = freeRefreshes};
    for (const uint32_t id : templates)
        offer.girls.push_back({.girl_id = id, .template_id = id, .slot = static_cast<uint8_t>(offer.girls.size())});
    return offer;
}

}  // namespace

GALLERY(Girls, Meeting) {
    role.SetVIPLevel(0);    // a VIP has no cooldown
    role.setCoin(320'000);  // enough for the dearest of the second offer
    QXConnectGirlUI::ShowScene();
    wait(0.1);
    // The same screen takes both offers and the meeting, so the pointer must stay good until the
    // last picture.
    auto* screen = find<QXConnectGirlUI>();
    screen->run(offerOf({11001, 11103, 11304, 11502}, 10));
    wait(4.5);
    shoot("offer");

    // One free refresh fewer than the first offer, as if it had just been spent. The last girl,
    // 11504, is the one met below, so she has to be in this list.
    screen->run(offerOf({5002, 11004, 11402, 11504}, 9));
    wait(2);
    shoot("cooldown");

    // The answer is passed in directly, without a request. Its 80'000 coins stay below the 320'000
    // given at the start.
    screen->runMeetGirlCB({.girl_id = 11504, .card_id = 9001, .coins = 80'000, .b_max = 3});
    wait(1.8);
    shoot("met");
}

GALLERY(Girls, Birth) {
    QXBirthChildUI::ShowScene();
    wait(0.1);
    auto* screen = find<QXBirthChildUI>();
    // Both cards are taken from the inventory by id and chosen one after the other, which the
    // picture of the ready screen needs.
    screen->onCardSelect(role.inventory().getSCard(kProtection));
    screen->onCardSelect(role.inventory().getSCard(kEugenics));
    wait(1);
    shoot("ready");

    // The result goes straight to the screen, so the newborn appears without a real attempt.
    screen->run({.strength = 12, .child = {.template_id = 1402}, .card_id = 9001});
    wait(3);
    shoot("born");
}

GALLERY(Girls, LuckyGirlGone) {
    engine::director().pushScene(engine::Scene::with(QXBirthChildUI::CreateInstance(11203)));
    wait(0.1);
    // Drives the screen by its error path instead of a result; the long wait comes before the only
    // picture.
    find<QXBirthChildUI>()->printError(ResultCode::BirthFailed);
    wait(4.5);
    shoot();
}

namespace {

/// Two girls met: one still waiting for her gifts, one being adopted; three slots open.
void meetTwoGirls(Role& role) {
    // The ids 7001 and 7002 are what MetGirls opens its two scenes by, so they must change
    // together with it.
    std::vector<mgirl_info> girls(2);
    girls[0] = {.girl_id = 7001, .template_id = 11003, .state = mgirl_info::kStaying, .stay_seconds = 3000};
    girls[1] = {.girl_id = 7002,
                .template_id = 11204,
                .state = mgirl_info::kBeingAdopted,
                .stay_seconds = 2400,
                .adoption_seconds = 1500};
    QXGame::Logic().metGirls().loadMeetGirls(girls);
    role.record().met_girl_slots = 3;
}

}  // namespace

GALLERY(Girls, MetGirls) {
    meetTwoGirls(role);
    QXGiftUI::ShowScene(7001);
    wait(1.5);
    shoot("waiting");

    // The first girl's scene reference is cleared and the scene popped before the second is shown,
    // and the short wait lets frames pass between the two.
    QXGiftUI::CleanSceneRef();
    engine::director().popScene();
    wait(0.2);
    QXGiftUI::ShowScene(7002);
    wait(1.5);
    shoot("adopting");

    QXMeetGirlOptUI::showOptDialog(11204, nullptr, EGirlWordType::AskPrice, 50);
    wait(1.2);
    shoot("adopt-now");
}

GALLERY(Girls, Pacify) {
    meetTwoGirls(role);
    PushScene(QXPacifyGirlUI::scene(0));
    wait(1);
    shoot();
}

GALLERY(Girls, MetGirlsAtHome) {
    meetTwoGirls(role);
    QXGame::Logic().activity().notices.hasNewNotice = false;  // else the activity centre opens over the home
    QXGame::Logic().guide.finishedFlags = ~0u;                // and the tutorial's hand points at it
    engine::director().pushScene(QXMainUILayer::scene());
    wait(1.5);
    shoot();
}

GALLERY(Girls, GiftBoardParts) {
    // The board is put together by hand on a scene of its own, without the gift stage, and that
    // scene then replaces the running one.
    const auto scene = engine::make<engine::Scene>();
    QXTileScene* board = scene->add(QXTileScene::create(), -1);
    board->LoadSceneByID(1001);
    const uint32_t gifts[] = {200101, 200202, 200303, 200401, 200502};
    for (size_t i = 0; i < std::size(gifts); ++i) {
        const auto model = QXGiftShowModel::CreateModel(gifts[i]);
        model->setPlacedByCorner(false);
        // Five models stand 80 apart, from x 80 to x 400, centred on a width of 480.
        model->setPosition({80.f + 80 * i, 0});
        // Only the third model, at x 240, is given its card, so the picture has that state beside
        // the plain ones.
        if (i == 2) model->SetGiftCard(gifts[i], false, true);
        board->AddObjectToLayer(model, ESceneLayerType::Near);
    }
    const auto cost = QXGiftCostType::CreatePannel(CostTypeEnum::Energy, 2, 100);
    // With the anchor at the right end, x 480 is where the panel stops, and its width runs to the
    // left.
    cost->setAnchor({1, 0});
    cost->setPlacedByCorner(false);
    cost->setPosition({480, 0});  // where the board puts it
    scene->add(cost);
    engine::director().replaceScene(scene);
    wait(1.5);
    shoot("counters");

    QXAutoBuyGiftChooseDialog::ShowDialog();
    wait(1.2);
    shoot("auto");
}

GALLERY(Girls, GirlExchange) {
    role.setExchangePoint(ExchangePointTypeEnum::GirlPoints, 123456);
    QXExchangeGirlUI::show(nullptr);
    wait(0.2);
    card_goods_list goods{.kind = kGirlGoods};
    for (const uint32_t girl : {11004u, 11104u, 11204u, 13004u})
        goods.goods.push_back({.template_id = girl, .card_id = girl});
    find<QXExchangeGirlUI>()->run(goods);
    wait(1.2);
    shoot();
}

GALLERY(Girls, GlamourHeart) {
    // The glamour is set before each heart is loaded, and the first heart gets 0.2 seconds at 64
    // before the record turns to -40 for the second.
    role.record().glamour = 64;
    place(LoadLayout<QXGirlHeart>(), {200, 160})->setScale(2);
    wait(0.2);
    role.record().glamour = -40;
    place(LoadLayout<QXGirlHeart>(), {280, 160})->setScale(2);
    wait(0.2);
    shoot("glamour");

    QXGame::Logic().activity().news.flirted = 2;
    wait(1.5);
    shoot("news");
}

GALLERY(Girls, GiftBoard) {
    static QXGame::GiftGameStage stage;  // outlives the picture, as the stage machine's stages do
    stage.Initialize();
    QXGame::SGiftMissionRTState& board = QXGame::Logic().giftBoard();
    // The needs are set before the stage is entered, while the word, counter cards and squares are
    // written after it.
    board.SetNeedsByMainCard(11203);
    stage.OnEnter();
    board.word = QXGame::kWordDone;
    board.counterCards = {200101, 200201, 200302, 200403, 200501, 200602, 200102};
    board.currentSquare = 2;
    board.targetSquare = 5;
    // Loading goes in steps, one for each call. The limit of eight ends the loop even if the stage
    // still reports that it is loading.
    for (int step = 0; step < 8 && stage.IsLoading(); ++step) stage.OnLoadRes();
    // The stage is stepped by hand here: 60 steps of 1/30 second make two seconds, and each wait
    // is as long as the step just passed in.
    for (int frame = 0; frame < 60; ++frame) {
        stage.Update(0, 1 / 30.f);
        wait(1 / 30.f);
    }
    shoot();
    // The static stage lives on after the entry, so it is left and then uninitialised, in the
    // reverse order of its setup.
    stage.OnLeave();
    stage.UnInitialize();
}
