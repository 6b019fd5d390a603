// The large face of a prop or a gift.
#pragma once

#include "CardWidget.h"
#include "engine/Label.h"

class QXStarBar;

class QXPropCardUI : public CardWidget {
public:
    static engine::Ref<QXPropCardUI> CreateCard(uint32_t templateId) { return Create<QXPropCardUI>(templateId); }

    QXPropCardUI() : CardWidget(ECardUIType::Prop, Mark::Blinking) {}

    /// 0 leaves an empty frame.
    void SetCard(uint32_t templateId);
    uint32_t getTemplateId() const { return m_templateId; }
    /// The line that tells how many are owned.
    void ShowCardNum(bool show, int count);

    void bind(engine::Binder& layout) override;

private:
    engine::Sprite* m_pPicture = nullptr;
    engine::Label* m_pCardName = nullptr;
    engine::Label* m_pDescription = nullptr;
    engine::Label* m_pOwned = nullptr;
    QXStarBar* m_pStarBar = nullptr;
    engine::Sprite* m_pTypeTag = nullptr;
    engine::Sprite* m_pGrade = nullptr;

    uint32_t m_templateId = 0;
};
