// What the level-up and the upgrade share: a table of cards to pick from, and using the picked ones up.
#pragma once

#include "EnhanceTab.h"

class FeedingTab : public EnhanceTab {
public:
    using EnhanceTab::EnhanceTab;

    /// Indices into the table, in the order picked.
    const std::vector<int>& selection() const { return m_selection; }
    bool hasCandidates() const { return !m_candidates.empty(); }
    /// Asks no more questions.
    virtual void send() = 0;

protected:
    /// Prices and previews the selection. False if it cannot stand.
    virtual bool recalculate() = 0;
    /// Asked about each card when its cell is made.
    virtual bool picksByItself(const Equipment*) const { return false; }

    void list(std::vector<Card*> candidates);
    /// Starts the table anew, with nothing picked.
    void reloadTable();
    const std::vector<uint32_t>& candidates() const { return m_candidates; }
    std::vector<uint32_t> materialIds() const;
    void showPrice(uint32_t coins);

    /// Sends, unless coins are short or the player must first be asked that question about precious materials.
    void confirmAndSend(QXUplevelCardUI::Question question);
    /// With none it says that text.
    bool hasMaterials(int textIfNone) const;
    void request(RequestResult (*sender)(const CardFeeding&));
    /// Whether a reply is about this card.
    bool isAnswered(uint32_t cardId) const;
    void payAndConsume(uint32_t coinsLeft);

    QXCostLabel* m_priceLabel = nullptr;
    engine::Button* m_getCardsButton = nullptr;

private:
    engine::Ref<QXTableCellView> getCellView(int index);
    void OnCellClicked(int index);
    bool pick(int index);
    bool checkCardTip(QXUplevelCardUI::Question question);

    std::vector<uint32_t> m_candidates;
    std::vector<int> m_selection;
    /// Kept apart: a table that is still rolling can add to the selection after the request has left.
    std::vector<uint32_t> m_sentIds;
    /// As last calculated: a new list shows no price, but keeps this one.
    uint32_t m_price = 0;
};
