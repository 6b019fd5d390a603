/*
 * Gives the tabs their common parts: a pair of labels for a value range, a sorted list of ids, and
 * small card cells whose own clicks are off.
 */
#include "EnhanceTab.h"

#include "QXMicroCardUI.h"

void EnhanceTab::BoundLabels::bind(engine::Binder& layout, const std::string& suffix) {
    layout.member("m_lableRep" + suffix, upper);
    layout.member("m_lableGlm" + suffix, lower);
}

void EnhanceTab::BoundLabels::show(const RepGlmInfo& attributes) const {
    upper->setText(std::to_string(attributes.a_max));
    lower->setText(std::to_string(attributes.a_min));
}

// The vector is taken by value, so sorting does not reorder the caller's list.
std::vector<uint32_t> EnhanceTab::idsWorstFirst(std::vector<Card*> cards) {
    inventory().SortCard(cards, ECardSortType::WorstFirst);
    std::vector<uint32_t> ids;
    for (const Card* card : cards) ids.push_back(card->getId());
    return ids;
}

engine::Ref<QXMicroCardUI> EnhanceTab::createCell(const Card* card) {
    const auto cell = QXMicroCardUI::CreateCard(card);
    if (cell) cell->SetClickable(false);
    return cell;
}
