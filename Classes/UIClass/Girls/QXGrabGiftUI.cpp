/*
 * Runs the screen on which the player fights the holders of a wanted gift. The first entry builds
 * the room, settles the current gift and selects its card, and that selection shows the holders
 * already known or asks for new ones. A tap or the auto dialog starts a fight through
 * _requestFightWithIndex; OnWaitingEnd takes the answer and either plays the fight scene or
 * settles at once, and _showFightReward records the outcome. m_selectedGift, m_fightIndex and
 * m_bBackFromFight carry a fight across the change of scene, so they have to stay as they are
 * between the request and its reward.
 */
#include "QXGrabGiftUI.h"

#include <algorithm>

#include "CampaignTables.h"
#include "CardTables.h"
#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "GrabGiftPlayerData.h"
#include "NetRivals.h"
#include "OpponentRow.h"
#include "OwnRole.h"
#include "PlayerFightRequest.h"
#include "PlayerInfoManager.h"
#include "QXChatTipper.h"
#include "QXCheerDialog.h"
#include "QXDialogManager.h"
#include "QXFightScene.h"
#include "QXMainModelUI.h"
#include "QXMicroCardUI.h"
#include "QXOneValuePannel.h"
#include "QXPropUseDialog.h"
#include "QXTileScene.h"
#include "QXUserAnalytics.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGrabGiftUI, "QXGrabGiftUI.ccbi");

using QXGame::Logic;

namespace {

constexpr const char* kPage = "QXGrabGiftUI";
// Handed to the waiting dialog with a request and given back to OnWaitingEnd, which tells the two
// answers apart by them.
enum WaitId { kWaitOpponents = 422, kWaitFight = 423 };
constexpr int kTagExtraGift = 603;

constexpr int kText2NoEnergy = 53;
constexpr int kText2ExtraGift = 462;
constexpr const char* kAlreadyFought = "已挑战过";
constexpr float kToastSeconds = 2;

constexpr uint32_t kPlazaScene = 1002;
constexpr float kGroundShare = 0.25f;
constexpr float kGroundLift = 10;
// The width is cut into 4.5 places for four holders, which leaves half a place free at the right.
constexpr float kPlaceShare = 4.5f;
// The fourth holder's longest name stays clear of the wanted gift at the right.
constexpr float kFirstPlace = 0.5f;
constexpr float kMarkAbove = 80;
constexpr float kMarkTurn = 30;
constexpr const char* kWinMark = "GrabGift.plist:gfQiangDuoChengGong.png";
constexpr float kTintSeconds = 0.25f;
constexpr engine::Color kBeatenGrey{128, 128, 128};
// The vertical distance between press and release up to which a touch still counts as a tap.
constexpr float kTapTravel = 100;
constexpr float kStripGap = 2;
/// Below the top bar at the right, clear of the holders' names; further cards go leftwards.
constexpr engine::Point kStripCorner{478, 283};
constexpr float kStripScale = 1;

QXGame::GrabGiftPlayerData& grab() {
    return Logic().grabGift();
}

// Null when the grab state has no set for the gift, so callers test it before use.
QXGame::SGiftPlayerInfo* opponentsOf(uint32_t gift) {
    return grab().GetOpponentInfoForGift(gift);
}

}  // namespace

engine::Ref<engine::Scene> QXGrabGiftUI::scene() {
    return LoadScene<QXGrabGiftUI>();
}

void QXGrabGiftUI::bind(engine::Binder& layout) {
    layout.member("m_pSceneLayer", m_pSceneLayer);
    layout.member("m_pEnergyPannel", m_pEnergyPannel);
    layout.member("m_pChatTipper", m_pChatTipper);
    layout.member("m_costEnergyNumText", m_costEnergyNumText);
    layout.handler("onClose", &QXGrabGiftUI::onClose);
    // The bool that onReflash returns is for the auto dialog; the button has no use for it.
    layout.handler("onReflash", [this](engine::Button*) { onReflash(); });
    layout.handler("onAutoFight", &QXGrabGiftUI::onAutoFight);
}

void QXGrabGiftUI::onLoaded() {
    m_pChatTipper->SetTipType(QXGame::EMsgType::World);
    enableTouch(0, true);
}

