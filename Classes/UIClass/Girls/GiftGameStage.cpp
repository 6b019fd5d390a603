/*
 * Carries a throw on the gift board from tap to landing: Update steps from Waiting through Rolling
 * and Hopping to Event, and back to Waiting. The target square is in the board state before the
 * die flies, so the die merely shows the distance and the walk ends there. GiftEvent then handles
 * the landing and stores the next target. While autoChoice is above zero, Waiting throws by itself
 * until stopAuto clears it. OnLeave clears the pointers to the controls and the board, which is
 * why handlers that may still be called test them first.
 */
#include "GiftGameStage.h"

#include "CardTables.h"
#include "GameLogicInfo.h"
#include "MissionState.h"
#include "NetWorker.h"
#include "OurRandom.h"
#include "OwnRole.h"
#include "PlayerFigure.h"
#include "QXAutoBuyGiftChooseDialog.h"
#include "QXGiftCostType.h"
#include "QXGiftShowModel.h"
#include "QXMicroCardUI.h"
#include "QXOneValuePannel.h"
#include "QXPropUseDialog.h"
#include "QXSayDialog.h"
#include "QXThrowAction.h"
#include "QXTileScene.h"
#include "QXTowValuePannel.h"
#include "SEnterInfo.h"
#include "ShopTables.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

namespace QXGame {

using KXAppFrameWork::StageId;
using State = EGiftStageState;

namespace {

constexpr uint32_t kEnergySale = 11001, kCoinSale = 12001;
constexpr int kText2NoEnergy = 53, kText2NoCoins = 54;

constexpr float kBlinkInterval = 5;
constexpr float kStepsBehindFigure = 2.5f;
/// Beside the player's head and above the shop signs, which pass behind it at their own speed.
constexpr float kMarkerRight = 35, kMarkerHeight = 171;

constexpr float kWordSeconds = 1.5f, kWordFontSize = 14;
constexpr engine::Size kWordBubble{150, 60};
constexpr engine::Point kMarkerMouth{0.5f, 0.75f};

constexpr float kAutoTurnSeconds = 3600;
constexpr float kAutoTurnDegrees = 648000;

/// The die's flight, bounce and rest, in seconds.
constexpr float kFlightSeconds = 1, kBounceSeconds = 0.25f, kFaceSeconds = 0.5f;
// Over the one second of flight, the lift of 500 is used up by half of the fall of 1000, so the
// die lands at the height it left, 180 further left.
constexpr engine::Point kFlight{-180, 500}, kBounce{-80, 125}, kFall{0, -1000};

// These are positions in m_dieDesc.animations, so Initialize must add the roll first and then the
// faces in order; face 4 is animation 1 + 4 - 1 = 4.
enum DieAnimation { kRolling = 0, kFaceOne = 1 };

uint32_t priceOf(uint32_t saleId, uint32_t fallback) {
    // The price starts as the fallback and keeps that value when the table has no row for the
    // sale.
    uint32_t price = fallback;
    QXShopTable::getInstance()->getPrice(saleId, 1, price);
    return price;
}

}  // namespace

// ---- For the stage machine ----

void GiftGameStage::Initialize() {
    using Utility::kEndlessLoops;
    m_playerDesc = PlayerFigureDesc();

    // Frame 1 is face one, 2 to 6 the roll, 7 to 11 faces two to six.
    constexpr int kDieFrames = 11;
    const auto dieAnimation = [](std::vector<int> skipped, int loops) {
        return Utility::SUvAnimationXmlDesc{
            .picture = "bgSaiZi.png", .skipFrames = std::move(skipped), .frameCount = kDieFrames, .loops = loops};
    };
    m_dieDesc = {.size = {1, 1, 1}, .name = "qxrander", .sizeMode = Utility::SActorDesc::kPictureSize};
    // Each animation names the frames it leaves out. Without 1 and 7 to 11, frames 2 to 6 remain
    // and repeat until a face is played.
    m_dieDesc.animations.push_back(dieAnimation({1, 7, 8, 9, 10, 11}, kEndlessLoops));
    for (int face = 1; face <= 6; ++face) {
        std::vector<int> skipped;
        // Face 1 is the first frame and the others follow the roll: face 2 is frame 7, face 6 is
        // frame 11.
        const int shown = face == 1 ? 1 : face + 5;
        for (int frame = 1; frame <= kDieFrames; ++frame)
            if (frame != shown) skipped.push_back(frame);
        m_dieDesc.animations.push_back(dieAnimation(std::move(skipped), 1));
    }

    // One event serves all landings until UnInitialize; TrigerEvent sets it up afresh for each.
    m_event = std::make_unique<GiftEvent>();
    m_event->Init(this);
}

void GiftGameStage::UnInitialize() {
    if (m_event) m_event->UnInit();
    m_event = nullptr;
    m_returnScene = nullptr;
}

void GiftGameStage::OnEnter() {
    m_loadStep = 1;
    m_state = State::Waiting;
    m_models.clear();
    m_board = &Logic().giftBoard();
    // The old result has to be cleared before the request goes out, or it could pass for the
    // answer to this entry. Automatic play also never carries over from an earlier visit.
    m_board->word = kWordPending;
    m_board->autoChoice = 0;
    // A request that could not be sent fails the entry at once, with no spinner left behind.
    if (!AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::EnterGift))) m_board->word = kWordFailed;
    // The present value is its own fallback, so a missing row leaves the last known price in
    // force.
    m_energyPerThrow = priceOf(kEnergySale, m_energyPerThrow);
    m_coinsPerThrow = priceOf(kCoinSale, m_coinsPerThrow);
}

