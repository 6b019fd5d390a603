#include "QXSelfPayChooseDialog.h"

#include "ShopTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXSelfPayChooseDialog, "QXSelfPayChooseDialog.ccbi");

namespace {

constexpr int kTextYuan = 417;
constexpr int kNameTag = 1;

const PayConfigRecord* Way(int payType) {
    if (payType < 1 || payType > QXSelfPayChooseDialog::kPayTypes) return nullptr;
    return QXPayConfig::getInstance()->getData(static_cast<uint16_t>(payType));
}

}  // namespace

QXSelfPayChooseDialog* QXSelfPayChooseDialog::ShowDialog(QXSelfPayDialogDelegate* delegate, const char* goodsName,
                                                         unsigned amount) {
    auto dialog = LoadLayout<QXSelfPayChooseDialog>();
    if (!dialog) return nullptr;
    dialog->m_delegate = delegate;
    dialog->m_pGoodName->setText(goodsName ? goodsName : "");
    dialog->m_pMoneyNum->setText(Text2(kTextYuan, amount));
    dialog->onSelectPayType(1);
    return AddToScene(dialog, ZOrder::Confirm);
}

void QXSelfPayChooseDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pGoodName", m_pGoodName);
    layout.member("m_pMoneyNum", m_pMoneyNum);
    layout.member("m_pPayName", m_pPayName);
    layout.member("m_pPayTip", m_pPayTip);
    layout.member("m_pPaysLayer", m_pPaysLayer);
    layout.member("m_pPayLightLayer", m_pPayLightLayer);
    layout.member("m_pPayLightName", m_pPayLightName);
    layout.handler("onPay", &QXSelfPayChooseDialog::onPay);
    layout.handler("onGoPay", &QXSelfPayChooseDialog::onGoPay);
    layout.handler("onClose", &QXSelfPayChooseDialog::onClose);
}

engine::Label* QXSelfPayChooseDialog::rowLabel(int payType) const {
    const engine::Node* row = m_pPaysLayer->childByTag(payType);
    return row ? row->childByTag<engine::Label>(kNameTag) : nullptr;
}

void QXSelfPayChooseDialog::onLoaded() {
    for (int type = 1; type <= kPayTypes; ++type)
        if (engine::Label* label = rowLabel(type); label && Way(type)) label->setText(Way(type)->name);
}

// An unknown type is kept, for the delegate, but changes nothing that shows.
void QXSelfPayChooseDialog::onSelectPayType(int payType) {
    m_payType = payType;
    engine::Label* label = rowLabel(payType);
    const PayConfigRecord* way = Way(payType);
    if (!label || !way) return;
    m_pPayName->setText(way->firstDescription);
    m_pPayTip->setText(way->secondDescription);
    m_pPayLightName->setText(way->name);
    m_pPayLightLayer->setPosition(m_pPayLightLayer->parent()->toLocal(label->parent()->toWorld(label->position())));
}

void QXSelfPayChooseDialog::onPay(engine::Button* sender) {
    if (sender) onSelectPayType(sender->tag());
}

void QXSelfPayChooseDialog::onGoPay() {
    if (m_delegate) m_delegate->onPayChoose(m_payType);
    removeFromParent();
}