// Runs again on the return from a fight scene. The room is built only once, so the selection and
// the figures outlast the fight. Until the deferred reward has run, m_bBackFromFight stays set and
// no other fight can be requested.
void QXGrabGiftUI::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    if (!m_pTileScene) build();
    if (m_bBackFromFight) NextFrame(m_pSceneLayer, [this] { _showFightReward(); });
}

void QXGrabGiftUI::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
}

// The figures and marks have to exist before _resetMicroCards: it selects a card, and that may
// call _updateOpponentModel at once, which uses every place of both arrays.
void QXGrabGiftUI::build() {
    auto tiles = QXTileScene::create();
    tiles->LoadSceneByID(kPlazaScene);
    m_pTileScene = m_pSceneLayer->add(tiles);
    m_pEnergyPannel->SetType(EOneValuePannelType::Energy);
    m_pEnergyPannel->FollowRole();

    const float width = engine::director().designSize().width;
    const TileSceneRecord* plaza = QXTileSceneTable::getInstance()->getData(kPlazaScene);
    // A plaza ground of 200 gives 200 * 0.25 + 10 = 60; without a scene record only the lift of 10
    // remains.
    const float ground = (plaza ? plaza->ground * kGroundShare : 0) + kGroundLift;
    for (int i = 0; i < kPlaces; ++i) {
        // With a width of 450 a place is 100 wide, and the figures stand at 50, 150, 250 and 350.
        const float x = width / kPlaceShare * kFirstPlace + i * width / kPlaceShare;
        auto model = StandingFigure({x, ground});
        // A plain pointer: the tile scene that the figure is added to keeps it alive.
        m_models[i] = model.get();
        m_pTileScene->AddObjectToLayer(model, ESceneLayerType::Near);

        auto mark = engine::make<engine::Sprite>(Utility::CreateSpriteFrameFromName(kWinMark));
        mark->setPosition({x, ground + kMarkAbove});
        mark->setRotation(kMarkTurn);
        mark->setVisible(false);
        m_winMarks[i] = mark.get();
        m_pTileScene->AddObjectToLayer(mark, ESceneLayerType::Near);
    }

    chooseGift();
    const CardRecord* gift = QXCardTable::getInstance()->getData(grab().currentGift);
    // The cost goes by the gift's stars. A gift without a card record is priced as one star, and a
    // star count without a row costs 1.
    const GiftGrabRecord* row = QXGrabGiftTable::getInstance()->getData(gift ? gift->star : 1);
    m_energyCost = row ? row->energyCost : 1;
    m_costEnergyNumText->setText(std::to_string(m_energyCost));
    _resetMicroCards();
}

// ---- The wanted gift ----

/// The met-girls screen names only the girl: unless one of her gifts is current, the first that she still lacks is.
void QXGrabGiftUI::chooseGift() {
    QXGame::GrabGiftPlayerData& state = grab();
    const auto& wanted = state.wantedGifts;
    // A current gift that is still wanted is kept, even if she has enough of it. The test for an
    // empty list also makes sure that front() below has an element.
    if (wanted.empty() || std::ranges::count_if(wanted, [&](const card_num_info& gift) {
                              return gift.template_id == state.currentGift;
                          }) != 0)
        return;
    // If she wants two of A and one of B, and the player owns two A and no B, B becomes current.
    // When nothing is lacking, the first wanted gift is taken.
    const auto lacking = std::ranges::find_if(
        wanted, [](const card_num_info& want) { return Player().getLeftSCardNum(want.template_id) < want.count; });
    state.SetCurrentGift((lacking != wanted.end() ? *lacking : wanted.front()).template_id);
}

// Both selection fields are cleared with the cards. Otherwise the next OnCardClicked would call
// SetSelected on a card that has been removed.
void QXGrabGiftUI::_resetMicroCards() {
    for (QXMicroCardUI* card : m_strip) card->removeFromParent();
    m_strip.clear();
    m_pSelectedCard = nullptr;
    m_selectedGift = 0;

    float x = kStripCorner.x;
    const auto& wanted = grab().wantedGifts;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i].template_id != grab().currentGift) continue;
        auto card = QXMicroCardUI::CreateCard(wanted[i].template_id);
        // The tag is the place in wantedGifts, not in the strip: if the current gift is third in
        // the list, its card has tag 2 though it is the first one shown. The lookups and the
        // request to the server rely on this.
        card->setTag(static_cast<int>(i));
        card->SetDelegate(this);
        card->SetToSingleSelect();
        card->setAnchor({1, 1});
        card->setScale(kStripScale);
        card->setPosition({x, kStripCorner.y});
        // The anchor is the card's top right corner, so x is a right edge. After a card 50 wide at
        // 478 the next one would end at 478 - 50 - 2 = 426.
        x -= card->size().width * card->scaleX() + kStripGap;
        m_strip.push_back(add(card));
    }
    _updateMicroCardState(0);
}