void GiftGameStage::OnLeave() {
    // The figure's sprite is taken off its parent while m_player still gives access to it.
    if (m_player && m_player->sprite()) m_player->sprite()->removeFromParent();
    m_player = nullptr;
    m_die = nullptr;
    if (m_throwButton) m_throwButton->stopActions();
    m_throwButton = nullptr;
    m_autoButton = nullptr;
    m_autoFlag = nullptr;
    m_scene = nullptr;
    m_state = State::Waiting;
    m_tileScene = nullptr;
    m_models.clear();
    m_wantedStrip.clear();
    m_energyPanel = nullptr;
    m_moneyPanel = nullptr;
    m_costPanel = nullptr;
    m_tipMarker = nullptr;
    m_board = nullptr;

    // The scene is taken out of the member before the early return below, so that it isn't kept
    // for a later visit in either case.
    const auto returnScene = std::exchange(m_returnScene, nullptr);
    if (!Logic().enter().inGame) return;  // the way back to the login screen owns the director
    if (returnScene) engine::director().replaceScene(returnScene, engine::Transition::crossFade(0.5f));
}

bool GiftGameStage::ComeBack() {
    PopDownTo(m_scene.get());
    return true;
}

StageId GiftGameStage::GetSwitchState() {
    return m_state == State::Leave ? StageId::Empty : StageId::Gift;
}

void GiftGameStage::Update(float total, float delta) {
    switch (m_state) {
        case State::Waiting:
            idle(delta);
            // The null sender marks a throw made by the stage. A real button during automatic play
            // means stop, so the two must stay distinguishable.
            if (m_board->autoChoice > 0) onRandomClick(nullptr);
            break;
        case State::Pause:
            // Here m_phaseLength itself is counted down, unlike in the die's phases, where
            // m_phaseTimer climbs up to it.
            if ((m_phaseLength -= delta) <= 0) _setWaitingState();
            break;
        case State::Rolling:
            if (_upRanderState(delta)) break;
            m_state = State::Hopping;
            // Passing the square the player already stands on changes no position; it sets up the
            // first hop's end points and starts m_hop at 0.
            _changeToNextPosParam(m_currentSquare);
            pose(Pose::Walk);
            break;
        case State::Hopping:
            // m_hop is the finished share of one hop and m_hopSpeed the hops per second, so at
            // speed 2 a hop takes half a second.
            m_hop += delta * m_hopSpeed;
            if (m_hop >= 1) {
                _changeToNextPosParam(m_nextSquare);
                // The test comes after each full hop, so the player passes the squares one by one
                // and stops exactly on the target.
                if (m_currentSquare == m_board->targetSquare) {
                    m_state = State::Event;
                    m_event->TrigerEvent(_getEventIndexByPos(m_currentSquare));
                }
            }
            // The camera glides between the two points: from 100 to 200 with m_hop at 0.25 it
            // looks at 200 * 0.25 + 100 * 0.75 = 125. After a finished hop m_hop is 0 and it looks
            // at the new square.
            lookAt(m_nextPoint.x * m_hop + m_currentPoint.x * (1 - m_hop));
            break;
        case State::Event:
            // An event that never started also reports its end, so the stage goes back to waiting
            // instead of hanging here.
            if (m_event->IsEventEnd())
                _setWaitingState();
            else
                m_event->Update(total, delta);
            break;
        case State::Leave: break;
    }
}

