// One guild in the guild list: its place, name, level and members.
#pragma once

#include "QXTableCellView.h"
#include "SocialRecords.h"
#include "engine/Label.h"

class QXSociatyCell : public QXTableCellView {
public:
    // Gives an empty reference if the layout can't be loaded.
    static engine::Ref<QXSociatyCell> CreateCell(const bloc_info* guild, int order);

    // A null guild hides the row and leaves its labels as they were.
    void SetInfo(const bloc_info* guild, int order);
    void SetSelected(bool selected) override;
    void OnPressIn() override;
    void OnPressUp() override;
    void bind(engine::Binder& layout) override;

private:
    void light();

    // Kept apart from m_pressed, so that lifting the finger doesn't put out the light of a chosen
    // row.
    bool m_selected = false;
    bool m_pressed = false;
    engine::Node* m_pSelectedColor = nullptr;
    engine::Label* m_pOrder = nullptr;
    engine::Label* m_pName = nullptr;
    engine::Label* m_pLevel = nullptr;
    engine::Label* m_pMember = nullptr;
};