// Gift 0 refreshes the counters of all cards and then selects one; another value refreshes that
// gift's counter alone and leaves the selection as it is.
void QXGrabGiftUI::_updateMicroCardState(uint32_t gift) {
    const auto& wanted = grab().wantedGifts;
    QXMicroCardUI* shortOne = nullptr;
    for (QXMicroCardUI* card : m_strip) {
        // The wanted list may have become shorter since the strip was built, and then the tag
        // would point past its end.
        if (card->tag() >= std::ssize(wanted)) continue;
        const card_num_info& want = wanted[card->tag()];
        if (gift != 0 && want.template_id != gift) continue;
        const auto owned = static_cast<int>(Player().getLeftSCardNum(want.template_id));
        card->SetShowCorner(true, static_cast<int>(want.count), owned);
        if (!shortOne && owned < static_cast<int>(want.count)) shortOne = card;
    }
    if (gift != 0 || m_strip.empty()) return;
    // Goes the same way as a tap, so that the holders are loaded too. The first card still short
    // of its count is preferred, then the first of the strip.
    OnCardClicked(shortOne ? shortOne : m_strip.front(), ECardUIType::Micro);
}

void QXGrabGiftUI::OnCardClicked(engine::Node* widget, ECardUIType kind) {
    auto* card = dynamic_cast<QXMicroCardUI*>(widget);
    // A tap on the card already selected ends here and so does not ask for holders again.
    if (kind != ECardUIType::Micro || !card || card == m_pSelectedCard) return;
    if (card->tag() < 0 || card->tag() >= std::ssize(grab().wantedGifts)) return;
    if (m_pSelectedCard) m_pSelectedCard->SetSelected(false);
    m_pSelectedCard = card;
    card->SetSelected(true);
    m_selectedGift = grab().wantedGifts[card->tag()].template_id;

    const QXGame::SGiftPlayerInfo* set = opponentsOf(m_selectedGift);
    // A known set is shown again as long as IsAllFight is false. A missing, empty or fully fought
    // set is requested afresh.
    if (set && !set->players.empty() && !set->IsAllFight())
        _updateOpponentModel();
    else
        ENGINE_CHECK(requestOpponents(false));
}

int QXGrabGiftUI::selectedTag() const {
    return m_pSelectedCard ? m_pSelectedCard->tag() : -1;
}

// The waiting dialog opens only once the request has gone out; after a false return no answer will
// come to close it.
bool QXGrabGiftUI::requestOpponents(bool refresh) {
    if (!m_pSelectedCard || !grab().RequestOpponentForGift(selectedTag(), refresh)) return false;
    QXWaitingDialog::ShowDialog(true, this, kWaitOpponents);
    return true;
}

bool QXGrabGiftUI::onReflash() {
    return requestOpponents(true);
}

// ---- The holders ----

void QXGrabGiftUI::_updateOpponentModel() {
    const QXGame::SGiftPlayerInfo* set = opponentsOf(m_selectedGift);
    // The strip holds cards of the current gift alone, so a difference here means that the current
    // gift was changed after the strip was built.
    if (!ENGINE_CHECK(set && grab().currentGift == m_selectedGift)) return;
    for (int i = 0; i < kPlaces; ++i) {
        // With two players in the set, places 2 and 3 get null and their figures are hidden.
        const QXGame::SPlayerInfo* player = i < std::ssize(set->players) ? set->players[i] : nullptr;
        m_models[i]->setVisible(player != nullptr);
        // Hidden before the null test: an empty place never reaches _showFightTag and would keep
        // the mark of its former holder.
        m_winMarks[i]->setVisible(false);
        if (!player) continue;
        m_models[i]->ShowMonstorName(player->brief.name.str().c_str(), true);
        uint32_t model = 0;
        std::string body, head;
        if (Role::getPlayerShowImage(player->brief.user_type, model, body, head)) m_models[i]->SetModel(model, body);
        _showFightTag(i, set->GetPlayerState(i));
    }
}