void GiftGameStage::idle(float delta) {
    constexpr int kMostHeadStart = 99;
    constexpr float kHeadStartUnit = 0.005f * kBlinkInterval;
    m_idleTimer += delta;
    if (m_idleTimer > kBlinkInterval) {
        // The timer restarts with a random head start of 0 to 99 * 0.025 = 2.475 seconds, so the
        // next blink follows after about 2.5 to 5 seconds and not in a steady beat.
        m_idleTimer = static_cast<float>(lrand48() % (kMostHeadStart + 1)) * kHeadStartUnit;
        pose(Pose::Blink);
    } else if (m_player->IsUVAnimationStop()) {
        pose(Pose::Idle);
    }
}

// ---- The controls ----

void GiftGameStage::onRandomClick(engine::Button* sender) {
    if (!m_costPanel) return;  // the board fading out after it was left
    if (sender && m_board->autoChoice > 0) return stopAuto();
    if (m_state != State::Waiting) return;
    // The kind of payment is fixed at the throw, so a later change on the panel does not affect
    // the test and the deduction made here.
    m_costType = m_costPanel->selected();
    Role& role = Player();
    if (m_costType == CostTypeEnum::Coins) {
        if (role.getCoin() < m_coinsPerThrow) {
            QXPropUseDialog::ShowDialog(EUseOrBuyType::Coins, this);
            QXErrorPopUI::showErrorPop(Text2(kText2NoCoins));
            return stopAuto();
        }
        // Only the display goes down; the player's record is not touched here. showBalances later
        // writes the recorded amounts over it.
        m_moneyPanel->ShowValueSub(ETowValueType::Coins, static_cast<int>(role.getCoin() - m_coinsPerThrow));
    } else {
        if (role.getEnergy() < m_energyPerThrow) {
            QXPropUseDialog::ShowDialog(EUseOrBuyType::Energy, this);
            QXErrorPopUI::showErrorPop(Text2(kText2NoEnergy));
            return stopAuto();
        }
        m_energyPanel->ShowValueSub(static_cast<int>(role.getEnergy() - m_energyPerThrow));
    }
    throwDie(kFlight, kFlightSeconds);
    m_diePhase = 1;
    m_state = State::Rolling;
}

void GiftGameStage::throwDie(engine::Point velocity, float seconds) {
    m_die->sprite()->run(QXThrowAction::create(seconds, velocity, kFall));
    // Timer and length are set together with the action, so that _upRanderState waits just as long
    // as the die flies.
    m_phaseTimer = 0;
    m_phaseLength = seconds;
}

void GiftGameStage::onAutoRandomClick() {
    if (!m_costPanel) return;
    // The same button switches automatic play off again, even in the middle of a throw; switching
    // it on has to wait until the player stands still.
    if (m_board->autoChoice != 0) return stopAuto();
    if (m_state != State::Waiting) return;
    QXAutoBuyGiftChooseDialog::ShowDialog();
    _setToAutoState(true);
}

void GiftGameStage::onClose() {
    if (!m_costPanel) return;
    // Leaving is possible only between throws. During one, this merely ends automatic play, so the
    // landing is still settled and a further tap can then leave.
    if (m_state == State::Waiting) {
        m_state = State::Leave;
        return;
    }
    stopAuto();
}

void GiftGameStage::stopAuto() {
    if (m_board) m_board->autoChoice = 0;
    _setToAutoState(false);
}

void GiftGameStage::onSaleDailogEnd(int result) {
    // The sale dialog can outlast the board, in which case the panels are gone.
    if (result == kSaleDone && m_moneyPanel) showBalances();
}

