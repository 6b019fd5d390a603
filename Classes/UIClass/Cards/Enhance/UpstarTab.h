// Spending star-up props, one at a time, for the potential that takes the card to its next star.
#pragma once

#include "EnhanceTab.h"

class QXStarBar;
struct UpstarProbRecord;

class UpstarTab : public EnhanceTab {
public:
    using EnhanceTab::EnhanceTab;

    void bind(engine::Binder& layout) override;
    void open() override;
    /// Keeps to the chosen prop while there is one left.
    void load();
    void apply(const res_card_upstar_info& answer);

private:
    struct StarPanel {
        void bind(engine::Binder& layout, const std::string& suffix);
        void show(const Equipment& card, uint16_t star, const RepGlmInfo& attributes) const;

        QXStarBar* stars = nullptr;
        BoundLabels bounds;
        engine::Label* room = nullptr;
    };

    void listProps();
    engine::Ref<QXTableCellView> getCellView(uint32_t propId) const;
    void choose(uint32_t propId);
    void showTerms(const UpstarProbRecord& terms);
    void toggle(uint8_t option);
    void showOptions();
    void onButtonUpstarClick();

    engine::Button* m_buttonUpstar = nullptr;
    engine::Button* m_buttonBuyUpstarCard = nullptr;
    QXTableView* m_pCardTableUS = nullptr;
    engine::Label* m_labelNeedPotential = nullptr;
    engine::Label* m_labelProvidePotential = nullptr;
    engine::Label* m_labelAddProb = nullptr;
    engine::Label* m_labelAddProbFlag = nullptr;
    QXCostLabel* m_upstarUpProPrice = nullptr;
    QXCostLabel* m_upstarNotDecreasePrice = nullptr;
    engine::Sprite* m_spriteUSGou1 = nullptr;
    engine::Sprite* m_spriteUSGou2 = nullptr;
    StarPanel m_before;
    StarPanel m_after;

    std::vector<uint32_t> m_propIds;
    uint32_t m_chosenId = 0;
    uint8_t m_options = 0;
    /// The card as it was when the attempt was sent, which its answer is shown against.
    struct Sent {
        uint32_t star = 0, potential = 0;
        RepGlmInfo attributes{};
    } m_sent;
};
