/*
 * Fills the large card of a host from its table record and its own level, stars and grade. SetCard
 * and SetShadow do not touch each other's parts, so a caller that empties or fills a slot has to
 * call both.
 */
#include "QXEquipMainCardUI.h"

#include "CardLook.h"
#include "CardTables.h"
#include "Equipment.h"
#include "LabelHelpers.h"
#include "QXCardType.h"
#include "QXLabelTTF.h"
#include "QXMainModelUI.h"
#include "QXStarBar.h"
#include "Toolkit.h"

REGISTER_CLASS(QXEquipMainCardUI, "QXEquipMainCardUI.ccbi");

void QXEquipMainCardUI::bind(engine::Binder& layout) {
    CardWidget::bind(layout);
    layout.member("m_pShadow", m_pShadow);
    layout.member("m_pCardName", m_pCardName);
    layout.member("m_pModel", m_pModel);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pStarBar", m_pStarBar);
    layout.member("m_pGrade", m_pGrade);
}

void QXEquipMainCardUI::SetCard(const Equipment* card) {
    const CardRecord* record = card ? QXCardTable::getInstance()->getData(card->getTemplateId()) : nullptr;
    // Null is a proper argument and means an empty slot; a card without a table record is not.
    ENGINE_CHECK(record || !card);
    const bool isHost = record && QXCardType::isMainType(record->type);
    m_pCardLayer->setVisible(isHost);
    m_pBackItem->setFrame(LargeQualityFrame(isHost ? record : nullptr));
    // The name, level and stars keep their last values here; the layer hidden above is shown again
    // only for a host.
    if (!isHost) return;

    ShowFigureOf(*record, m_pModel);
    m_pLevel->setText(Utility::Format("LV.%d", card->getLevel()));
    m_pStarBar->setStar(card->getStar());
    Utility::loadCardNameByQuality(m_pCardName, record->getQuality(), record->name);
    ShowIfAny(m_pGrade, GradeSeal(card->getGrade()));
}

void QXEquipMainCardUI::SetShadow(Shadow shadow) {
    m_pShadow->setVisible(shadow != Shadow::None);
    if (shadow != Shadow::None) m_pShadow->setPicture(shadow == Shadow::Girl ? "a_mz00.png" : "a_jz00.png");
}
