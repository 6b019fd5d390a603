// A wobbling banner with the name of a skill, held up beside whoever says it.
#pragma once

#include "FightActor.h"
#include "engine/Sprite.h"

class QXFightSkillName : public FightSideLayer {
public:
    static engine::Ref<QXFightSkillName> CreatePannel(const std::string& name, bool left);

    void SetData(const std::string& name);
    void ShowEffect(const std::string& name, float seconds);
    void Reset();
    bool IsStopAction() const;

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;

    engine::Sprite* m_pGround = nullptr;
    engine::Label* m_pName = nullptr;
    engine::Node* m_pNameLayer = nullptr;
};
