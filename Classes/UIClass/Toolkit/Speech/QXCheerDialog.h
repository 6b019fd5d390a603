// The banner that celebrates a success: it drops in under fireworks, flies off and removes itself.
#pragma once

#include "engine/Label.h"

class QXStarCertifyUI;

enum class ECheerDialogType {
    LevelUp = 0,
    StageCleared = 1,
    StarUp = 2,
    GradeUp = 3,
    ChildBorn = 4,
    StarCertificate = 5,
    CloserToGirl = 6,
    ChildGrows = 7,
    UpgradeSucceeded = 8,
    HouseTaken = 9,
    AttackRaised = 10,
    WorthRaised = 11,
    AdvancementSucceeded = 12,
};

class QXCheerDialog : public engine::Layer {
public:
    /// The value is the new star of a star certificate.
    static void ShowCheer(ECheerDialogType type, int value = 0);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool isCertificate() const { return m_type == ECheerDialogType::StarCertificate; }
    void launchFireworks();
    void _ShowCheer();
    void _OnMoveFinish();
    void _OnFadeOut();

    QXStarCertifyUI* m_pStarCertify = nullptr;
    engine::Label* m_pTipText = nullptr;
    engine::Layer* m_pStarText = nullptr;
    engine::Point m_home;
    ECheerDialogType m_type = ECheerDialogType::LevelUp;
    int m_value = 0;
};
