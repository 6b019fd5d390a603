// The small face of any card, for rewards, pickers and slots.
#pragma once

#include "CardWidget.h"
#include "QXCardType.h"
#include "ShownCard.h"
#include "engine/Label.h"

class QXLabelTTF;
class QXStarBar;

class QXMicroCardUI : public CardWidget {
public:
    static engine::Ref<QXMicroCardUI> CreateCard(uint32_t templateId) { return Create<QXMicroCardUI>(templateId); }
    static engine::Ref<QXMicroCardUI> CreateCard(const Card* card) { return Create<QXMicroCardUI>(card); }
    static engine::Ref<QXMicroCardUI> CreateCard(const ShownCard& card) { return Create<QXMicroCardUI>(card); }

    QXMicroCardUI() : CardWidget(ECardUIType::Micro, Mark::Steady) {}

    /// 0, or null, leaves an empty frame.
    void SetCard(uint32_t templateId) { show(ShownCard(templateId)); }
    void SetCard(const Card* card) { show(ShownCard(card)); }
    void SetCard(const ShownCard& card) { show(card); }
    CardSubTypeEnum getQXCardType() const { return m_type; }

    /// "have/need", in red while some are lacking.
    void SetShowCorner(bool show, int need, int have);
    /// "x3".
    void SetShowCountCorner(bool show, int count);
    /// Selection shows as a tick from now on.
    void SetToSingleSelect();
    void SetSelected(bool selected) override;

    /// Marks an owned card that the role may not equip; anything else becomes an offer to get a card of that type.
    void ShowEquipState(int type);
    /// The outline of the type that belongs in this empty slot; 0 for none.
    void SetShadow(int type);
    void SetToLock(int openingLevel);

    void ShowFadeOutFadeIn(float outSeconds, float waitSeconds, float inSeconds);
    void ShowInfoDialog();

    void bind(engine::Binder& layout) override;

private:
    void show(const ShownCard& card);
    void showCorner(bool show, const std::string& text, engine::Color color);

    engine::Sprite* m_pShadow = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Sprite* m_pRim = nullptr;
    QXLabelTTF* m_pCardName = nullptr;
    engine::Sprite* m_pGrade = nullptr;
    QXStarBar* m_pStarBar = nullptr;
    engine::Node* m_pLevelBack = nullptr;
    engine::Label* m_pLevel = nullptr;
    engine::Node* m_pCornerBack = nullptr;
    engine::Label* m_pCorner = nullptr;
    engine::Label* m_pLockText = nullptr;
    engine::Node* m_pEquipState = nullptr;
    engine::Node* m_pSingleSelect = nullptr;

    ShownCard m_card;
    CardSubTypeEnum m_type{};
    bool m_singleSelect = false;
};
