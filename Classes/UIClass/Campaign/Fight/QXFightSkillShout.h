// The band that announces a skill: its name slides in beside the girl who uses it.
#pragma once

#include "FightActor.h"

class QXMainModelUI;

class QXFightSkillShout : public FightSideLayer {
public:
    /// It shows for half the time. Model 0 keeps the last girl, and an unknown skill shows nothing.
    void ShowEffect(uint32_t skillId, uint32_t modelId, float seconds);
    void Reset();
    bool IsStopAction() const;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;

    QXMainModelUI* m_pModel = nullptr;
    engine::Label* m_pSkillName = nullptr;
    engine::Label* m_pSkillAdd = nullptr;
    engine::Label* m_pFightAdd = nullptr;
    engine::Node* m_pSkillIcon = nullptr;
    engine::Point m_nameHome;
};