void GiftGameStage::showBalances() {
    const Role& role = Player();
    m_moneyPanel->SetValue(ETowValueType::Coins, static_cast<int>(role.getCoin()));
    m_moneyPanel->SetValue(ETowValueType::Diamonds, static_cast<int>(role.getDiamond()));
    m_energyPanel->SetValue(static_cast<int>(role.getEnergy()));
}

void GiftGameStage::showDiamondsAfter(uint32_t diamonds) {
    if (m_moneyPanel) m_moneyPanel->ShowValueSub(ETowValueType::Diamonds, static_cast<int>(diamonds));
}

void GiftGameStage::_setToAutoState(bool on) {
    if (!m_autoFlag) return;
    m_autoFlag->stopActions();
    m_autoFlag->setVisible(on);
    // 648000 degrees over 3600 seconds is a steady 180 degrees a second, for an hour without a
    // repeat.
    if (on) m_autoFlag->run(act::rotateBy(kAutoTurnSeconds, kAutoTurnDegrees));
    m_autoButton->setStateFrame(engine::Button::State::Normal,
                                Utility::CreateSpriteFrameFromName(on ? "cmTingZhiGuaJi.png" : "cmZiDongGuaiJi.png"));
    m_autoButton->setStateFrame(engine::Button::State::Pressed, Utility::CreateSpriteFrameFromName("blackimage.png"));
}

// ---- The die and the walk ----

bool GiftGameStage::_upRanderState(float delta) {
    // True means the die is still busy. The phases are flight (1), bounce (2) and resting face
    // (3); only the end of the last one returns false and lets the walk begin.
    if (m_phaseTimer <= m_phaseLength) {
        m_phaseTimer += delta;
        return true;
    }
    switch (m_diePhase) {
        case 1:
            throwDie(kBounce, kBounceSeconds);
            m_diePhase = 2;
            return true;
        case 2:
            // The face is chosen here, at the end of the bounce: a distance of 3 plays animation 1
            // + 3 - 1 = 3.
            m_die->PlayUvAnimation(kFaceOne + _getRanderNum() - 1, true);
            m_phaseTimer = 0;
            m_phaseLength = kFaceSeconds;
            m_diePhase = 3;
            return true;
        case 3:
            m_die->sprite()->setPosition(kDieHome);
            m_diePhase = 0;
            return false;
        default: return false;
    }
}

int GiftGameStage::_getRanderNum() const {
    // The remainder of a negative number is negative in C++, so kSquares is added before the
    // second one. From square kSquares - 2 to square 1 the difference is 3 - kSquares, and the
    // result is 3.
    const int distance = ((m_board->targetSquare - m_currentSquare) % kSquares + kSquares) % kSquares;
    ENGINE_CHECK(distance >= 1 && distance <= 6);
    // The clamp keeps the animation index valid even when the check above has failed.
    return std::clamp(distance, 1, 6);
}

void GiftGameStage::_changeToNextPosParam(int square) {
    const int old = std::exchange(m_currentSquare, square);
    m_nextSquare = (square + 1) % kSquares;
    const bool firstHalf = square < kSquares / 2;
    // The figure is turned only when it crosses from one half of the round to the other, since it
    // walks back along the same counters in the second half.
    if ((old < kSquares / 2) != firstHalf) m_player->sprite()->setRotationY(firstHalf ? 0 : kMirrored);
    m_currentPoint = {_getEventIndexByPos(m_currentSquare) * m_spacing, m_ground};
    m_nextPoint = {_getEventIndexByPos(m_nextSquare) * m_spacing, m_ground};
    m_hop = 0;
    m_tipMarker->stopActions();
    // The marker's glide lasts 1 / m_hopSpeed seconds, the length of one hop, so it keeps pace
    // with the walk. The old glide is stopped first, because two at once would both set its
    // position.
    m_tipMarker->run(
        act::moveTo(1 / m_hopSpeed, {m_spacing * kStepsBehindFigure + m_currentPoint.x + kMarkerRight, kMarkerHeight}));
}

void GiftGameStage::_setWaitingState() {
    // The board pointer is null after OnLeave, and the figure and die used below are gone with it.
    if (!m_board) return;
    m_state = State::Waiting;
    pose(Pose::Idle);
    m_die->PlayUvAnimation(kRolling, true);
    m_die->sprite()->setPosition(kDieHome);
    // The flag is redrawn from autoChoice, so it agrees with the real setting at the start of each
    // wait.
    _setToAutoState(m_board->autoChoice > 0);
}

