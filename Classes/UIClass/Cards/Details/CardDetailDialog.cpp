/*
 * Fills a card's detail dialog when it is entered: picture, description, grade, growth, value
 * range and title lists. The static record supplies what is common to the card, the equipment
 * object what belongs to this copy. Both must be there, or the dialog stays as the layout made it.
 */
#include "CardDetailDialog.h"

#include "CardLook.h"
#include "CardTables.h"
#include "QXDynamicCardUI.h"
#include "QXLabelTTF.h"
#include "QXTitleCellView.h"
#include "Toolkit.h"

namespace {

constexpr int kTextFirstGrowthName = 5;
constexpr int kTextFirstGrowthDescription = 10;

}  // namespace

engine::Color CardDetailDialog::getColorByGrade(int grade) {
    constexpr engine::Color kColors[] = {engine::kWhite, {0, 248, 44}, {29, 142, 244}, {255, 60, 182}, {253, 181, 60}};
    // Grades count from 1 here; anything outside 1 to 5 is white.
    return grade >= 1 && grade <= std::ssize(kColors) ? kColors[grade - 1] : engine::kWhite;
}

void CardDetailDialog::bind(engine::Binder& layout) {
    QXDialog::bind(layout);
    layout.member("m_pCardUI", m_pCardUI);
    layout.member("m_pDescUI", m_pDescUI);
    layout.member("m_pPingZhiUI", m_pPingZhiUI);
    layout.member("m_pPingZhiDescUI", m_pPingZhiDescUI);
    layout.member("m_pChengZhangUI", m_pChengZhangUI);
    layout.member("m_pChengZhangDescUI", m_pChengZhangDescUI);
    layout.member("m_pJingQiUI", m_pJingQiUI);
}

void CardDetailDialog::onEnter() {
    _initUIs();
}

void CardDetailDialog::_initUIs() {
    if (m_card.empty()) return;
    const auto* record = QXCardTable::getInstance()->getAs<SlaveCardRecord>(m_card.templateId());
    const Equipment* card = m_card.equipment();
    if (!ENGINE_CHECK(record && card)) return;

    // An owned card is drawn from its own equipment, any other from the record's id.
    if (m_card.isOwned())
        m_pCardUI->SetCard(card);
    else
        m_pCardUI->SetCard(record->id);
    m_pDescUI->setString(record->description);
    showGrade(card->getGrade());
    showGrowth(record->growthClass);
    const RepGlmInfo values = card->getRepGlm();
    m_pJingQiUI->setString(Utility::Format("%d~%d", values.a_min, values.a_max));

    m_titles.clear();
    // Filled before showLists, as titleRow reads the titles by index.
    QXGame::Center().GetCardChenHao(record->id, false, m_titles, card->getLocation(), card->getOrderCur());
    showLists(*card);
}

void CardDetailDialog::showGrade(int grade) {
    // The stored grade counts from 0, so grade 0 takes the first colour; a growth class already
    // counts from 1.
    m_pPingZhiUI->setColor(getColorByGrade(grade + 1));
    m_pPingZhiUI->setString(GradeName(grade));
    m_pPingZhiDescUI->setString(LevelCapText(grade));
}

void CardDetailDialog::showGrowth(int growthClass) {
    m_pChengZhangUI->setColor(getColorByGrade(growthClass));
    // Class 1 uses texts 5 and 10, class 5 texts 9 and 14.
    m_pChengZhangUI->setString(Text2(kTextFirstGrowthName + growthClass - 1));
    m_pChengZhangDescUI->setString(Text2(kTextFirstGrowthDescription + growthClass - 1));
}

engine::Ref<QXTitleCellView> CardDetailDialog::rowOf(const QXTableView& table) {
    const auto row = QXTitleCellView::CreateCell(false);
    if (row) row->Fit({table.size().width, kTitlePitch});
    return row;
}

engine::Ref<QXTableCellView> CardDetailDialog::titleRow(const QXTableView& table, int index) const {
    const auto row = rowOf(table);
    // An index beyond the titles throws.
    if (row) row->SetTitle(m_titles.at(index), false, true);
    return row;
}
