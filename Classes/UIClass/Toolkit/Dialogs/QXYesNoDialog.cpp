/*
 * ShowDialog, ShowEvent and Ask differ in the callback they build, and all end in show, which
 * loads the layout, fills in the texts and stores that callback. ShowEvent's callback tells the
 * delegate first and then lets ActOn do the built-in action; Ask's reacts to a yes alone. Both
 * buttons lead to answer, which runs the callback and then removes the dialog.
 */
#include "QXYesNoDialog.h"

#include "CardTables.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXActivityHydrangea.h"
#include "QXCardType.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXHydrangeaData.h"
#include "QXSayDialog.h"
#include "QXShopUI.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXYesNoDialog, "QXYesNoDialog.ccbi");

namespace {

constexpr uint32_t kDefaultGirlIcon = 1;
constexpr uint32_t kNewStarScript = 63;
constexpr engine::Point kCloseButton{450, 290};

// The two guild events send a no as well as a yes, together with `value`; the other events do not
// read it. Recharge and the ball do nothing on a no.
void ActOn(YesNoEvent event, uint32_t value, bool yes) {
    switch (event) {
        case YesNoEvent::None: break;
        case YesNoEvent::GuildJoinRequest: NetWorker::RequestJoinConfirm({value, yes}); break;
        case YesNoEvent::GuildInvitation: NetWorker::RequestInviteConfirm({value, yes}); break;
        case YesNoEvent::RechargeOffer:
            if (yes) QXShopUI::showShop(SalePropTypeEnum::Recharge);
            break;
        case YesNoEvent::TutorialHint:  // whatever the answer
            QXGuidIndex::Suggest(kCloseButton);
            QXGuidDialog::ShowDialog(kNewStarScript);
            break;
        case YesNoEvent::HydrangeaBall:
            // The main screen passes no value: the notice keeps the lost ball.
            if (yes) QXActivityHydrangea::ShowDialog(QXGame::Logic().hydrangea().grabNotice.ballId);
            break;
    }
}

}  // namespace

QXYesNoDialog* QXYesNoDialog::ShowDialog(QXYesNoDialogDelegate* delegate, int tag, std::string_view text,
                                         std::string_view caption, int z) {
    return ShowEvent(YesNoEvent::None, 0, delegate, tag, text, caption, z);
}

QXYesNoDialog* QXYesNoDialog::ShowEvent(YesNoEvent event, uint32_t value, QXYesNoDialogDelegate* delegate, int tag,
                                        std::string_view text, std::string_view caption, int z) {
    // The answer comes after this call has returned, so event, value and tag are copied. If the
    // delegate has died by then, the event is still acted on.
    const auto onAnswer = [=, delegate = engine::Weak(delegate)](bool yes) {
        if (delegate) delegate->onYesNoChoose(yes, tag);
        ActOn(event, value, yes);
    };
    return show(onAnswer, text, caption, z);
}

QXYesNoDialog* QXYesNoDialog::Ask(std::string_view text, const engine::Mortal* owner, std::function<void()> onYes,
                                  std::string_view caption, int z) {
    const auto onAnswer = [onYes](bool yes) {
        if (yes) onYes();
    };
    return show(engine::whileAlive(owner, onAnswer), text, caption, z);
}

QXYesNoDialog* QXYesNoDialog::show(std::function<void(bool)> onAnswer, std::string_view text, std::string_view caption,
                                   int z) {
    const auto dialog = LoadLayout<QXYesNoDialog>();
    // The public calls hand this null on, so their result needs a check before use.
    if (!dialog) return nullptr;
    dialog->m_onAnswer = std::move(onAnswer);
    dialog->m_desc->setText(text);
    if (!caption.empty()) dialog->m_title->setText(caption);
    return AddToScene(dialog, z);
}

void QXYesNoDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_title", m_title);
    layout.member("m_tipImage", m_tipImage);
    layout.member("m_desc", m_desc);
    layout.handler("onYes", &QXYesNoDialog::onYes);
    layout.handler("onNo", &QXYesNoDialog::onNo);
}

void QXYesNoDialog::SetTipGirlByID(uint32_t cardId) {
    m_tipImage->setFrame(TipGirlPicture(cardId));
}

void QXYesNoDialog::answer(bool yes) {
    // The callback belongs to this object, so the removal, which can free the dialog, waits until
    // it has returned.
    if (m_onAnswer) m_onAnswer(yes);
    removeFromParent();
}

void OfferRecharge() {
    QXYesNoDialog::ShowEvent(YesNoEvent::RechargeOffer, 0, nullptr, 0, Text2(kTextRechargeOffer));
}

engine::Frame TipGirlPicture(uint32_t cardId) {
    const CardRecord* card = QXCardTable::getInstance()->getData(cardId);
    // An id without a record and a card that is not a girl both end up with icon 1.
    const uint32_t icon = card && QXCardType::isGirlType(card->type) ? card->iconId : kDefaultGirlIcon;
    const engine::Frame body = Utility::CreateBodySpriteFrameFromId(icon);
    // A second fallback, for an icon that has no body picture.
    return body ? body : Utility::CreateSpriteFrameFromName("a_mz01.png");
}
