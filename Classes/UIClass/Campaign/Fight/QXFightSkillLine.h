// A side's skills as a row of icons. The next to be used stands nearest the middle, and pops when its turn comes.
#pragma once

#include <array>

#include "FightActor.h"
#include "engine/Button.h"

enum class EFightSkillLineEffect { Reset = 0, Show, PopNext };

class QXFightSkillLine : public FightSideLayer {
public:
    static constexpr size_t kIcons = 8;

    void SetData(const QXGame::SFightRoleInfo& side, bool left);
    void ShowEffect(EFightSkillLineEffect effect);
    void Reset();
    bool IsStopAction() const;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    engine::Button* iconOf(size_t skill) const;
    void popNext();

    std::array<engine::Button*, kIcons> m_icons{};
    size_t m_skillCount = 0;
    size_t m_nextSkill = 0;
};
