/*
 * Plays out one landing on the gift board as a state machine stepped by Update. TrigerEvent notes
 * the counter and its card; after a pause, the dialog or answerByItself leads to onButtonClick,
 * which sends the option. takeAnswer then polls the word in the shared board state until the reply
 * is in, and either _ProcessEventOp applies it to squares and cards or refused puts the player
 * back. The stage leaves the event alone once the state is Ended.
 */
#include "GiftEvent.h"

#include "CardTables.h"
#include "GameLogicInfo.h"
#include "GiftGameStage.h"
#include "GirlTables.h"
#include "MissionState.h"
#include "MusicPlayer.h"
#include "NetCampaign.h"
#include "OwnRole.h"
#include "QXCheerDialog.h"
#include "QXDialogManager.h"
#include "QXFlyIconUI.h"
#include "QXPropUseDialog.h"
#include "QXStarUpDialog.h"
#include "QXTowValuePannel.h"
#include "Toolkit.h"

namespace QXGame {

namespace {

constexpr float kOfferPause = 0.8f, kSuccessPause = 1;
constexpr int kText2NoDiamonds = 55;
constexpr uint16_t kFirstGiftType = 101, kLastGiftType = 106;
/// Props of these kinds are never raised by the automatic choosers.
constexpr uint16_t kUnraisedTypes[] = {1001, 1002};
constexpr long kOddsOfTip = 3;

bool isGift(uint32_t card) {
    const CardRecord* record = QXCardTable::getInstance()->getData(card);
    // Both ends belong to the range, and a card without a record is no gift.
    return record && record->type >= kFirstGiftType && record->type <= kLastGiftType;
}

}  // namespace

GiftGameStage* GiftEvent::board() const {
    return dynamic_cast<GiftGameStage*>(m_stage);
}

bool GiftEvent::TrigerEvent(int counter) {
    GiftGameStage* stage = board();
    if (!stage) return false;
    m_counter = counter;
    const auto& counters = stage->boardState().counterCards;
    // A counter outside the list gives card 0 instead of a read past the end; the event still runs
    // its course.
    m_card = counter >= 0 && counter < static_cast<int>(counters.size()) ? counters[counter] : 0;
    m_waitSeconds = kOfferPause;
    m_waited = 0;
    m_state = State::Pause;
    stage->pose(GiftGameStage::Pose::Idle);
    return true;
}

bool GiftEvent::Update(float, float delta) {
    GiftGameStage* stage = board();
    if (!stage) {
        m_state = State::Ended;
        return true;
    }
    switch (m_state) {
        case State::Pause:
            // The frame's time is added before the test, so the pause ends in the first frame that
            // brings the sum to the full length.
            if ((m_waited += delta) < m_waitSeconds) break;
            // Choices 1 and 2 both answer without a dialog; they differ only in answerByItself,
            // where 1 also raises gifts that lead to nothing wanted.
            if (const int choice = stage->boardState().autoChoice; choice == 1 || choice == 2)
                answerByItself();
            else
                openDialog();
            break;
        case State::Waiting: takeAnswer(); break;
        case State::Success:
            if ((m_waited += delta) >= m_waitSeconds) m_state = State::Speak;
            break;
        case State::Speak:
            // The remainder is 0, 1 or 2, so the tip is spoken about one time in three. The number
            // is drawn only when the word is Tip.
            if (m_word == Word::Tip && lrand48() % kOddsOfTip == 2) stage->_saySaleWord(EGirlSaleWordType::Tip);
            if (m_word == Word::Success) stage->_saySaleWord(EGirlSaleWordType::Success);
            if (m_word == Word::Failure) stage->_saySaleWord(EGirlSaleWordType::Failure);
            m_word = Word::None;
            m_state = State::Ended;
            break;
        case State::Choosing:
            // The dialog closes itself after it has answered, so it opens again on the next frame.
            if (std::exchange(m_reopen, false)) openDialog();
            // This follows the reopening above on purpose, so that the offer to recharge lies over
            // the dialog and not under it.
            if (std::exchange(m_offerRecharge, false)) {
                OfferRecharge();
                QXErrorPopUI::showErrorPop(Text2(kText2NoDiamonds));
            }
            break;
        case State::Sent:
        case State::RewardShown:
        case State::Ended: break;
    }
    return true;
}

void GiftEvent::openDialog() {
    // The state is set before the dialog exists, because onButtonClick ignores a button in another
    // state.
    m_state = State::Choosing;
    const auto tip = static_cast<EStarUpTipType>(board()->GetStarUpTipType(m_card));
    QXDialogManager::GetSingletion().ShowUpStar(m_card, tip, this);
}

/// The plain star-up where it can lead somewhere; never the one for diamonds.
void GiftEvent::answerByItself() {
    m_state = State::Choosing;
    const int tip = board()->GetStarUpTipType(m_card);
    QXDialogButtonType button = QXDialogButtonType::Left;
    // Tip 1, a wanted gift, keeps Left and is picked up. Tip 2, a lower star of a wanted type, is
    // raised. With tip 0 the gift is raised only under choice 1, and only if its type is not
    // excluded and the table has a card one star higher.
    if (tip == 2) {
        button = QXDialogButtonType::Right;
    } else if (tip != 1 && board()->boardState().autoChoice == 1) {
        const CardRecord* card = QXCardTable::getInstance()->getData(m_card);
        uint32_t better = 0;
        const bool raisable = card && std::ranges::count(kUnraisedTypes, card->type) == 0 &&
                              QXCardTable::getInstance()->getCardIdByTypeStar(card->type, card->star + 1, better);
        if (raisable) button = QXDialogButtonType::Right;
    }
    // Going through the button handler gives an automatic answer the same checks and the same
    // sending as a tap.
    onButtonClick(button);
}

void GiftEvent::onButtonClick(QXDialogButtonType button) {
    if (m_state != State::Choosing || !board()) return;
    switch (button) {
        case QXDialogButtonType::Left: return send(uint8_t(GiftOptType::PickUp));
        case QXDialogButtonType::Right: return send(uint8_t(GiftOptType::StarUp));
        case QXDialogButtonType::Middle: break;
        // Closing is no answer: the dialog returns on the next frame, so the landing can't be left
        // without a choice.
        case QXDialogButtonType::Close: m_reopen = true; return;
    }
    const CardRecord* card = QXCardTable::getInstance()->getData(m_card);
    // The price row is that of the star to be reached, not the present one: a gift of star 2 is
    // paid by row 3.
    const BuyGiftRecord* row =
        card ? QXBuyGiftTable::getInstance()->getData(static_cast<uint8_t>(card->star + 1)) : nullptr;
    if (!ENGINE_CHECK(row)) {
        m_reopen = true;
        return;
    }
    const uint32_t diamonds = Player().getDiamond();
    if (diamonds < row->diamondPrice) {
        // The landing stays open: the dialog comes back, under the offer to recharge.
        m_reopen = m_offerRecharge = true;
        return;
    }
    // Only the panel counts down here, and the test above keeps the subtraction from going below
    // zero. Should the request fail, refused draws the real balance again.
    board()->showDiamondsAfter(diamonds - row->diamondPrice);
    send(uint8_t(GiftOptType::PaidStarUp));
}

void GiftEvent::send(uint8_t option) {
    SGiftMissionRTState& state = board()->boardState();
    // The word still holds the result of the previous request. Unless it is reset before sending,
    // takeAnswer would take that for the new reply.
    state.word = kWordPending;
    if (!AwaitReply(NetCampaign::RequestBuyGift(GiftOptType(option), board()->costType()))) return refused(kWordFailed);
    m_state = State::Waiting;
}

void GiftEvent::takeAnswer() {
    const int word = board()->boardState().word;
    if (word == kWordPending) return;
    if (word == kWordDone) return _ProcessEventOp();
    refused(word);
}

/// Nothing moved on the server: the player stands where the throw began, and the panels show what is true.
void GiftEvent::refused(int word) {
    GiftGameStage& stage = *board();
    switch (word) {
        case ResultCode::NotEnoughDiamonds: OfferRecharge(); break;
        case ResultCode::NotEnoughCoins: QXPropUseDialog::ShowDialog(EUseOrBuyType::Coins, &stage); break;
        case ResultCode::EnergySyncFailed: QXPropUseDialog::ShowDialog(EUseOrBuyType::Energy, &stage); break;
        default: engine::logInfo("gift board: the choice was refused with %d", word);
    }
    // currentSquare still names the square the throw began on, since only _ProcessEventOp moves it
    // on; the stage's own square has already walked ahead.
    stage.SetPlayerToPos(stage.boardState().currentSquare);
    stage.showBalances();
    // Without this, an automatic player would throw again as soon as the stage waits, and could
    // run into the same refusal over and over.
    stage.stopAuto();
    m_word = Word::None;
    m_state = State::Ended;
}

void GiftEvent::_ProcessEventOp() {
    GiftGameStage& stage = *board();
    SGiftMissionRTState& state = stage.boardState();
    const buy_gift_res& reply = state.lastThrow;
    // The order matters: the square just reached is saved before the next target overwrites it.
    // From 3 with target 7 and next_square 9, the state becomes 7 and 9.
    state.currentSquare = state.targetSquare;
    state.targetSquare = reply.next_square;
    if (m_counter >= 0 && m_counter < static_cast<int>(state.counterCards.size())) {
        if (reply.old_card != state.counterCards[m_counter])
            engine::logInfo("gift board: the counter held another card");
        state.counterCards[m_counter] = reply.new_card;
    }
    // The answer's handler has filed the balances and a gift picked up.
    stage.showBalances();

    int wanted = -1;
    switch (reply.option) {
        case GiftOptType::PickUp: {
            const uint32_t card = reply.old_card;
            // onRewardShowFinished accepts no other state, and the path without a dialog calls it
            // directly a few lines below.
            m_state = State::RewardShown;
            if (stage._isNeedProp(card, wanted)) {
                stage.pose(GiftGameStage::Pose::Laugh);
                PlaySound(kSoundLaugh);
                QXCheerDialog::ShowCheer(isGift(card) ? ECheerDialogType::CloserToGirl : ECheerDialogType::ChildGrows);
            }
            const bool known = QXCardTable::getInstance()->getData(card) != nullptr;
            // With the dialog up, the event rests in RewardShown until its callback. Under
            // automatic play, or if the dialog is not shown, a known card flies off as an icon and
            // the callback is run at once.
            if (known && state.autoChoice < 1 && QXDialogManager::GetSingletion().ShowCardReward(card, this)) return;
            if (known) QXFlyIconUI::ShowFly(card, 1, 0, 0, 1);
            return onRewardShowFinished();
        }
        case GiftOptType::StarUp:
        case GiftOptType::PaidStarUp:
            // The server reports a failed raise by returning the same card, so the counter needs
            // no redraw.
            if (reply.new_card == reply.old_card) {
                m_state = State::Speak;
                m_word = Word::Failure;
                return;
            }
            stage._upDataGiftModel(m_counter, reply.new_card, true);
            if (stage._isNeedProp(reply.new_card, wanted)) {
                stage.pose(GiftGameStage::Pose::Laugh);
                PlaySound(kSoundLaugh);
            }
            m_waitSeconds = kSuccessPause;
            m_waited = 0;
            m_state = State::Success;
            m_word = Word::Success;
            return;
    }
    // Reached only by an option that no case handles; ending here keeps the stage from waiting
    // forever.
    m_state = State::Ended;
}

void GiftEvent::onRewardShowFinished() {
    GiftGameStage* stage = board();
    if (!stage || m_state != State::RewardShown) return;
    const buy_gift_res& reply = stage->boardState().lastThrow;
    // The card picked up is the old one, so its count in the wanted strip is renewed, while the
    // counter gets the card that replaces it.
    stage->_updateMicroCardState(reply.old_card);
    stage->_upDataGiftModel(m_counter, reply.new_card, true);
    m_state = State::Speak;
    m_word = Word::Tip;
}

}  // namespace QXGame
