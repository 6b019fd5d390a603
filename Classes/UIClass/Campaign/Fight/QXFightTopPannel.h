// One side's panel above the fight: head, name, worth, attack, and what the last skill did.
#pragma once

#include "SFightInfo.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXHeadIcon;
class QXProgressBar;

enum class EFightTopPannelEffect { Reset = 0, CountWorth, FirstFlag, CountAttack };

class QXFightTopPannel : public engine::Layer {
public:
    static engine::Ref<QXFightTopPannel> CreatePannel(bool left);

    void SetData(const QXGame::SFightRoleInfo& side);
    void ShowEffect(EFightTopPannelEffect effect);
    /// The worth changes at once, within 0 and the total; the display follows after the delay.
    void ShowAddBlood(int delta, float delay);
    /// Shares are in ten-thousandths. The tip stays until the next one.
    void ShowSkillTip(QXGame::AttackKind kind, int value);
    void Reset();
    bool IsStopAction() const;

    int64_t GetWorth() const { return m_worth; }
    /// Whether a quarter or less is left.
    bool IsLow() const { return m_worth * 4 <= m_totalWorth; }

    /// The middle of the bar, and where its fill ends; in the world.
    engine::Point GetCenterPoint() const;
    engine::Point GetBloodPoint() const;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void showHead(const QXGame::SFightRoleInfo& side);
    void countWorth();
    void countAttack();
    void flyFirstFlag();
    void showWorth();
    void showAttack(int64_t attack);
    int64_t percentLeft() const { return m_totalWorth > 0 ? m_worth * 100 / m_totalWorth : 0; }

    QXProgressBar* m_pProgress = nullptr;
    engine::Label* m_pFightValue = nullptr;
    engine::Label* m_pBloodValue = nullptr;
    engine::Label* m_pName = nullptr;
    QXHeadIcon* m_pHeadIcon = nullptr;
    engine::Sprite* m_pFirstFlag = nullptr;
    engine::Label* m_pSkillTip = nullptr;

    int64_t m_totalWorth = 10000;
    int64_t m_worth = 0;
    int64_t m_attack = 5000;
    engine::Point m_flagHome;
    engine::Point m_tipHome;
};
