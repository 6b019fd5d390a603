/*
 * Lists the goods of the card-point exchange along with the player's balance. On entry the dialog
 * shows the balance, then asks for the goods on the next frame, and OnWaitingEnd fills the table
 * once the reply succeeds. Each row is a QXExchangeCard with this dialog as its delegate, so a
 * finished exchange comes back through onExchangeCardOver.
 */
#include "QXExchangeCardDialog.h"

#include "Format.h"
#include "GameLogicInfo.h"
#include "GetEquipData.h"
#include "NetShop.h"
#include "OwnRole.h"
#include "Toolkit.h"

REGISTER_CLASS(QXExchangeCardDialog, "QXExchangeCardDialog.ccbi");

namespace {

constexpr int kWaitList = 709;
constexpr int kColumnWidth = 145;
constexpr uint32_t kTenThousand = 10000;
constexpr uint32_t kBriefFrom = 100000;

const std::vector<one_prop_reward>& Goods() {
    return QXGame::Logic().cardShop().exchangeGoods;
}

}  // namespace

void QXExchangeCardDialog::ShowDialog() {
    AddToScene(LoadLayout<QXExchangeCardDialog>(), ZOrder::Dialog);
}

std::string QXExchangeCardDialog::PointsText(uint32_t points) {
    // 99999 is written in full and the short form begins at 100000; the division drops the rest,
    // so 123456 gives 12.
    return points < kBriefFrom ? Utility::Format("%d", points) : Utility::Format("%d万", points / kTenThousand);
}

void QXExchangeCardDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pExchangePoint", m_pExchangePoint);
    layout.member("m_pCardTable", m_pCardTable);
    layout.handler("onQuit", &QXExchangeCardDialog::onQuit);
}

void QXExchangeCardDialog::onEnter() {
    ModalDialog::onEnter();
    loadUIData();
    NextFrame(m_pExchangePoint, [this] { AwaitReply(NetShop::RequestCardGoodsList(), this, kWaitList); });
}

void QXExchangeCardDialog::loadUIData() {
    m_pExchangePoint->setText(PointsText(Player().getExchangePoint(ExchangePointTypeEnum::CardPoints)));
}

void QXExchangeCardDialog::OnWaitingEnd(int waitId) {
    if (waitId == kWaitList && QXWaitingDialog::Result() == ResultCode::Success) loadCards();
}

void QXExchangeCardDialog::loadCards() {
    m_pCardTable->Show(
        Goods().size(), {.pitch = kColumnWidth},
        [this](int entry) {
            // The list is read anew for each row, so an entry past its present end yields no cell.
            const auto& goods = Goods();
            return engine::Ref<QXTableCellView>(
                entry < std::ssize(goods) ? QXExchangeCard::CreateCard(&goods[entry], this) : nullptr);
        },
        [this](int entry) {
            if (auto* row = m_pCardTable->CellOfEntry<QXExchangeCard>(entry)) row->onInfoClick();
        });
}

void QXExchangeCardDialog::onExchangeCardOver() {
    // Only the balance is refreshed; the rows stay as they are.
    loadUIData();
}

void QXExchangeCardDialog::onQuit() {
    removeFromParent();
}
