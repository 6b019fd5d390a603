/*
 * Wraps a prop card as a list cell, handing the list's press events on to the card and tying the
 * card's visibility to the selection.
 */
#include "QXActivityUpStarCell.h"

#include "QXPropCardUI.h"

REGISTER_CLASS(QXActivityUpStarCell, "QXActivityUpStarCell.ccbi");

engine::Ref<QXActivityUpStarCell> QXActivityUpStarCell::CreateCell(unsigned templateId) {
    const auto cell = LoadLayout<QXActivityUpStarCell>();
    if (cell) cell->m_pPropCard->SetCard(templateId);
    return cell;
}

void QXActivityUpStarCell::bind(engine::Binder& layout) {
    layout.member("m_pPropCard", m_pPropCard);
    // The layout's onGet gets an empty handler, so it has no effect here.
    layout.handler("onGet", [](engine::Button*) {});
}

void QXActivityUpStarCell::SetSelected(bool selected) {
    m_pPropCard->setVisible(selected);
}

void QXActivityUpStarCell::OnPressIn() {
    m_pPropCard->OnPressIn();
}

void QXActivityUpStarCell::OnPressUp() {
    m_pPropCard->OnPressUp();
}
