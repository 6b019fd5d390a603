// Sets the order in which the girls use their skills in a fight. Nothing is kept until the server has agreed.
#pragma once

#include <array>
#include <vector>

#include "GirlSlots.h"
#include "QXCardUIDelegate.h"
#include "Toolkit.h"

class QXIconCardUI;

class QXLineUpDialog : public ModalDialog, public QXCardUIDelegate {
public:
    static void ShowDialog();

    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;

    void bind(engine::Binder& layout) override;

private:
    static constexpr int kPositions = GirlSlots::kMaxSlots;
    /// Girls go by the number of their slot, from 1.
    static constexpr int kNobody = 0;

    void onEnter() override;
    void _setLineUp(uint16_t word);
    uint16_t _getLineUp() const;
    bool isPlaced(int girl) const;
    void _autoLine(int girl);
    void _lineUp(int position, int girl);
    void _resetUIStates();
    void _reloadSkills();
    void onYes();

    QXTableView* m_pSkillTable = nullptr;
    QXIconCardUI* m_pFlyIcon = nullptr;
    std::array<QXIconCardUI*, kPositions> m_pOrderIcons{};
    std::array<QXIconCardUI*, kPositions> m_pGirlIcons{};

    std::array<int, kPositions> m_order{};
    int m_movedGirl = kNobody;
};
