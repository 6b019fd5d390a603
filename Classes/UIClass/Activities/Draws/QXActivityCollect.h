// The activity centre's card collections: sets of cards, and coins or diamonds, for a better card, on four tabs.
#pragma once

#include <array>
#include <optional>

#include "SharedRecords.h"
#include "Toolkit.h"

class QXLabelTTF;

class QXActivityCollect : public engine::Layer {
public:
    static constexpr int kTabs = 4;

    static engine::Ref<QXActivityCollect> CreateLayer() { return LoadLayout<QXActivityCollect>(); }

    /// Every line already made chooses its cards again.
    void UpdateCells();

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    /// What was handed in, kept here so that the reply finds it whatever became of the line that asked.
    struct Exchange {
        uint32_t id = 0;
        std::vector<card_num_info> cards;
    };

    void onEnter() override;
    void onExit() override;

    void onSwitchTag(engine::Node* button);
    void _updateTagLabel();
    void _reloadCards();
    void _updateTimer();
    void _showTimer();
    /// Opens the preset tab once the list has come, also when another screen took over the wait.
    void _followState();
    void requestExchange(uint32_t id, const std::vector<card_num_info>& cards);
    void applyCollectExchange(const Exchange& sent);

    std::array<engine::Button*, kTabs> m_pSelectButtons{};
    std::array<engine::Node*, kTabs> m_captions{}, m_selectedMarks{}, m_plainMarks{};
    QXTableView* m_pRewardList = nullptr;
    QXLabelTTF* m_pTimer = nullptr;

    int m_tab = 0;
    std::vector<uint32_t> m_ids;
    std::optional<Exchange> m_pending;
    uint32_t m_seenChanges = 0;
};
