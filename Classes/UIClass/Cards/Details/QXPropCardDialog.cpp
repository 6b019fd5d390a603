/*
 * Shows the record of one prop or gift. SetCard only keeps the template id; the record is looked
 * up and the labels are filled in onEnter.
 */
#include "QXPropCardDialog.h"

#include "Card.h"
#include "CardTables.h"
#include "QXPropCardUI.h"
#include "Toolkit.h"

REGISTER_CLASS(QXPropCardDialog, "QXPropCardDialog.ccbi");

engine::Ref<QXPropCardDialog> QXPropCardDialog::CreateInstance() {
    return LoadLayout<QXPropCardDialog>();
}

void QXPropCardDialog::bind(engine::Binder& layout) {
    QXDialog::bind(layout);
    layout.member("m_pCardUI", m_pCardUI);
    layout.member("m_pDescUI", m_pDescUI);
    layout.member("m_pFromUI", m_pFromUI);
    layout.member("m_pUsageUI", m_pUsageUI);
}

void QXPropCardDialog::SetCard(const Card* card) {
    // A null card becomes id 0, which _initUIs takes as nothing to show.
    SetCard(card ? card->getTemplateId() : 0);
}

void QXPropCardDialog::onEnter() {
    _initUIs();
}

void QXPropCardDialog::_initUIs() {
    if (m_templateId == 0) return;
    const CardRecord* record = QXCardTable::getInstance()->getData(m_templateId);
    if (!ENGINE_CHECK(record)) return;

    m_pCardUI->SetCard(m_templateId);
    m_pDescUI->setText(record->description);
    // Generic because the two record types are handled by the same code. A cast that does not fit
    // gives null and is passed over, so a record of neither type leaves both labels as they were.
    const auto showUse = [this](const auto* item) {
        if (!item) return;
        m_pFromUI->setText(item->source);
        m_pUsageUI->setText(item->usage);
    };
    showUse(dynamic_cast<const PropCardRecord*>(record));
    showUse(dynamic_cast<const GiftCardRecord*>(record));
}
