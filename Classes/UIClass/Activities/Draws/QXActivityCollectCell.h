// One collection of the card-collection page: up to four needed cards, the reward, and the price of the exchange.
// Slot cards are chosen from the package, fresh copies first, and the player may change the choice.
#pragma once

#include <array>
#include <functional>

#include "ListRows.h"
#include "QXCardUIDelegate.h"
#include "QXSelectListUI.h"
#include "SharedRecords.h"
#include "Toolkit.h"

class QXMicroCardUI;

class QXActivityCollectCell : public ShadedRow, public QXCardUIDelegate, public QXSelectUIDelegate {
public:
    static constexpr size_t kMostNeeds = 4;

    static engine::Ref<QXActivityCollectCell> CreateCell(uint32_t id);

    /// What the exchange button asks for: the row, and the cards to hand in.
    std::function<void(uint32_t id, const std::vector<card_num_info>& cards)> onExchange;

    void SetInfo(uint32_t id);
    uint32_t id() const { return m_id; }

    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;
    void onCardSelect(Card*) override {}
    void onMultiSelect(bool confirmed, const std::vector<Card*>& chosen) override;
    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void exchange();
    void showCorner(size_t need);
    bool stacks() const { return m_tab == kStackTab; }

    static constexpr uint8_t kStackTab = 4;

    engine::Node* m_pBody = nullptr;
    std::array<QXMicroCardUI*, kMostNeeds> m_pNeeds{};
    std::array<engine::Node*, kMostNeeds - 1> m_pAddFlags{};
    QXMicroCardUI* m_pReward = nullptr;
    engine::Button* m_pExchangeButton = nullptr;
    engine::Label* m_pCost = nullptr;
    engine::Sprite* m_pDamondIcon = nullptr;
    engine::Sprite* m_pCoinIcon = nullptr;

    uint32_t m_id = 0;
    uint8_t m_tab = 0;
    size_t m_selectedNeed = 0;
    std::vector<card_num_info> m_needs;
    /// For slot cards the ids of the cards chosen; for a stack, as many entries as pieces counted.
    std::array<std::vector<uint32_t>, kMostNeeds> m_chosen;
    engine::Point m_firstNeed, m_lastNeed;
};
