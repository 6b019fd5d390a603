/*
 * Fills one exchange line from its table row, picks cards for it from the package, and hands the
 * result to the page through onExchange. SetInfo does the picking and can be called again on the
 * same line, which starts the choice over. On the stack tab only the number of pieces matters; on
 * the others single copies are chosen by id, and a tap on a needed card opens a list to change
 * them. The three arrays of needs, chosen cards and widgets share one index.
 */
#include "QXActivityCollectCell.h"

#include "CardTables.h"
#include "ExchangeTables.h"
#include "OwnRole.h"
#include "QXMicroCardUI.h"
#include "QXPropUseDialog.h"
#include "Role.h"
#include "engine/Log.h"

REGISTER_CLASS(QXActivityCollectCell, "QXActivityCollectCell.ccbi");

namespace {

constexpr int kTextTooFewCards = 411;
constexpr uint8_t kPaidInCoins = 1, kPaidInDiamonds = 2;

/// A copy that has never been raised: in the package, at level 1, with its template's grade and star.
bool IsFresh(const Card* card, const CardRecord& row) {
    // A null card or one that is not Equipment fails the cast and does not count as fresh.
    const auto* copy = dynamic_cast<const Equipment*>(card);
    return copy && copy->isDynamicCard() && copy->getLocation() == 0 && copy->getLevel() == 1 &&
           copy->getGrade() == row.getGrade() && copy->getStar() == row.getStar();
}

}  // namespace

engine::Ref<QXActivityCollectCell> QXActivityCollectCell::CreateCell(uint32_t id) {
    const auto cell = LoadLayout<QXActivityCollectCell>();
    if (cell) cell->SetInfo(id);
    return cell;
}

void QXActivityCollectCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pBody", m_pBody);
    layout.member("m_pNeed1", m_pNeeds[0]);
    layout.member("m_pNeed2", m_pNeeds[1]);
    layout.member("m_pNeed3", m_pNeeds[2]);
    layout.member("m_pNeed4", m_pNeeds[3]);
    layout.member("m_pAddFlag1", m_pAddFlags[0]);
    layout.member("m_pAddFlag2", m_pAddFlags[1]);
    layout.member("m_pAddFlag3", m_pAddFlags[2]);
    layout.member("m_pReward", m_pReward);
    layout.member("m_pExchangeButton", m_pExchangeButton);
    layout.member("m_pCost", m_pCost);
    layout.member("m_pDamondIcon", m_pDamondIcon);
    layout.member("m_pCoinIcon", m_pCoinIcon);
    layout.handler("onExchange", &QXActivityCollectCell::exchange);
}

void QXActivityCollectCell::onLoaded() {
    for (QXMicroCardUI* need : m_pNeeds) need->SetDelegate(this);
    m_pReward->SetDelegate(this);
    // The places given by the layout are kept before SetInfo moves the cards, so that repeated
    // calls spread them over the same width and do not drift.
    m_firstNeed = m_pNeeds.front()->position();
    m_lastNeed = m_pNeeds.back()->position();
}

void QXActivityCollectCell::SetInfo(uint32_t id) {
    m_id = id;
    m_selectedNeed = 0;
    m_needs.clear();
    for (auto& chosen : m_chosen) chosen.clear();
    const ExchangeCollectRecord* row = QXExchangeCollectTable::getInstance()->getData(id);
    // The table shows any cell that is in view, so it is the body that hides.
    if (!row) return m_pBody->setVisible(false);
    m_pBody->setVisible(true);
    m_tab = row->type;
    m_pReward->SetCard(row->rewardCardId);
    m_needs.assign(row->needs.begin(), row->needs.begin() + std::min(row->needs.size(), kMostNeeds));

    const size_t count = m_needs.size();
    for (size_t k = 0; k < kMostNeeds; ++k) {
        m_pNeeds[k]->setVisible(k < count);
        // A plus stands between two cards, so three needs show the first two of the three.
        if (k + 1 < kMostNeeds) m_pAddFlags[k]->setVisible(k + 1 < count);
        if (k >= count) continue;

        const card_num_info& need = m_needs[k];
        const CardRecord* card = QXCardTable::getInstance()->getData(need.template_id);
        const bool slotCard = card && QXCardType::isEquippedType(card->getType());
        // The stack tab takes only cards that are not slot cards, and the other tabs only slot
        // cards. An unknown card or a mismatch hides the whole line.
        if (!ENGINE_CHECK(card && slotCard != stacks())) return m_pBody->setVisible(false);
        m_pNeeds[k]->SetCard(need.template_id);

        if (stacks()) {
            const Item* stack = Inventory().getSCard(need.template_id);
            const uint32_t owned = stack ? stack->getNum() : 0;
            // Only the length counts here, as the entries are all the template id. With 5 pieces
            // owned and 3 needed there are 3 entries; with 2 owned there are 2, and the exchange
            // is refused.
            m_chosen[k].assign(std::min(owned, uint32_t{need.count}), uint32_t{need.template_id});
        } else {
            // Takes fresh copies until the need is met. Copies that have been raised are left out,
            // so they are handed in only if the player picks them.
            for (const Card* copy : Inventory().getCardsByTemplateId(need.template_id))
                if (m_chosen[k].size() < need.count && IsFresh(copy, *card)) m_chosen[k].push_back(copy->getId());
        }
        showCorner(k);
    }

    if (count >= 1) {
        // Divides the full width of the layout's row evenly. With the first card at 10, the last
        // at 250, a width of 60 and three needs, the step is 300 / 3 = 100: the cards are centred
        // on 60, 160 and 260, and the pluses stand at 110 and 210.
        const float step = (m_lastNeed.x - m_firstNeed.x + m_pNeeds.front()->size().width) / count;
        for (size_t i = 0; i < count; ++i) {
            m_pNeeds[i]->setAnchor({0.5f, 0});
            m_pNeeds[i]->setPosition({m_firstNeed.x + step * (i + 0.5f), m_firstNeed.y});
            if (i + 1 < count) m_pAddFlags[i]->setX(m_firstNeed.x + step * (i + 1));
        }
    }
    m_pCost->setText("+" + std::to_string(row->price));
    m_pCoinIcon->setVisible(row->costType == kPaidInCoins);
    m_pDamondIcon->setVisible(row->costType == kPaidInDiamonds);
}

