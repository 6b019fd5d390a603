// What the player asks of the girl in the middle, opening a slot for one more, and the server's answers.
#include "QXGiftUI.h"

#include "CardTables.h"
#include "DiamondCheck.h"
#include "GameLogicInfo.h"
#include "GrabGiftPlayerData.h"
#include "KXMainGameStage.h"
#include "MeetCountdown.h"
#include "MeetGirlData.h"
#include "MetGirlStay.h"
#include "MissionState.h"
#include "NetGirls.h"
#include "OwnRole.h"
#include "QXCostLabel.h"
#include "QXDialogManager.h"
#include "QXGirlShowGift.h"
#include "QXGrabGiftUI.h"
#include "QXMeetGirlOptUI.h"
#include "QXMicroCardUI.h"
#include "QXPacifyGirlUI.h"
#include "QXPropelFinishDialog.h"
#include "QXShopData.h"
#include "QXTowValuePannel.h"
#include "ShopTables.h"
#include "Toolkit.h"

using QXGame::Logic;

namespace {

// Both numbers pick texts from the second text table; the one for the question also takes the
// price.
constexpr int kText2OpenSlotCaption = 243;
constexpr int kText2OpenSlot = 244;
constexpr int kOpenSlotTag = 0;

QXGame::MeetGirlData& girls() {
    return Logic().metGirls();
}

}  // namespace

// ---- Her options ----

void QXGiftUI::ask(uint8_t option, EGirlWordType words, uint32_t price) {
    const mgirl_info* girl = centreGirl();
    if (!girl) return;
    // The request is only noted here and goes out from `onButtonClick` once the player has
    // confirmed. The girl's id is kept with it, so the answer acts on the girl who was asked
    // about, whoever stands in the middle by then.
    m_pending = {option, girl->girl_id};
    QXMeetGirlOptUI::showOptDialog(girl->template_id, this, words, price);
}

void QXGiftUI::onDeleteGirl() {
    ask(kLetGirlGo, EGirlWordType::Released);
}

void QXGiftUI::onKeepGirl() {
    const mgirl_info* girl = centreGirl();
    if (!girl) return;
    // A girl who stays for good has no time left to lengthen, so neither the price nor the
    // question comes up.
    if (StaysForGood(*girl)) return;
    const uint32_t price = KeepLongerPrice();
    // The diamonds are checked before the question is put. What the player has left afterwards
    // comes from the server's answer, in `runMGirlOpt`.
    if (HasDiamonds(price)) ask(kKeepGirlLonger, EGirlWordType::AskPrice, price);
}

void QXGiftUI::onPacifyGirl() {
    const mgirl_info* girl = centreGirl();
    if (!girl) return;
    if (StaysForGood(*girl)) return;
    // The next screen gets the place in the carousel, not a girl id, so the index has to match the
    // list of met girls.
    PushScene(QXPacifyGirlUI::scene(m_centreIndex));
}

void QXGiftUI::onGiveGift() {
    // Sent at once, as in `onAdopt`, with no dialog in between, unlike the options that pass
    // through `ask`.
    if (const mgirl_info* girl = centreGirl()) send({kGiveGirlGifts, girl->girl_id});
}

void QXGiftUI::onAdopt() {
    if (const mgirl_info* girl = centreGirl()) send({kAdoptGirl, girl->girl_id});
}

void QXGiftUI::onAdoptNow() {
    const mgirl_info* girl = centreGirl();
    if (!girl) return;
    const uint32_t price = adoptNowPrice(*girl);
    if (HasDiamonds(price)) ask(kAdoptGirlForDiamonds, EGirlWordType::AskPrice, price);
}

void QXGiftUI::onBuyGift() {
    const mgirl_info* girl = centreGirl();
    if (!girl) return;
    KXAppFrameWork::MainGameStage& stages = KXAppFrameWork::MainGameStage::GetSigleton();
    // While a return to the walk is under way the tap is dropped, before the gift board or the
    // next stage is touched.
    if (stages.ReturnToWalkUnderWay()) return;
    // The needs are filed before the stage changes, so that they are in place when it opens.
    // `onGrabGift` keeps the same order.
    Logic().giftBoard().SetNeedsByMainCard(girl->template_id);
    stages.SetNextStage(KXAppFrameWork::StageId::Gift);
}

void QXGiftUI::onGrabGift() {
    const mgirl_info* girl = centreGirl();
    if (!girl) return;
    Logic().grabGift().SetNeedsByMainCard(girl->template_id);
    PushScene(QXGrabGiftUI::scene());
}

void QXGiftUI::OnCardClicked(engine::Node* card, ECardUIType kind) {
    // Only the cards that show a wanted gift are clickable.
    if (kind == ECardUIType::Micro && dynamic_cast<QXMicroCardUI*>(card)) onGrabGift();
}

