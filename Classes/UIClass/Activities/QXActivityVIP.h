// The activity centre's VIP page: the role's level, what is missing to the next, each level's privileges, and the
// day's VIP diamonds.
#pragma once

#include <optional>
#include <vector>

#include "DayTurn.h"
#include "Toolkit.h"

class QXLabelTTF;
class QXProgressBar;

class QXActivityVIP : public engine::Layer {
public:
    static engine::Ref<QXActivityVIP> CreateLayer() { return LoadLayout<QXActivityVIP>(); }

    /// For the info dialog: nothing on it to press.
    void setForInfo();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void showOwnLevel();
    void showGetButton();
    void listLevels();
    void select(int entry);
    void onGet();
    void onRecharge();

    engine::Label* m_pCurrentVIP = nullptr;
    QXLabelTTF* m_pNeedDiamond = nullptr;
    QXProgressBar* m_pProgress = nullptr;
    QXLabelTTF* m_pProgressNum = nullptr;
    QXTableView* m_vipList = nullptr;
    QXLabelTTF* m_pContent = nullptr;
    engine::Button* m_pGetButton = nullptr;
    engine::Button* m_pRechargeButton = nullptr;

    /// Lowest first, as they read from the top.
    std::vector<uint32_t> m_levels;
    std::optional<int> m_selected;
    DayTurnWatch m_dayTurn;
    bool m_forInfo = false;
};
