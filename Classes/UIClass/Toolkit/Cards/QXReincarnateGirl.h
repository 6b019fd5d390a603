// One girl, or child, of the reincarnation list as a page: her figure, name, stars, order, favour and cool-down.
// The reincarnation carousel and the children's order screen both show their cards on these pages.
#pragma once

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXMainModelUI;
class QXProgressBar;
class QXReincarnateGirl;
class QXReincarnateIcon;
class QXStarBar;
class Equipment;
struct reincarnate_info;

class QXReincarnateGirlDelegate {
public:
    virtual ~QXReincarnateGirlDelegate() = default;
    virtual void OnModelClicked(QXReincarnateGirl* page) = 0;
};

class QXReincarnateGirl : public engine::Layer {
public:
    /// Shows that entry of the reincarnation list; an entry that is not there, or whose card is gone, hides the page.
    void SetCard(int index);
    int GetIndex() const { return m_index; }
    /// After the card's order or favour changed: the pips spin if the order rose.
    void ShowQXReincarnateOver();

    void TurnToColor(float seconds, engine::Color color);
    void SetClickable(bool clickable);
    void SayWord(const std::string& text);
    void SetDelegate(QXReincarnateGirlDelegate* delegate) { m_delegate = delegate; }

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    const reincarnate_info* entry() const;
    Equipment* card() const;
    /// What the heart counts: the rest left, and for a child's list a day more.
    int heartTime() const;
    void showFavour(const Equipment& card);
    void onTimer();
    void onClick();

    engine::Sprite* m_pBackGround = nullptr;
    engine::Sprite* m_pHeart = nullptr;
    QXProgressBar* m_pLevelBar = nullptr;
    QXReincarnateIcon* m_pOrder = nullptr;
    QXMainModelUI* m_pModel = nullptr;
    engine::Label* m_pName = nullptr;
    engine::Label* m_pLevelNum = nullptr;
    engine::Label* m_pLevelDesc = nullptr;
    engine::Label* m_pTimer = nullptr;
    QXStarBar* m_pStarBar = nullptr;
    engine::Button* m_pClickButton = nullptr;
    engine::Sprite* m_pEquipFlag = nullptr;

    QXReincarnateGirlDelegate* m_delegate = nullptr;
    int m_index = -1;
    int m_shownOrder = 0;
};