void QXGiftUI::onButtonClick(QXDialogButtonType button) {
    // Taking the request out empties it whichever button was pressed, so one question leads to one
    // request at most. Option 0 means that nothing is pending, as on a second press.
    const Asked pending = std::exchange(m_pending, {});
    if (button != QXDialogButtonType::Right || pending.option == 0) return;
    if (pending.girlId != 0 && !girls().getMGirlInfoPtr(pending.girlId)) return;  // she left meanwhile
    send(pending);
}

void QXGiftUI::send(Asked asked) {
    // Remembered only if `AwaitReply` answers true; `runMGirlOpt` holds the server's answer
    // against it.
    if (AwaitReply(NetGirls::RequestMeetGirlOpt({asked.option, asked.girlId}))) m_asked = asked;
}

// ---- Opening a slot ----

void QXGiftUI::unlock() {
    uint32_t price = 0;
    // The price goes by the slots already open: with 6 open, the table is asked with 6.
    QXShopTable::getInstance()->getPrice(kMetGirlSlotSale, slotsOpen(), price);
    if (!HasDiamonds(price)) return;
    QXYesNoDialog::ShowDialog(this, kOpenSlotTag, Text2(kText2OpenSlot, price), Text2(kText2OpenSlotCaption));
}

void QXGiftUI::onYesNoChoose(bool yes, int tag) {
    // A slot concerns no girl, hence the id 0, which `runMGirlOpt` does not take for the girl in
    // the middle.
    if (yes && tag == kOpenSlotTag) send({kOpenGirlSlot, 0});
}

// ---- Answers ----

void QXGiftUI::showDiamonds(uint32_t diamonds) {
    m_MoneyPannel->ShowValueSub(ETowValueType::Diamonds, diamonds);
}

/// The answer's handler has filed what the option changed by now: this only shows it.
void QXGiftUI::runMGirlOpt(const opt_mgirl_res& answer) {
    // The request is taken out first, so a repeated answer finds option 0 and is dropped, like one
    // for another option.
    const Asked asked = std::exchange(m_asked, {});
    if (asked.option != answer.operation) return;
    // One who leaves or is adopted is gone from the list already.
    const bool wasCentre = asked.girlId != 0 && asked.girlId == m_cells[kCentre]->girlId();

    switch (answer.operation) {
        case kLetGirlGo:
            // Her left neighbour moves to the middle. If she stood at index 0 there is none, and
            // the id 0 makes `loadGirl` centre the first girl.
            if (wasCentre) m_selectGirlId = leftGirlId();
            break;
        case kKeepGirlLonger: showDiamonds(answer.diamonds); break;
        case kOpenGirlSlot:
            showDiamonds(answer.diamonds);
            // The slot opened where the carousel stands: the locked one in the middle becomes the new, empty slot.
            if (m_sliding) break;
            // The index in the middle stays, so filling the cells anew is enough. During a slide
            // the break above leads to `reloadGirls` instead, which waits for the slide to end.
            placeCells();
            return;
        case kGiveGirlGifts: break;
        case kAdoptGirlForDiamonds: showDiamonds(answer.diamonds); [[fallthrough]];
        case kAdoptGirl:
            if (wasCentre) m_selectGirlId = leftGirlId();
            adopGirl(answer.value);
            break;
        default: return;
    }
    reloadGirls();
}

uint32_t QXGiftUI::leftGirlId() const {
    return m_leftIndex >= 0 ? m_cells[kLeft]->girlId() : 0;  // a hidden cell keeps what it last showed
}

void QXGiftUI::adopGirl(uint32_t cardId) {
    // For an adoption the answer's value is the id of her new card. If it is not in the inventory
    // no dialog appears, but the caller still rebuilds the carousel.
    const Equipment* card = Inventory().getDCard(cardId);
    if (!card) return;
    if (const auto dialog = QXPropelFinishDialog::CreateDialog();
        dialog && dialog->Show(card->getTemplateId(), true, true))
        add(dialog, ZOrder::Dialog);
}

void QXGiftUI::runGirlReback(uint32_t girlId) {
    QXErrorPopUI::showPop("meet girl reback", EPopMsgType::Success);
    // Only the gifts of the girl in the middle are on display, so a change to another girl needs
    // no redraw.
    if (girlId == m_cells[kCentre]->girlId()) loadGift();
}

void QXGiftUI::printError(int code) {
    // The failed request is forgotten, so that no later answer is matched with it.
    m_asked = {};
    QXWaitingDialog::ShowDialog(false);
    ShowError(code);
    // Without the server's list the girls stand as last filed.
    if (std::exchange(m_listAsked, false)) runEnterUI(girls().metGirls.size());
}
