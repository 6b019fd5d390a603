// A square icon of a card with its name, for slot boards and the line-up.
#pragma once

#include "Card.h"
#include "CardWidget.h"

class QXLabelTTF;

enum class ESlotType {
    LockedGirl,
    LockedHousehold,
    Wife,
    Goddess,
    Housekeeper,
    Child,
    LineupGoddess,
    Order1,
    Order2,
    Order3,
    Order4,
};

class QXIconCardUI : public CardWidget {
public:
    static engine::Ref<QXIconCardUI> CreateCard(uint32_t templateId) { return Create<QXIconCardUI>(templateId); }
    static engine::Ref<QXIconCardUI> CreateCard(const Card* card) { return Create<QXIconCardUI>(card); }

    QXIconCardUI() : CardWidget(ECardUIType::Icon, Mark::Steady) {}

    /// 0, or null, leaves an empty frame.
    void SetCard(uint32_t templateId);
    void SetCard(const Card* card) { SetCard(card ? card->getTemplateId() : 0); }

    /// A locked slot names the level that opens it, and hides when no level will.
    void SetToSlot(ESlotType slot, uint32_t templateId);
    void SetToLineupSlot(ESlotType slot);

    void bind(engine::Binder& layout) override;

private:
    void showMark(ESlotType slot);
    void showOpeningLevel(uint32_t level);
    void showContents(bool picture, bool name);

    engine::Sprite* m_pPicture = nullptr;
    engine::Sprite* m_pRim = nullptr;
    engine::Node* m_pNameBack = nullptr;
    QXLabelTTF* m_pCardName = nullptr;
    engine::Sprite* m_pSlotMark = nullptr;
};
