/*
 * Fills the large prop face from the card table. SetCard looks the template up and writes its
 * texts, stars and pictures into the nodes that bind took from the layout, so bind must have run
 * first.
 */
#include "QXPropCardUI.h"

#include "CardLook.h"
#include "CardTables.h"
#include "QXCardType.h"
#include "QXStarBar.h"
#include "Toolkit.h"

REGISTER_CLASS(QXPropCardUI, "QXPropCard.ccbi");

void QXPropCardUI::bind(engine::Binder& layout) {
    CardWidget::bind(layout);
    layout.member("m_pPicture", m_pPicture);
    layout.member("m_pCardName", m_pCardName);
    layout.member("m_pDescription", m_pDescription);
    layout.member("m_pOwned", m_pOwned);
    layout.member("m_pStarBar", m_pStarBar);
    layout.member("m_pTypeTag", m_pTypeTag);
    layout.member("m_pGrade", m_pGrade);
}

void QXPropCardUI::SetCard(uint32_t templateId) {
    m_templateId = templateId;
    const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
    // Only an unknown id other than 0 stops here, with the old face left up. 0 goes on with a null
    // record: the card layer is hidden, LargeQualityFrame gets that null, and the return below
    // keeps it from being dereferenced.
    if (!ENGINE_CHECK(record || templateId == 0)) return;
    m_pCardLayer->setVisible(record != nullptr);
    m_pBackItem->setFrame(LargeQualityFrame(record));
    if (!record) return;

    m_pCardName->setText(record->name);
    m_pDescription->setText(record->description);
    m_pStarBar->setStar(record->star);
    ShowIfAny(m_pPicture, Illustration(*record));
    ShowIfAny(m_pGrade, GradeSeal(GradeOfItem(*record)));
    m_pTypeTag->setFrame(TypeTag(QXCardType::isGiftType(record->type) ? kCardFirstGift : kCardOtherProp));
}

void QXPropCardUI::ShowCardNum(bool show, int count) {
    constexpr int kTextOwned = 45;
    m_pOwned->setVisible(show);
    m_pOwned->setText(Text2(kTextOwned, count));
}
