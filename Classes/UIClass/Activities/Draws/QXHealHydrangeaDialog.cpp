/*
 * Lets the player choose how many hit points to buy for a ball and sends the purchase. SetInfo
 * works out the price of a point and the upper limit once, on opening, and onAdd and onSub move
 * the count in steps of ten. onBuy then checks the coins and the ball as they are at the press,
 * and for a ball held by somebody else it asks first, with onYesNoChoose taking the answer.
 */
#include "QXHealHydrangeaDialog.h"

#include "ActivityTables.h"
#include "GameLogicInfo.h"
#include "NetHydrangea.h"
#include "OwnRole.h"
#include "QXHydrangeaData.h"
#include "QXLabelTTF.h"
#include "engine/Log.h"

REGISTER_CLASS(QXHealHydrangeaDialog, "QXHealHydrangeaDialog.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTextAtMost = 230, kTextCoinsShort = 54, kTextBallOpened = 422, kTextNotYours = 451, kTextMended = 452;
constexpr uint32_t kStep = 10;
constexpr int kTagNotYours = 408;

}  // namespace

void QXHealHydrangeaDialog::ShowDialog(uint32_t ballId) {
    const auto dialog = LoadLayout<QXHealHydrangeaDialog>();
    if (!dialog) return;
    dialog->SetInfo(ballId);
    AddToScene(dialog, ZOrder::Confirm);
}

void QXHealHydrangeaDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pBuyTip", m_pBuyTip);
    layout.member("m_pBuyCount", m_pBuyCount);
    layout.member("m_pBuyCost", m_pBuyCost);
    layout.handler("onAdd", &QXHealHydrangeaDialog::onAdd);
    layout.handler("onSub", &QXHealHydrangeaDialog::onSub);
    layout.handler("onCancel", &QXHealHydrangeaDialog::onCancel);
    layout.handler("onBuy", &QXHealHydrangeaDialog::onBuy);
}

void QXHealHydrangeaDialog::SetInfo(uint32_t ballId) {
    // With a limit of 0 the count stays at 10, which onBuy then refuses as above the limit.
    m_count = m_step = kStep;
    const db_hydrangea_struct* ball = Logic().hydrangea().GetHydrangeaByID(ballId);
    if (!ENGINE_CHECK(ball)) {
        m_pBuyTip->setString("");
        // An id of 0 turns onAdd, onSub and onBuy into no-ops, and only cancelling still works.
        m_ballId = m_coinsPerPoint = m_maximum = m_count = 0;
        return showCount();
    }
    m_ballId = ballId;
    if (const HydrangeaRecord* grade = QXHydrangeaTable::getInstance()->getData(ball->grade)) {
        // The limit is the smaller of what the coins pay for and what the ball lacks. With 95
        // coins at 2 a point and 270 of 300 hit points, that is min(47, 30) = 30. Hit points above
        // the full value count as nothing lacking, so the subtraction cannot wrap.
        m_coinsPerPoint = grade->coinsPerHealth;
        if (m_coinsPerPoint != 0)
            m_maximum = std::min(Player().getCoin() / m_coinsPerPoint,
                                 grade->fullHealth > ball->hp ? grade->fullHealth - ball->hp : 0u);
    }
    // A ball that misses fewer points than a step is healed by what it misses.
    if (m_maximum > 0) m_count = std::min(m_count, m_maximum);
    showCount();
}

void QXHealHydrangeaDialog::showCount() {
    m_pBuyCount->setString(std::to_string(m_count));
    m_pBuyCost->setString(std::to_string(m_count * m_coinsPerPoint));
}

void QXHealHydrangeaDialog::onAdd() {
    if (m_ballId == 0) return;
    // Only whole steps are added: with a limit of 25 the count goes from 10 to 20 and stays there.
    if (m_count + m_step > m_maximum) return QXErrorPopUI::showPop(Text2(kTextAtMost), EPopMsgType::Success);
    m_count += m_step;
    showCount();
}

void QXHealHydrangeaDialog::onSub() {
    // A count of one step or less is left alone, so it cannot drop to 0 or wrap.
    if (m_ballId == 0 || m_count <= m_step) return;
    m_count -= m_step;
    showCount();
}

void QXHealHydrangeaDialog::onBuy() {
    if (m_ballId == 0) return;
    if (Player().getCoin() < m_count * m_coinsPerPoint) return QXErrorPopUI::showErrorPop(Text2(kTextCoinsShort));
    // A ball at full health takes nothing.
    if (m_count > m_maximum) return QXErrorPopUI::showPop(Text2(kTextAtMost), EPopMsgType::Success);
    // Looked up again, as the ball may have left the list while the dialog was open.
    const db_hydrangea_struct* ball = Logic().hydrangea().GetHydrangeaByID(m_ballId);
    if (!ball) {
        QXErrorPopUI::showErrorPop(Text2(kTextBallOpened));
        return popOut();
    }
    if (ball->owner_id == Player().GetRoleID()) return _GoBuy();
    QXYesNoDialog::ShowDialog(this, kTagNotYours, Text2(kTextNotYours));
}

void QXHealHydrangeaDialog::onYesNoChoose(bool yes, int tag) {
    if (tag != kTagNotYours) return;
    if (yes)
        _GoBuy();
    else
        popOut();
}

// Any answer closes the dialog, but only a success is announced here.
void QXHealHydrangeaDialog::_GoBuy() {
    AwaitReply(NetHydrangea::RequestHealHydrangea(m_ballId, static_cast<uint16_t>(m_count)), this, [this](int result) {
        if (result == ResultCode::Success) QXErrorPopUI::showPop(Text2(kTextMended), EPopMsgType::Success);
        popOut();
    });
}

void QXHealHydrangeaDialog::onCancel() {
    popOut();
}
