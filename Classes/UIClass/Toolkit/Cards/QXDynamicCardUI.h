// The large face of a girl, child or equipment card: an owned one, or a template at level 1.
#pragma once

#include "CardWidget.h"
#include "ShownCard.h"
#include "engine/Label.h"

class QXMainModelUI;
class QXProgressBar;
class QXReincarnateIcon;
class QXStarBar;

class QXDynamicCardUI : public CardWidget {
public:
    static engine::Ref<QXDynamicCardUI> CreateCard(uint32_t templateId) { return Create<QXDynamicCardUI>(templateId); }
    static engine::Ref<QXDynamicCardUI> CreateCard(const Equipment* card) { return Create<QXDynamicCardUI>(card); }

    QXDynamicCardUI() : CardWidget(ECardUIType::Dynamic, Mark::Blinking) {}

    /// 0, or null, leaves an empty frame.
    void SetCard(uint32_t templateId) { show(ShownCard(templateId)); }
    void SetCard(const Equipment* card) { show(ShownCard(card)); }

    /// The selection mark becomes a tick.
    void SetToMultiSelect();
    /// Shows the lock, if the role may not equip the card.
    void CheckLockShow(bool show);
    /// Shows the stamp, if the card is in a slot.
    void ShowEuipTip(bool show);
    /// A silhouette: a woman for odd kinds, a child for even ones, none for 0.
    void SetShadow(int kind);
    /// Off, the seals of grade and speed let touches through.
    void SetTipsEnabled(bool enabled);

    void ResetLevelAndExp();
    /// Counts level and bar up from the card's own, in at most that many steps.
    void ShowLevelUp(int targetLevel, int targetExperience, int steps, float secondsPerStep);

    void bind(engine::Binder& layout) override;

private:
    struct LevelUp {
        int steps = 0;
        int stepsDone = 0;
        int startLevel = 0;
        int shownLevel = 0;
        int targetLevel = 0;
        float targetPercent = 0;
        float secondsPerStep = 0;
        engine::Ref<engine::Action> action;
    };

    void show(const ShownCard& card);
    void showFigure(const CardRecord& record);
    void showBadges(const CardRecord& record, int grade);
    void showLevel(int level);
    void stepLevelUp();
    void onQualityTip(engine::Button* sender);
    void onSpeedTip(engine::Button* sender);

    QXMainModelUI* m_pModel = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Sprite* m_pCardEdge = nullptr;
    engine::Sprite* m_pShadow = nullptr;
    engine::Label* m_pCardName = nullptr;
    QXStarBar* m_pStarBar = nullptr;
    engine::Label* m_pLevel = nullptr;
    QXProgressBar* m_pExpBar = nullptr;
    engine::Sprite* m_pTypeTag = nullptr;
    engine::Node* m_pStyleBack = nullptr;
    engine::Sprite* m_pStyle = nullptr;
    engine::Button* m_pGrade = nullptr;
    engine::Button* m_pSpeed = nullptr;
    QXReincarnateIcon* m_pReincarnateIcon = nullptr;
    engine::Node* m_pEquipMark = nullptr;
    engine::Node* m_pLockMark = nullptr;
    engine::Label* m_pLockText = nullptr;

    ShownCard m_card;
    LevelUp m_levelUp;
    bool m_locked = false;
};