// Only a beaten holder is grey with a mark. One who was fought without a win goes back to white
// and may be challenged again.
void QXGrabGiftUI::_showFightTag(int index, int state) {
    const bool beaten = state == QXGame::kGiftPlayerBeaten;
    m_winMarks[index]->setVisible(beaten);
    m_models[index]->TurnToColor(beaten ? kBeatenGrey : engine::kWhite, kTintSeconds);
}

// ---- Touches ----

bool QXGrabGiftUI::onTouchBegan(const engine::Touch& touch) {
    const engine::Point local = toLocal(touch.location);
    // A touch outside the layer, or while it is not shown, is not claimed, so no figure is
    // pressed.
    if (!isShown() || local.x < 0 || local.y < 0 || local.x > size().width || local.y > size().height) return false;
    m_touchStart = local;
    m_iPressIndex = PressFigure(m_models, touch.location);
    return true;
}

void QXGrabGiftUI::onTouchEnded(const engine::Touch& touch) {
    // Copied first, so that the fight does not depend on what the release leaves in m_iPressIndex.
    const int pressed = m_iPressIndex;
    releasePressed();
    // Only the height counts: a finger that slides sideways still challenges the figure it pressed
    // first, while one that moves 101 up or down does not.
    if (std::abs(toLocal(touch.location).y - m_touchStart.y) > kTapTravel) return;
    if (pressed >= 0 && m_models[pressed]->isShown()) _requestFightWithIndex(pressed);
}

void QXGrabGiftUI::onTouchCancelled(const engine::Touch&) {
    releasePressed();
}

void QXGrabGiftUI::releasePressed() {
    ReleaseFigure(m_models, m_iPressIndex);
}

// ---- Fighting ----

bool QXGrabGiftUI::_requestFightWithIndex(int index) {
    QXGame::SGiftPlayerInfo* set = opponentsOf(m_selectedGift);
    // While the last fight waits for its reward a new one is refused, since it would overwrite
    // m_fightIndex and the outcome would be recorded for the wrong holder.
    if (index < 0 || index >= kPlaces || !set || index >= std::ssize(set->players) || m_bBackFromFight) return false;
    m_fightIndex = index;
    const QXGame::SPlayerInfo* player = set->players[index];
    if (!player) return false;
    if (set->GetPlayerState(index) == QXGame::kGiftPlayerBeaten) {
        m_models[index]->TurnToColor(kBeatenGrey, kTintSeconds);
        QXErrorPopUI::showErrorPop(kAlreadyFought, kToastSeconds);
        return false;
    }
    // Tested before anything is sent: with a cost of 2 and 1 energy left the player gets the
    // message and the energy dialog, which reports back to onSaleDailogEnd. The false return tells
    // the auto dialog that no answer is coming.
    if (Player().getEnergy() < m_energyCost) {
        QXErrorPopUI::showErrorPop(Text2(kText2NoEnergy), kToastSeconds);
        QXPropUseDialog::ShowDialog(EUseOrBuyType::Energy, this, true);
        return false;
    }
    return AwaitReply(NetRivals::RequestFightOpponent(player->brief, player_fight_req::kGrabGiftFight, m_selectedGift,
                                                      player_fight_req::kGrabGift),
                      this, kWaitFight);
}

// An open dialog is not enough: until the grab state's flag is set too, fights are played in the
// fight scene as usual.
bool QXGrabGiftUI::isOnAutoFight() const {
    return m_pAutoDialog && grab().autoFight;
}

