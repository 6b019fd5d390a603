// The details of a girl or a child: with her skills and the children that she can have, or with its possible mothers.
#pragma once

#include "CardDetailDialog.h"
#include "GirlSlots.h"

class QXGirlCardDialog : public CardDetailDialog {
public:
    static engine::Ref<QXGirlCardDialog> CreateInstance();

    engine::Ref<QXTableCellView> getCellView(QXTableView* table, int index) override;
    int getContentLength(QXTableView* table) override;
    int getCellCount(QXTableView* table) override;

    void bind(engine::Binder& layout) override;

private:
    void showLists(const Equipment& card) override;

    QXTableView* m_pSkillTable = nullptr;
    QXTableView* m_pBoyTable = nullptr;
    QXLabelTTF* m_pAtrrName = nullptr;
    engine::Sprite* m_pSkillTip = nullptr;
    engine::Sprite* m_pBirthTip1 = nullptr;
    engine::Sprite* m_pTitleTip = nullptr;
    engine::Sprite* m_pBirthTip2 = nullptr;
    engine::Node* m_pNoBirthTip = nullptr;

    std::vector<uint32_t> m_relatives;
    std::vector<GirlSkillState> m_skills;
};