void QXActivityCollectCell::showCorner(size_t need) {
    m_pNeeds[need]->SetShowCorner(true, static_cast<int>(m_needs[need].count), static_cast<int>(m_chosen[need].size()));
}

void QXActivityCollectCell::OnCardClicked(engine::Node* widget, ECardUIType kind) {
    auto* card = dynamic_cast<QXMicroCardUI*>(widget);
    if (kind != ECardUIType::Micro || !card) return;
    const int tag = card->tag();
    // The needed cards are tagged from 1, so tag 1 is index 0 in m_needs.
    const bool isNeed = card != m_pReward && tag >= 1 && static_cast<size_t>(tag) <= m_needs.size();
    // The reward and stacked cards offer no choice, so a tap only shows what they are.
    if (!isNeed || stacks()) return card->ShowInfoDialog();

    m_selectedNeed = static_cast<size_t>(tag - 1);
    std::vector<Card*> copies = Inventory().getCardsByTemplateId(m_needs[m_selectedNeed].template_id);
    Inventory().SortCard(copies, ECardSortType::WorstFirst);
    std::vector<Card*> preselected;
    // Ids are kept instead of pointers, so a copy that has since left the package is simply not
    // preselected.
    for (const uint32_t id : m_chosen[m_selectedNeed])
        if (Card* copy = Inventory().getDCard(id)) preselected.push_back(copy);
    QXSelectListUI::ShowMultiSelect(this, copies, preselected, m_needs[m_selectedNeed].count);
}

void QXActivityCollectCell::onMultiSelect(bool confirmed, const std::vector<Card*>& chosen) {
    // Cancelling keeps the earlier choice. The index is tested again because SetInfo may have
    // emptied the needs while the list was open.
    if (!confirmed || m_selectedNeed >= m_needs.size()) return;
    m_chosen[m_selectedNeed].clear();
    for (const Card* card : chosen) m_chosen[m_selectedNeed].push_back(card->getId());
    showCorner(m_selectedNeed);
}

void QXActivityCollectCell::exchange() {
    const ExchangeCollectRecord* row = QXExchangeCollectTable::getInstance()->getData(m_id);
    if (!row) return;
    // The price is checked before the cards, so a player short of both is told of the price first.
    if (row->costType == kPaidInCoins && Player().getCoin() < row->price)
        return QXPropUseDialog::ShowDialog(EUseOrBuyType::Coins, nullptr);
    if (row->costType == kPaidInDiamonds && Player().getDiamond() < row->price) return OfferRecharge();

    std::vector<card_num_info> sent;
    for (size_t k = 0; k < m_needs.size(); ++k) {
        const card_num_info& need = m_needs[k];
        // One need that falls short ends the whole exchange before onExchange is called.
        if (m_chosen[k].size() < need.count) return QXErrorPopUI::showErrorPop(Text2(kTextTooFewCards));
        // A stack goes as one entry with its template id and count, single copies as one entry
        // each: two copies with ids 71 and 72 become {71, 1} and {72, 1}.
        if (stacks())
            sent.push_back(need);
        else
            for (size_t i = 0; i < need.count; ++i) sent.push_back({m_chosen[k][i], 1});
    }
    if (onExchange) onExchange(m_id, sent);
}