void QXGrabGiftUI::OnWaitingEnd(int waitId) {
    const int result = QXWaitingDialog::Result();
    QXAutoFightDialog* autoDialog = isOnAutoFight() ? m_pAutoDialog.get() : nullptr;
    if (result != ResultCode::Success) {
        // What the panels showed before the answer was a guess.
        m_pEnergyPannel->SetValue(static_cast<int>(Player().getEnergy()));
        // A failed request for holders comes here as well, and the dialog hears of it as a fight
        // not won, with the code as the reason.
        if (autoDialog) autoDialog->onFightEnd(false, result);
        if (result == ResultCode::NotEnoughEnergy) QXPropUseDialog::ShowDialog(EUseOrBuyType::Energy, this, true);
        return;
    }
    switch (waitId) {
        case kWaitOpponents:
            _updateOpponentModel();
            if (autoDialog) autoDialog->onRefreshEnd();
            break;
        case kWaitFight:
            m_pEnergyPannel->ShowValueSub(static_cast<int>(Player().getEnergy()));
            if (Logic().playerFight().word != QXGame::kWordDone) {
                // An answer that could not be read: there is no fight to play.
                if (autoDialog) autoDialog->onFightEnd(false, ResultCode::WrongPvpResult);
            } else if (autoDialog) {
                // No scene is played here, so there is no onEnter to wait for and the outcome is
                // settled at once.
                m_bBackFromFight = true;
                _showFightReward();
            } else {
                // Set before the scene changes, because onEnter reads it on the way back to show
                // the reward.
                m_bBackFromFight = true;
                QXFightScene::ShowFight(true);
            }
            break;
        default: ENGINE_CHECK(false);
    }
}

void QXGrabGiftUI::_showFightReward() {
    // Cleared ahead of the early return below; if it stayed set, _requestFightWithIndex would
    // refuse every later fight.
    m_bBackFromFight = false;
    QXGame::SGiftPlayerInfo* set = opponentsOf(m_selectedGift);
    if (Logic().playerFight().word != QXGame::kWordDone || !set) return;
    const bool won = Logic().fight().won;
    const bool autoFight = isOnAutoFight();
    // The answer's handler has filed the gift.
    if (won && !autoFight) QXDialogManager::GetSingletion().ShowCardReward(m_selectedGift, this);
    // Recorded before the mark is drawn and IsAllFight is asked, as both read this state.
    set->SetPlayerState(m_fightIndex, won ? QXGame::kGiftPlayerBeaten : QXGame::kGiftPlayerFought);
    if (autoFight) m_pAutoDialog->onFightEnd(won, ResultCode::Success);
    if (m_fightIndex >= 0 && m_fightIndex < kPlaces) _showFightTag(m_fightIndex, set->GetPlayerState(m_fightIndex));
    _updateMicroCardState(m_selectedGift);
    // During an auto fight the dialog asks for new holders itself, through onReflash.
    if (set->IsAllFight() && !autoFight) requestOpponents(false);
}

// Ends the chain of rewards. With an extra card waiting, the dialog comes first, its answer clears
// the card and shows it as a reward, and the end of that reward leads back here, where 0 now
// brings the cheer.
void QXGrabGiftUI::onRewardShowFinished() {
    uint32_t& extra = grab().extraRewardCard;
    if (extra == 0) {
        _updateMicroCardState(m_selectedGift);
        QXCheerDialog::ShowCheer(ECheerDialogType::CloserToGirl);
        return;
    }
    QXYesNoDialog* dialog = QXYesNoDialog::ShowDialog(this, kTagExtraGift, Text2(kText2ExtraGift));
    if (dialog) dialog->SetTipGirlByID(grab().mainCard);
}

void QXGrabGiftUI::onYesNoChoose(bool, int tag) {
    if (tag != kTagExtraGift) return;
    // Taken and cleared in one step, so that the card is shown only once. Either answer to the
    // dialog leads to it.
    const uint32_t extra = std::exchange(grab().extraRewardCard, 0);
    if (extra != 0) QXDialogManager::GetSingletion().ShowCardReward(extra, this);
}

// ---- The rest ----

void QXGrabGiftUI::onSaleDailogEnd(int result) {
    if (result != kSaleDone) return;
    m_pEnergyPannel->SetValue(static_cast<int>(Player().getEnergy()));
    // The dialog itself is tested, not isOnAutoFight, so that one whose run has stopped also hears
    // of the new energy.
    if (m_pAutoDialog) m_pAutoDialog->onEnergyChange();
}

void QXGrabGiftUI::onAutoFight() {
    // The weak pointer is empty once the dialog is gone, so a second tap cannot open another
    // beside it.
    if (MayFightAutomatically() && !m_pAutoDialog) m_pAutoDialog = QXAutoFightDialog::ShowDialog(this);
}

void QXGrabGiftUI::onClose() {
    engine::director().popScene();
}
