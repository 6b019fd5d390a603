/*
 * Draws an order as a row of tagged buttons, where visible means attainable and enabled means
 * attained. SetOrder is the one place that repaints them; ChangeOrder wraps it in an animation and
 * reaches it through _onChange at the midpoint.
 */
#include "QXReincarnateIcon.h"

#include "QXCheerDialog.h"
#include "QXSayDialog.h"
#include "Toolkit.h"

REGISTER_CLASS(QXReincarnateIcon, "QXReincarnateIcon.ccbi");

namespace {

constexpr int kTextOrder = 456;
constexpr int kTextOrderAndMaximum = 458;

}  // namespace

void QXReincarnateIcon::bind(engine::Binder& layout) {
    layout.member("m_pMenu", m_pMenu);
    layout.member("m_pCurOrder", m_pCurOrder);
    layout.member("m_pInfoButton", m_pInfoButton);
    layout.handler("onInfo", &QXReincarnateIcon::onInfo);
}

void QXReincarnateIcon::onLoaded() {
    SetOrder(0, 0);
    m_pInfoButton->setOpacity(0);
}

void QXReincarnateIcon::SetOrder(int current, int maximum) {
    // The maximum is limited first because it bounds the current order: SetOrder(12, 15) gives a
    // maximum of 10 and then a current order of 10.
    m_maximum = std::clamp(maximum, 0, kHighestOrder);
    m_current = std::clamp(current, 0, m_maximum);
    for (int order = 1; order <= kHighestOrder; ++order) {
        // The layout must tag the pips 1 to 10; a missing one is skipped and the rest are still
        // set.
        auto* pip = m_pMenu->childByTag<engine::Button>(order);
        if (!ENGINE_CHECK(pip)) continue;
        pip->setVisible(order <= m_maximum);
        pip->setEnabled(order <= m_current);
    }
    m_pCurOrder->setText(Text2(kTextOrder, m_current));
}

void QXReincarnateIcon::ChangeOrder(int order, bool) {
    constexpr float kSeconds = 0.5f, kFiveTurns = 5 * kFullTurn, kSwollen = 3;
    // Set before the spin, so the info bubble tells the new order at once, while the pips follow
    // half a second later. The maximum stays as SetOrder last left it.
    m_current = order;
    m_pMenu->run(act::sequence({
        act::parallel({act::sineIn(act::rotateBy(kSeconds, kFiveTurns)), act::scaleTo(kSeconds, kSwollen)}),
        act::call([this] { _onChange(); }),
        act::parallel({act::sineOut(act::rotateBy(kSeconds, kFiveTurns)), act::scaleTo(kSeconds, 1)}),
    }));
}

void QXReincarnateIcon::_onChange() {
    SetOrder(m_current, m_maximum);
    QXCheerDialog::ShowCheer(ECheerDialogType::AdvancementSucceeded);
}

void QXReincarnateIcon::onInfo(engine::Button* sender) {
    QXSayDialog::SayAt(sender, Text2(kTextOrderAndMaximum, m_maximum, m_current), kWideBubble);
}
