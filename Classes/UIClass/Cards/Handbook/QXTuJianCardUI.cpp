#include "QXTuJianCardUI.h"

#include "CardLook.h"
#include "CardTables.h"
#include "Equipment.h"
#include "LabelHelpers.h"
#include "QXCardType.h"
#include "QXDialogManager.h"
#include "Toolkit.h"

REGISTER_CLASS(QXTuJianCardUI, "QXTuJianCard.ccbi");

engine::Ref<QXTuJianCardUI> QXTuJianCardUI::CreateCard(uint32_t templateId) {
    auto card = LoadLayout<QXTuJianCardUI>();
    if (card) card->SetCard(templateId);
    return card;
}

engine::Ref<QXTuJianCardUI> QXTuJianCardUI::CreateCard(Equipment* owned) {
    auto card = LoadLayout<QXTuJianCardUI>();
    if (card) card->SetCard(owned);
    return card;
}

void QXTuJianCardUI::bind(engine::Binder& layout) {
    layout.member("m_pCardLayer", m_pCardLayer);
    layout.member("m_TuJIanCardModel", m_TuJIanCardModel);
    layout.member("m_name", m_name);
}

void QXTuJianCardUI::onEnter() {
    m_TuJIanCardModel->SetDelegate(this);
}

void QXTuJianCardUI::SetCard(uint32_t templateId) {
    m_templateId = templateId;
    m_card = nullptr;
    show(templateId);
}

void QXTuJianCardUI::SetCard(Equipment* owned) {
    m_templateId = 0;
    m_card = owned;
    show(owned ? owned->getTemplateId() : 0);
}

void QXTuJianCardUI::show(uint32_t templateId) {
    m_pCardLayer->setVisible(templateId != 0);
    if (templateId == 0) return;
    const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
    if (!ENGINE_CHECK(record)) return;
    const bool figure = QXCardType::isMainType(record->type) && ShowFigureOf(*record, m_TuJIanCardModel);
    m_TuJIanCardModel->setVisible(figure);
    Utility::loadCardNameByQuality(m_name, static_cast<uint8_t>(record->getQuality()), record->name);
}

void QXTuJianCardUI::SetClickable(bool clickable) {
    m_clickable = clickable;
    m_TuJIanCardModel->SetClickable(clickable);
}

void QXTuJianCardUI::SetShadow(bool shadow, bool second) {
    m_TuJIanCardModel->ShowShadow(shadow, second);
}

void QXTuJianCardUI::SetName(const std::string& name) {
    m_name->setText(name);
}

void QXTuJianCardUI::OnModelClicked(QXMainModelUI*) {
    if (m_clickable && m_templateId != 0) QXDialogManager::GetSingletion().ShowCardDialog(m_templateId);
}
