/*
 * Handles picking material cards and using them up. Clicks and automatic picks both go through
 * pick, where the derived tab's recalculate accepts or rejects the new selection. confirmAndSend
 * checks coins and precious cards before send; request then remembers the ids that leave, and
 * payAndConsume uses up exactly those.
 */
#include "FeedingTab.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "CardRanks.h"
#include "CardTables.h"
#include "QXCostLabel.h"
#include "QXMicroCardUI.h"
#include "Toolkit.h"

namespace {

// The largest number that the request's count field can hold; one more material would not fit.
constexpr size_t kMostMaterials = std::numeric_limits<decltype(card_uplevel_info::count)>::max();

/// How great a pity it would be to use the card up: 0 for none, else its quality.
int WarningLevel(const Equipment* material) {
    constexpr int kPreciousStar = 5;
    if (!material || material->getStar() < kPreciousStar) return 0;
    const int quality = QXCardTable::getInstance()->getCardQuality(material->getTemplateId());
    // With five stars or more, kRareQuality counts at any grade, and a lower quality only from
    // grade 2 on.
    return quality == kRareQuality || (quality < kRareQuality && material->getGrade() > 1) ? quality : 0;
}

}  // namespace

void FeedingTab::list(std::vector<Card*> candidates) {
    // The card being enhanced must not be offered as its own material.
    std::erase(candidates, &card());
    m_candidates = idsWorstFirst(std::move(candidates));
    m_getCardsButton->setVisible(m_candidates.empty());
    reloadTable();
}

void FeedingTab::reloadTable() {
    // Selected indices mean nothing for a new list. They are cleared before Show, since making a
    // cell can already pick it.
    m_selection.clear();
    m_screen.m_pCardTable->Show(
        m_candidates.size(), {.pitch = kCellPitch, .perLine = 2, .topDown = false},
        [this](int index) { return getCellView(index); }, [this](int index) { OnCellClicked(index); });
}

engine::Ref<QXTableCellView> FeedingTab::getCellView(int index) {
    const Equipment* material = inventory().getDCard(m_candidates[index]);
    const auto cell = createCell(material);
    if (cell && picksByItself(material)) cell->SetSelected(pick(index));
    return cell;
}

void FeedingTab::OnCellClicked(int index) {
    QXTableCellView* cell = m_screen.m_pCardTable->CellOfEntry(index);
    if (m_screen.isBusy() || !cell) return;

    // A count of 1 means that the card was picked, so this click takes it back and the price is
    // worked out again.
    if (std::erase(m_selection, index)) {
        cell->SetSelected(false);
        recalculate();
    } else if (pick(index)) {
        cell->SetSelected(true);
        m_screen._checkGuid();
    }
}

bool FeedingTab::pick(int index) {
    if (m_selection.size() == kMostMaterials) return false;
    // Added before the check because recalculate judges the selection as a whole; a refusal takes
    // it out again.
    m_selection.push_back(index);
    if (recalculate()) return true;
    m_selection.pop_back();
    return false;
}

std::vector<uint32_t> FeedingTab::materialIds() const {
    std::vector<uint32_t> ids;
    for (int index : m_selection) ids.push_back(m_candidates[index]);
    return ids;
}

void FeedingTab::showPrice(uint32_t coins) {
    m_price = coins;
    m_priceLabel->setData(CostLabelTypeEnum::Coins, coins);
}

void FeedingTab::confirmAndSend(QXUplevelCardUI::Question question) {
    if (m_screen.checkCoin(m_price) && !checkCardTip(question)) send();
}

bool FeedingTab::checkCardTip(QXUplevelCardUI::Question question) {
    constexpr int kTextFirstWarning = 50;
    int level = 0;
    // The most precious card decides the question: levels 1 and 3 together give 3, hence text 50 +
    // 3 - 1 = 52.
    for (uint32_t id : materialIds()) level = std::max(level, WarningLevel(inventory().getDCard(id)));
    if (level > 0) QXYesNoDialog::ShowDialog(&m_screen, question, Text(kTextFirstWarning + level - 1));
    return level > 0;
}

bool FeedingTab::hasMaterials(int textIfNone) const {
    constexpr float kSeconds = 1;
    if (m_selection.empty()) QXErrorPopUI::showErrorPop(Text(textIfNone), kSeconds);
    return !m_selection.empty();
}

void FeedingTab::request(RequestResult (*sender)(const CardFeeding&)) {
    m_sentIds = materialIds();
    m_screen.await(sender({{.card_id = card().getId()}, m_sentIds}));
}

bool FeedingTab::isAnswered(uint32_t cardId) const {
    if (cardId == card().getId()) return true;
    engine::logInfo("QXUplevelCardUI::onEffectOver %u %u", card().getId(), cardId);
    return false;
}

void FeedingTab::payAndConsume(uint32_t coinsLeft) {
    m_screen.setBalance(CostTypeEnum::Coins, coinsLeft);
    // Emptying m_sentIds in the same step keeps a second call from consuming the cards again.
    inventory().consumeCard(std::exchange(m_sentIds, {}));
}
