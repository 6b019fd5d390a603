/*
 * Keeps the selection mark, the press tint and the tap report that card faces share.
 */
#include "CardWidget.h"

#include "Habits.h"

void CardWidget::bind(engine::Binder& layout) {
    layout.member("m_pBackItem", m_pBackItem);
    layout.member("m_pCardLayer", m_pCardLayer);
    layout.member("m_pSelectImage", m_pSelectImage);
    layout.handler("onClicked", &CardWidget::onClicked);
}

void CardWidget::SetClickable(bool clickable) {
    m_pBackItem->setEnabled(clickable);
}

void CardWidget::SetSelected(bool selected) {
    constexpr uint8_t kFaint = 128;
    m_selected = selected;
    // A running glow is stopped before the opacity is reset, so the mark doesn't stay faint.
    m_pSelectImage->stopActions();
    m_pSelectImage->setOpacity(engine::kOpaque);
    m_pSelectImage->setVisible(selected);
    if (!selected || m_mark != Mark::Blinking) return;
    Glow(m_pSelectImage, kFaint);
}

void CardWidget::steadyMark() {
    m_mark = Mark::Steady;
    // Named with its class to skip any override: only the mark is to be drawn again, in its
    // present state.
    CardWidget::SetSelected(m_selected);
}

void CardWidget::OnPressIn() {
    m_pBackItem->setColor(kPressedTint);
}

void CardWidget::OnPressUp() {
    m_pBackItem->setColor(engine::kWhite);
}

void CardWidget::onClicked() {
    if (m_cardDelegate) m_cardDelegate->OnCardClicked(this, m_kind);
}
