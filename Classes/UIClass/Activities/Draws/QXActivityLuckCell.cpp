/*
 * Loads a broadcast row and hands its line to a rich label, which is hidden while the line is
 * empty.
 */
#include "QXActivityLuckCell.h"

#include "QXRichLabel.h"

REGISTER_CLASS(QXActivityLuckCell, "QXActivityLuckCell.ccbi");

engine::Ref<QXActivityLuckCell> QXActivityLuckCell::CreateCell(const std::string& markup) {
    const auto cell = LoadLayout<QXActivityLuckCell>();
    if (cell) cell->SetString(markup);
    return cell;
}

void QXActivityLuckCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pRichLabel", m_pRichLabel);
}

void QXActivityLuckCell::SetString(const std::string& markup) {
    m_pRichLabel->setVisible(!markup.empty());
    // Set even when empty, so that the label does not keep an earlier line.
    m_pRichLabel->SetString(markup, true);
}
