// One helper: the girl that she lends, how strong she is, her skills, and whether her owner is a friend.
#pragma once

#include "QXTableCellView.h"
#include "engine/Sprite.h"

class QXIconCardUI;
class QXLabelTTF;
class QXLittleSkillIcon;

class QXHelperCell : public QXTableCellView {
public:
    static engine::Ref<QXHelperCell> CreateCard(uint32_t helperIndex);

    void setInfo(uint32_t helperIndex);
    void SetSelected(bool selected) override;
    void OnPressIn() override;
    void OnPressUp() override;

    void bind(engine::Binder& layout) override;

private:
    engine::Sprite* m_pBackGround = nullptr;
    engine::Node* m_pCardLayer = nullptr;
    engine::Sprite* m_pSelectImage = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXIconCardUI* m_pGirlCard = nullptr;
    QXLabelTTF* m_pConnection = nullptr;
    QXLabelTTF* m_pAttr = nullptr;
    QXLittleSkillIcon* m_pSkill1 = nullptr;
    QXLittleSkillIcon* m_pSkill2 = nullptr;
};
