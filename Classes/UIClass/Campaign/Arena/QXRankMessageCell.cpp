/*
 * Shows one line of text in a rich label, and hides the label when there is no text.
 */
#include "QXRankMessageCell.h"

#include "QXRichLabel.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRankMessageCell, "QXRankMessageCell.ccbi");

engine::Ref<QXRankMessageCell> QXRankMessageCell::CreateCell(const std::string* text) {
    auto cell = LoadLayout<QXRankMessageCell>();
    if (cell) cell->SetString(text);
    return cell;
}

void QXRankMessageCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pRichLabel", m_pRichLabel);
}

void QXRankMessageCell::SetString(const std::string* text) {
    // Null hides only the label and not the row.
    m_pRichLabel->setVisible(text != nullptr);
    if (text) m_pRichLabel->SetString(*text, true);
}
