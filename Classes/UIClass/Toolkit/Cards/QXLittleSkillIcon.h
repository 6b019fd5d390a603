// A skill's icon and name, grey unless the card owns the skill.
#pragma once

#include "engine/Button.h"

class QXLabelTTF;

class QXLittleSkillIcon : public engine::Layer {
public:
    static engine::Ref<QXLittleSkillIcon> CreateCell(uint32_t skillId, bool owned);

    /// An unknown skill is logged and shows nothing.
    void SetSkill(uint32_t skillId, bool owned);

    void bind(engine::Binder& layout) override;

private:
    QXLabelTTF* m_pSkillDesc = nullptr;
    engine::Button* m_pSkillIcon = nullptr;
};
