#include "QXChangeNameCard.h"

#include "NameInput.h"
#include "QXPackageUI.h"
#include "QXTextInputUI.h"
#include "Role.h"

REGISTER_CLASS(QXChangeNameCard, "QXChangeNameCard.ccbi");

void QXChangeNameCard::ShowTipDialog(uint32_t propId, QXPackageUI* package) {
    const auto dialog = LoadLayout<QXChangeNameCard>();
    if (!dialog) return;
    dialog->m_propId = propId;
    dialog->m_package = package;
    AddToScene(dialog, ZOrder::Confirm);
}

void QXChangeNameCard::bind(engine::Binder& layout) {
    layout.member("m_pTextInput", m_pTextInput);
    layout.handler("onOk", &QXChangeNameCard::onOk);
    layout.handler("onCancel", &QXChangeNameCard::onCancel);
}

void QXChangeNameCard::onEnter() {
    m_pTextInput->setString(Role::getInstance()->getName());
    PrepareNameInput(*m_pTextInput, this);
}

void QXChangeNameCard::onOk() {
    const std::string& name = m_pTextInput->getString();
    if (const std::optional<int> fault = FaultOfName(name)) return QXErrorPopUI::showErrorPop(Text2(*fault));
    SendChangeNameRequest(m_propId, name);
}

void QXChangeNameCard::onCancel() {
    removeFromParent();
}

RequestResult QXChangeNameCard::SendChangeNameRequest(uint32_t propId, std::string_view name) {
    use_change_name_prop_req request{.template_id = propId};
    request.name.assign(name);
    const RequestResult sending = NetWorker::RequestChangeName(request);
    AwaitReply(sending, this, [this](int result) {
        if (result == ResultCode::Success) onRenamed();
    });
    return sending;
}

void QXChangeNameCard::onRenamed() {
    constexpr int kTextRenamed = 47;
    QXErrorPopUI::showPop(Text(kTextRenamed), EPopMsgType::Success);
    // The answer's handler has used up the card.
    if (m_package) m_package->UpdateData();
    removeFromParent();
}
