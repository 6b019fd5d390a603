// Feeding cards of the same type and star to the card, for its next grade and with it a higher level cap.
#pragma once

#include "FeedingTab.h"

struct res_card_upgrade_info;

class UpgradeTab : public FeedingTab {
public:
    using FeedingTab::FeedingTab;

    void bind(engine::Binder& layout) override;
    void open() override;
    void send() override;
    void apply(const res_card_upgrade_info& answer);

private:
    struct GradePanel {
        void bind(engine::Binder& layout, const std::string& suffix);
        void show(int grade) const;

        // One mark for each grade, lowest first: grade 1 is marks[0].
        std::array<engine::Sprite*, QXCardType::getMaxCardGrade()> marks{};
        engine::Label* description = nullptr;
    };

    bool recalculate() override;
    // A grade above the maximum counts as the top too, so open never aims beyond it.
    bool isAtTopGrade() const { return card().getGrade() >= QXCardType::getMaxCardGrade(); }
    void showChosen(int chosen, int needed);
    void showShortage(int needed);
    void showListPrice(int targetGrade);
    void priceSelection();

    void onButtonUpgradeClick();
    void onButtonGetUpgradeCardClick();

    engine::Button* m_buttonUpgrade = nullptr;
    engine::Label* m_labelNeedSameStarCard = nullptr;
    // Takes the place of m_labelNeedSameStarCard while all candidates together are worth less than
    // the step needs; showShortage keeps exactly one of the two visible.
    engine::Label* m_labelAllCard = nullptr;
    engine::Label* m_labelNeedCardStar = nullptr;
    GradePanel m_before;
    // The grade aimed at, which equals the one in m_before at the top.
    GradePanel m_after;
};
