/*
 * Offers to bring the pending girl home and sends that request with at most one luck prop.
 * showDialog fills the dialog before adding it to the scene. The first prop of the package, a prop
 * bought in the shop and one picked from the list all pass through showProp, so the prop shown,
 * the prop sent and the displayed chance stay in step. The player's pending girl is the gate: it
 * must be nonzero for the dialog to open, and close clears it.
 */
#include "QXFlirtOKDialog.h"

#include "CardTables.h"
#include "NetRivals.h"
#include "OwnRole.h"
#include "QXBirthChildUI.h"
#include "QXCardType.h"
#include "QXCommonConfigTable.h"
#include "QXGameGuider.h"
#include "QXGuidIndex.h"
#include "QXMicroCardUI.h"
#include "QXSaleDialog.h"
#include "QXSayDialog.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFlirtOKDialog, "QXFlirtOKDialog.ccbi");

namespace {

constexpr int kWaitSeduce = 1103;
constexpr int kText2Request = 342;
constexpr int kText2Chance = 363;
constexpr float kFailSeconds = 3;
constexpr const char* kFallbackBody = "a_mz01.png";

// Null for a null card, an unknown template or a prop with another use, so callers need just this
// one test.
const PropCardRecord* luckRecord(const Card* card) {
    const auto* prop = card ? QXCardTable::getInstance()->getAs<PropCardRecord>(card->getTemplateId()) : nullptr;
    return prop && prop->type == kCardOtherProp && prop->useType == UseTypeEnum::Luck ? prop : nullptr;
}

}  // namespace

std::vector<Card*> LuckProps() {
    std::vector<Card*> props = Inventory().getAllCardInPackagebyType(kCardOtherProp);
    std::erase_if(props, [](const Card* card) { return !luckRecord(card); });
    return props;
}

void QXFlirtOKDialog::showDialog() {
    if (Player().getPendingWonGirl() == 0) return;
    auto dialog = LoadLayout<QXFlirtOKDialog>();
    if (!dialog) return;
    dialog->InitUI();
    AddToScene(dialog);
}

void QXFlirtOKDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_title", m_title);
    layout.member("m_desc", m_desc);
    layout.member("m_girlImage", m_girlImage);
    layout.member("m_pGou", m_pGou);
    layout.member("m_pSuccProp", m_pSuccProp);
    layout.member("m_pMicroCard", m_pMicroCard);
    layout.member("m_pLuckBase", m_pLuckBase);
    layout.member("m_pLuckAdd", m_pLuckAdd);
    layout.handler("onOK", &QXFlirtOKDialog::onOK);
    layout.handler("onCancel", &QXFlirtOKDialog::onCancel);
    layout.handler("onCheck", &QXFlirtOKDialog::onCheck);
}

// A girl without a card record still gets a dialog, with body 1 and the name NULL. A body picture
// that does not load gives way to kFallbackBody.
void QXFlirtOKDialog::InitUI() {
    m_girl = Player().getPendingWonGirl();
    const auto* girl = QXCardTable::getInstance()->getAs<GirlCardRecord>(m_girl);
    engine::Frame body = Utility::CreateBodySpriteFrameFromId(girl ? girl->iconId : 1);
    m_girlImage->setFrame(body ? body : Utility::CreateSpriteFrameFromName(kFallbackBody));
    m_title->setText(Text2(kText2Request, girl ? girl->name : std::string("NULL")));
    m_desc->setText(Utility::Format(Utility::QXTextData::GetFlirtGirlOKTip(), Player().record().name.str()));
    m_pLuckBase->setText(Utility::Format("%d%%", Player().GetFortune()));
    m_pMicroCard->SetClickable(true);
    m_pMicroCard->SetDelegate(this);
    fillSlot();
}

void QXFlirtOKDialog::onEnter() {
    ModalDialog::onEnter();
    QXGuidIndex::HideGuid2(true);
    m_checked = false;
    m_pGou->setVisible(false);
}

void QXFlirtOKDialog::onExit() {
    QXGuidIndex::HideGuid2(false);
}

void QXFlirtOKDialog::fillSlot() {
    const std::vector<Card*> props = LuckProps();
    showProp(props.empty() ? nullptr : props.front());
}

// With a fortune of 20 and a prop worth 15, the addition reads +15% and the chance is 35. Without
// a prop, m_prop is 0, the addition is hidden and the chance is the bare 20.
void QXFlirtOKDialog::showProp(const Card* prop) {
    const PropCardRecord* luck = luckRecord(prop);
    const int fortune = Player().GetFortune();
    m_prop = luck ? luck->id : 0;
    m_pMicroCard->SetCard(m_prop);
    m_pMicroCard->SetShadow(luck ? 0 : kCardOtherProp);
    m_pLuckAdd->setVisible(luck != nullptr);
    const int bonus = luck ? static_cast<int>(luck->value) : 0;
    if (luck) m_pLuckAdd->setText(Utility::Format("+%d%%", bonus));
    m_pSuccProp->setText(Text2(kText2Chance, fortune + bonus));
}

void QXFlirtOKDialog::OnCardClicked(engine::Node*, ECardUIType kind) {
    if (kind != ECardUIType::Micro) return;
    const std::vector<Card*> props = LuckProps();
    if (props.empty())
        QXSaleDialog::ShowDialog(this, QXCommonConfigTable::getInstance()->getDValue(Setting::LuckPropGoods));
    else
        QXSelectListUI::popup(this, props, false);
}

void QXFlirtOKDialog::onCardSelect(Card* card) {
    showProp(card && card->getTemplateId() != 0 ? card : nullptr);
}

void QXFlirtOKDialog::onSaleDailogEnd(int result) {
    if (result == kSaleDone) fillSlot();
}

// Ticking the box turns the tip off at once, whatever is answered afterwards; unticking turns it
// on again.
void QXFlirtOKDialog::onCheck() {
    m_checked = !m_checked;
    m_pGou->setVisible(m_checked);
    Guider().m_bFlirtTipOn = !m_checked;
}

// m_sent follows what AwaitReply returns: once it is true further taps are ignored, while a false
// leaves the button usable for another try.
void QXFlirtOKDialog::onOK() {
    if (m_sent) return;
    m_sent = AwaitReply(NetRivals::RequestSeduceGirl(m_prop), this, kWaitSeduce);
}

// A successful reply does not yet mean that the girl came: without a fortune girl the failure tip
// is shown instead of the birth screen. Any other result closes the dialog with no message from
// here. close has to come last, since it zeroes the pending girl that the first test reads.
void QXFlirtOKDialog::OnWaitingEnd(int) {
    const bool result = QXWaitingDialog::Result() == ResultCode::Success;
    if (result && Player().GetFortuneGirl() != 0 && Player().getPendingWonGirl() != 0)
        PushScene(engine::Scene::with(QXBirthChildUI::CreateInstance(Player().GetFortuneGirl())));
    else if (result)
        QXErrorPopUI::showErrorPop(Utility::QXTextData::GetSeduceGirlFailTip(), kFailSeconds);
    close();
}

void QXFlirtOKDialog::onCancel() {
    close();
}

void QXFlirtOKDialog::close() {
    Player().setPendingWonGirl(0);
    popOut();
}
