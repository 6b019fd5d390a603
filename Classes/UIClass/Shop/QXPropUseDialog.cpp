#include "QXPropUseDialog.h"

#include <algorithm>
#include <optional>

#include "CardTables.h"
#include "GameInfoCenter.h"
#include "QXCommonConfigTable.h"
#include "QXPropCardUI.h"
#include "QXSaleDialog.h"
#include "RequestResult.h"
#include "Role.h"

REGISTER_CLASS(QXPropUseDialog, "QXPropUseDialog.ccbi");

namespace {

constexpr int kTextUseProp = 231, kTextUseCoinProp = 232, kTextUseEnergyProp = 233, kTextUseStrengthProp = 234;

struct Remedy {
    EUseOrBuyType kind;
    UseTypeEnum effect;
    int tipText;
    std::optional<Setting::Id> goods;
};

constexpr Remedy kRemedies[] = {
    {EUseOrBuyType::Coins, UseTypeEnum::Coins, kTextUseCoinProp, Setting::CoinPropGoods},
    {EUseOrBuyType::Energy, UseTypeEnum::Energy, kTextUseEnergyProp, Setting::EnergyPropGoods},
    {EUseOrBuyType::Strength, UseTypeEnum::Strength, kTextUseStrengthProp, Setting::StrengthPropGoods},
    {EUseOrBuyType::Luck, UseTypeEnum::Luck, kTextUseProp, {}},
    {EUseOrBuyType::FreeRefreshes, UseTypeEnum::FreeUses, kTextUseProp, {}},
};

}  // namespace

void QXPropUseDialog::ShowDialog(EUseOrBuyType kind, QXSaleDialogDelegate* delegate, bool lackTip) {
    const Remedy* remedy = std::ranges::find(kRemedies, kind, &Remedy::kind);
    if (remedy == std::end(kRemedies)) return;

    std::vector<Card*> owned;
    QXGame::Center().GetAllStaticCardForUsage(remedy->effect, owned);
    if (owned.empty()) {
        if (!remedy->goods) return;
        const uint32_t goodsId = QXCommonConfigTable::getInstance()->getDValue(*remedy->goods);
        return QXSaleDialog::ShowDialog(delegate, goodsId, nullptr, lackTip);
    }

    const auto dialog = LoadLayout<QXPropUseDialog>();
    if (!dialog) return;
    dialog->m_delegate = delegate;
    dialog->SetInfo(*owned.front()->asItem(), remedy->tipText);
    AddToScene(dialog, ZOrder::Confirm);
}

void QXPropUseDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pPropCard", m_pPropCard);
    layout.member("m_pUseTip", m_pUseTip);
    layout.handler("onUse", &QXPropUseDialog::onUse);
    layout.handler("onCancel", &QXPropUseDialog::onCancel);
}

void QXPropUseDialog::SetInfo(const Item& item, int tipText) {
    m_templateId = item.getTemplateId();
    m_pPropCard->SetCard(m_templateId);
    m_pPropCard->ShowCardNum(true, static_cast<int>(item.getNum()));

    const CardRecord* record = QXCardTable::getInstance()->getData(m_templateId);
    m_pUseTip->setVisible(ENGINE_CHECK(record));
    if (record) m_pUseTip->setText(Text2(tipText, record->name));
}

void QXPropUseDialog::onUse() {
    Role& role = *Role::getInstance();
    if (role.RequestConsumePropCard(role.inventory().getSCard(m_templateId)) != PropUse::Sent) return onCancel();
    AwaitReply(kRequestSent, this,
               [this](int result) { end(result == ResultCode::Success ? kSaleDone : kSaleFailed); });
}

void QXPropUseDialog::end(ESaleResult result) {
    if (m_delegate) m_delegate->onSaleDailogEnd(result);
    removeFromParent();
}
