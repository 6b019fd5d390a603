/*
 * Adds a caption and a table of titles to the shared card details, filling both when the base
 * class calls showLists.
 */
#include "QXSlaveCardDialog.h"

#include "QXCardType.h"
#include "QXLabelTTF.h"
#include "Toolkit.h"

REGISTER_CLASS(QXSlaveCardDialog, "QXSlaveCardDialog.ccbi");

engine::Ref<QXSlaveCardDialog> QXSlaveCardDialog::CreateInstance() {
    return LoadLayout<QXSlaveCardDialog>();
}

void QXSlaveCardDialog::bind(engine::Binder& layout) {
    CardDetailDialog::bind(layout);
    layout.member("m_pAttributeName", m_pAttributeName);
    layout.member("m_pTitleTable", m_pTitleTable);
}

void QXSlaveCardDialog::showLists(const Equipment& card) {
    constexpr int kTextAttribute = 273;
    // A child type takes the shared caption, text 272; other types take text 273.
    m_pAttributeName->setString(Text2(QXCardType::isChildType(card.getType()) ? kTextWorth : kTextAttribute));
    m_pTitleTable->SetDataDelegate(this);
    m_pTitleTable->ReloadData();
}
