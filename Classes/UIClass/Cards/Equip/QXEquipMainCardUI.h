// The large card of a slot's host on the equip screen, or her silhouette while the slot is empty.
#pragma once

#include "CardWidget.h"
#include "engine/Label.h"

class Equipment;
class QXLabelTTF;
class QXMainModelUI;
class QXStarBar;

class QXEquipMainCardUI : public CardWidget {
public:
    enum class Shadow { None, Girl, Child };

    QXEquipMainCardUI() : CardWidget(ECardUIType::EquipMain, Mark::Steady) {}

    /// Anything but a girl or a child leaves an empty frame.
    void SetCard(const Equipment* card);
    void SetShadow(Shadow shadow);

    void bind(engine::Binder& layout) override;

private:
    engine::Sprite* m_pShadow = nullptr;
    QXLabelTTF* m_pCardName = nullptr;
    QXMainModelUI* m_pModel = nullptr;
    engine::Label* m_pLevel = nullptr;
    QXStarBar* m_pStarBar = nullptr;
    engine::Sprite* m_pGrade = nullptr;
};