void GiftGameStage::pose(Pose pose) {
    m_player->PlayUvAnimation(int(pose), true);
}

void GiftGameStage::lookAt(float x) {
    m_tileScene->MoveCameraTo({x, 0});
}

// ---- For the square's event ----

void GiftGameStage::SetPlayerToPos(int square) {
    m_currentSquare = square;
    // The facing is set outright and not on a crossing, because this jump can start from either
    // half.
    m_player->sprite()->setRotationY(square < kSquares / 2 ? 0 : kMirrored);
    lookAt(_getEventIndexByPos(square) * m_spacing);
    // A glide left over from the walk would otherwise pull the marker away from the place set
    // next.
    m_tipMarker->stopActions();
    m_tipMarker->setPosition(
        {(_getEventIndexByPos(square) + kStepsBehindFigure) * m_spacing + kMarkerRight, kMarkerHeight});
}

int GiftGameStage::_getEventIndexByPos(int square) {
    if (!ENGINE_CHECK(square >= 0)) return square;
    // The way out counts up and the way back counts down over the same counters: square kSquares -
    // 1 stands at counter 1, kSquares - 2 at counter 2.
    return square < kCounters ? square : kSquares - square;
}

void GiftGameStage::_upDataGiftModel(int counter, uint32_t card, bool animate) {
    int wanted = -1;
    // Counters without a model are passed over, so a call before the models exist draws nothing.
    // The wanted mark is worked out anew for each card.
    if (counter >= 0 && counter < static_cast<int>(m_models.size()))
        m_models[counter]->SetGiftCard(card, animate, _isNeedProp(card, wanted));
}

void GiftGameStage::_updateMicroCardState(uint32_t card) {
    for (size_t i = 0; i < m_wantedStrip.size(); ++i) {
        const uint32_t gift = m_board->wantedGifts[i];
        // Card 0 renews the whole strip, another card only its own entry. The strip, wantedGifts
        // and wantedCounts share one index, so they must be kept in the same order.
        if (card != 0 && card != gift) continue;
        m_wantedStrip[i]->SetShowCorner(true, static_cast<int>(m_board->wantedCounts[i]),
                                        static_cast<int>(Player().getLeftSCardNum(gift)));
    }
}

bool GiftGameStage::_isNeedProp(uint32_t card, int& index) const {
    const auto& wanted = m_board->wantedGifts;
    const auto found = std::ranges::find(wanted, card);
    // The index is written on a miss too, as -1, so a caller never sees a leftover from an earlier
    // search.
    index = found == wanted.end() ? -1 : static_cast<int>(found - wanted.begin());
    return index >= 0;
}

int GiftGameStage::GetStarUpTipType(uint32_t card) const {
    int index = -1;
    // The result is 1 for a wanted gift itself, 2 if a wanted one has the same type and a higher
    // star, and 0 otherwise. The exact match is tested first, so a gift that is wanted now is not
    // offered for raising because a higher star is wanted as well.
    if (_isNeedProp(card, index)) return 1;
    const CardRecord* record = QXCardTable::getInstance()->getData(card);
    if (!record) return 0;
    for (const uint32_t gift : m_board->wantedGifts) {
        const CardRecord* wanted = QXCardTable::getInstance()->getData(gift);
        if (wanted && wanted->type == record->type && wanted->star > record->star) return 2;
    }
    return 0;
}

void GiftGameStage::_saySaleWord(EGirlSaleWordType type) {
    if (!m_tipMarker) return;
    // The word types count from 1 and the text list from 0, so Tip, Success and Failure must not
    // be passed on unchanged.
    const std::string& text = Utility::QXTextData::GetGiftSaleWord(static_cast<int>(type) - 1);
    QXSayDialog::SayWord({.text = text,
                          .point = m_tipMarker->size().at(kMarkerMouth),
                          .time = kWordSeconds,
                          .fontSize = kWordFontSize,
                          .size = kWordBubble,
                          .parent = m_tipMarker,
                          .direction = ESayDialogDirectionType::LeftBottom});
}

}  // namespace QXGame
