#include "QXIndentifyDialog.h"

#include "GrowthTables.h"
#include "NetWorker.h"
#include "QXCostLabel.h"
#include "QXDynamicCardUI.h"
#include "QXLabelTTF.h"
#include "Role.h"

REGISTER_CLASS(QXIndentifyDialog, "QXIndentifyDialog.ccbi");

namespace {

constexpr int kTextIdentified = 334;
constexpr int kTextFreeAtStar = 335;

}  // namespace

void QXIndentifyDialog::ShowDialog(QXIndentifyDialogDelegate* delegate, const Equipment* card) {
    const auto dialog = LoadLayout<QXIndentifyDialog>();
    if (!dialog) return;
    dialog->_setInfo(card);
    dialog->m_delegate = delegate;
    AddToScene(dialog);
}

void QXIndentifyDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pCardUI", m_pCardUI);
    layout.member("m_pInfoTip", m_pInfoTip);
    layout.member("m_pCost", m_pCost);
    layout.member("m_pAttr", m_pAttr);
    layout.handler("onYes", &QXIndentifyDialog::onYes);
    layout.handler("onNo", &QXIndentifyDialog::onNo);
}

void QXIndentifyDialog::_setInfo(const Equipment* card) {
    m_card = ShownCard(card);
    if (!card) return;
    m_price = QXIdentifyCostTable::getInstance()->getIdentifyCost(card->getTemplateId());
    m_pInfoTip->setString(Text2(kTextFreeAtStar, card->getStar()));
    m_pCardUI->SetCard(card);
    m_pCost->setData(CostLabelTypeEnum::Diamonds, static_cast<int>(m_price));
    const RepGlmInfo values = card->getRepGlm();
    m_pAttr->setString(Utility::Format("%d", (values.a_min + values.a_max) / 2));
}

void QXIndentifyDialog::onYes() {
    const Card* card = m_card.inInventory();
    if (!card) return;
    if (Role::getInstance()->getDiamond() < m_price) return OfferRecharge();
    AwaitReply(NetWorker::RequestIdentify(card->getId()), this, [this](int result) { onAnswer(result); });
}

void QXIndentifyDialog::onNo() {
    close(false);
}

void QXIndentifyDialog::onAnswer(int result) {
    if (result == ResultCode::NotEnoughDiamonds) OfferRecharge();
    if (result != ResultCode::Success) return;
    if (Card* card = m_card.inInventory()) card->asEquipment()->identify();
    QXErrorPopUI::showPop(Text2(kTextIdentified), EPopMsgType::Success);
    close(true);
}

void QXIndentifyDialog::close(bool identified) {
    if (m_delegate) m_delegate->onIndentifyReslut(identified);
    removeFromParent();
}
