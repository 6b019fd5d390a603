// Feeding cards of the same type to the card, for experience and levels.
#pragma once

#include "FeedingTab.h"

class UplevelTab : public FeedingTab {
public:
    using FeedingTab::FeedingTab;

    void bind(engine::Binder& layout) override;
    void open() override;
    void send() override;
    void apply(const res_card_uplevel_info& answer);

    /// While the tick is on, cheap cards are picked as they first come into view.
    bool isAutoSelecting() const { return m_spriteGouSelect->isVisible(); }
    void setAutoSelect(bool on) { m_spriteGouSelect->setVisible(on); }

private:
    bool recalculate() override;
    bool picksByItself(const Equipment* material) const override;
    void showGain(uint16_t newLevel, const rep_glm_info& gain);
    void explain(int code);
    bool canUpgradeNow() const;

    void onButtonGouClick();
    void onButtonUplevelClick();
    void onButtonGetUplevelCardClick();

    engine::Button* m_buttonUplevel = nullptr;
    engine::Button* m_buttonBuyUplevelCard = nullptr;  ///< Never shown: no shop sells materials.
    engine::Label* m_pLabelSelectStar = nullptr;
    engine::Sprite* m_spriteGouSelect = nullptr;
    engine::Label* m_lableLevelBeforeUL = nullptr;
    engine::Label* m_lableLevelAfterUL = nullptr;
    engine::Label* m_lableLevelAfterDeltaUL = nullptr;
    engine::Sprite* m_spriteRepAfterDeltaUp = nullptr;
    engine::Sprite* m_spriteGlmAfterDeltaUp = nullptr;
    BoundLabels m_before;
    BoundLabels m_after;
    BoundLabels m_gain;
};
