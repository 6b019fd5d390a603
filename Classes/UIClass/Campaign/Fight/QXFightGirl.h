// The girl who fights for one side. She runs in and out, speaks, and wears the signs of what skills have done to her.
#pragma once

#include <memory>

#include "FightActor.h"
#include "engine/Particles.h"

class QXFightCleanse;
class QXFightTopPannel;
class QXMainModelUI;

namespace Utility {
class QXActor;
}

enum class EFightGirlEffect {
    Reset = 0,
    ComeIn,
    ShieldRing,
    GoOut,
    Stun,
    ShieldFlash,
    AttackDown,
    Flash,
    None,
    SkipTip
};

enum class EFightGirlPoint { Feet = 0, Middle, Head };

class QXFightGirl : public FightActor {
public:
    static engine::Ref<QXFightGirl> CreateModel(bool left);

    QXFightGirl();
    ~QXFightGirl() override;

    void SetData(const QXGame::SFightRoleInfo& side);
    /// Model 0 shows nobody.
    void ChangeGirl(uint32_t modelId, uint32_t quality);

    /// The ring, the stun, the shield flash and the lowered attack last until they are switched off.
    void ShowEffect(EFightGirlEffect effect, bool on = true);
    /// Switches all of those off but the ring.
    void EndStatuses();
    void ShowCleanseEffect(QXFightTopPannel* panel, int heal);
    void SayWord(const std::string& text, float seconds);
    void SaySkill(const std::string& name, QXFightSkillName* banner) override;
    /// Takes her off the stage.
    void Reset();
    bool IsStopAction() const;
    bool IsStopCleanseAction() const;

    /// In the world.
    engine::Point GetGirlPosition(EFightGirlPoint point) const;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void addParticles();
    std::unique_ptr<Utility::QXActor> addAura(uint32_t animationId);
    void _setQuality(uint32_t quality);
    engine::Point outPosition() const;
    void runTo(engine::Point goal, engine::Ref<engine::Action> then);
    void raiseRing();
    void breakRing();
    void showStatus(bool on, engine::Color flash, engine::Particles* particles, Utility::QXActor* aura);
    void showSkipTip();

    QXMainModelUI* m_pModel = nullptr;
    engine::Node* m_pModelLayer = nullptr;
    engine::Particles* m_pDurtyParticle = nullptr;
    engine::Label* m_pSkipTip = nullptr;
    engine::Sprite* m_pSheildEffect = nullptr;
    QXFightCleanse* m_pFightCleanse = nullptr;

    engine::Particles* m_attackDown = nullptr;
    engine::Particles* m_stun = nullptr;
    engine::Particles* m_qualityStars = nullptr;
    /// Slow devices go without these two.
    std::unique_ptr<Utility::QXActor> m_shieldAura;
    std::unique_ptr<Utility::QXActor> m_cleanseAura;
    engine::Point m_home;
    engine::Point m_skipTipHome;
};
