// One of the garden's four flowers to plant: its picture, how long it grows, the energy it needs and what it yields.
#pragma once

#include "Toolkit.h"

class QXPlantFlowerDelegate {
public:
    virtual ~QXPlantFlowerDelegate() = default;
    virtual void onPlantFlower(int flowerId) = 0;
};

class QXPlantCardUI : public engine::Layer {
public:
    static engine::Ref<QXPlantCardUI> CreateCard(int flowerId);

    /// Draws the flower's row; the same id again changes nothing.
    void SetFlowerID(int flowerId);
    void SetDelegate(QXPlantFlowerDelegate* delegate) { m_delegate = delegate; }

    void bind(engine::Binder& layout) override;

private:
    void onClick();

    engine::Sprite* m_pIcon = nullptr;
    engine::Label* m_pName = nullptr;
    engine::Label* m_pNeedEnergy = nullptr;
    engine::Label* m_pTotalGenerate = nullptr;
    int m_iFlowerId = -1;
    engine::Weak<QXPlantFlowerDelegate> m_delegate;
};
