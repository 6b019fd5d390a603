/*
 * Lays a side's skills over a fixed row of icons and pops them one after another. SetData fixes
 * the side and the count, on which iconOf bases its mapping, so it has to come before any pop.
 * Reset rewinds to the first skill and hides the row until Show.
 */
#include "QXFightSkillLine.h"

#include <algorithm>

#include "FightHabits.h"
#include "FightTables.h"
#include "SFightInfo.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFightSkillLine, "QXFightSkillLine.ccbi");

namespace {

constexpr int kRowTag = 1;
constexpr int kFirstIconTag = 1;
constexpr float kPopScale = 2.5f;
constexpr float kPopSeconds = 0.5f;

void showSkill(engine::Button* icon, const QXGame::SFightSkillState& state) {
    const SkillRecord* skill = QXFightMagicTable::getInstance()->getData(state.skillId);
    // An unknown skill trips the check and leaves its icon disabled. The picture changes only for
    // types up to Cleanse; for others the icon keeps the one it had.
    icon->setEnabled(ENGINE_CHECK(skill) && state.active);
    if (!skill || skill->type > SkillType::Cleanse) return;
    icon->setStateFrame(engine::Button::State::Normal,
                        Utility::CreateSpriteFrameFromName(Utility::QXTextData::GetSkillIcon(unsigned(skill->type))));
}

}  // namespace

void QXFightSkillLine::bind(engine::Binder& layout) {
    layout.handler("onInfo", [](engine::Button*) {});
}

void QXFightSkillLine::onLoaded() {
    const engine::Node* row = childByTag(kRowTag);
    for (size_t i = 0; i < kIcons; ++i) m_icons[i] = row->childByTag<engine::Button>(kFirstIconTag + i);
}

// With 3 skills, the left side puts skill 0 on icon 2 and skill 2 on icon 0; the right side puts
// them on icons 5 and 7. The skill index must be below m_skillCount, or the subtraction wraps
// around.
engine::Button* QXFightSkillLine::iconOf(size_t skill) const {
    const size_t fromEdge = m_skillCount - 1 - skill;
    return m_icons[IsLeft() ? fromEdge : kIcons - 1 - fromEdge];
}

void QXFightSkillLine::SetData(const QXGame::SFightRoleInfo& side, bool left) {
    SetLeft(left);
    m_skillCount = std::min(side.skills.size(), kIcons);
    for (size_t skill = 0; skill < m_skillCount; ++skill) showSkill(iconOf(skill), side.skills[skill]);
    Reset();
}

// A popped icon is left enlarged, faded and hidden, so all three are undone. Icons beyond the
// skill count stay hidden.
void QXFightSkillLine::Reset() {
    m_nextSkill = 0;
    for (engine::Button* icon : m_icons) {
        fight::StopAndHide({icon});
        icon->setScale(1);
        icon->setOpacity(engine::kOpaque);
    }
    for (size_t skill = 0; skill < m_skillCount; ++skill) iconOf(skill)->setVisible(true);
    setVisible(false);
}

void QXFightSkillLine::ShowEffect(EFightSkillLineEffect effect) {
    switch (effect) {
        case EFightSkillLineEffect::Reset: return Reset();
        case EFightSkillLineEffect::Show: return setVisible(true);
        case EFightSkillLineEffect::PopNext: return popNext();
    }
}

// The index moves on as the pop starts, so a second call takes the next icon even while this one
// is fading. Past the last skill nothing happens.
void QXFightSkillLine::popNext() {
    if (m_nextSkill >= m_skillCount) return;
    const auto pop = act::parallel({act::scaleTo(kPopSeconds, kPopScale), act::fadeOut(kPopSeconds)});
    iconOf(m_nextSkill++)->run(act::sequence({pop, act::hide()}));
}

bool QXFightSkillLine::IsStopAction() const {
    return std::ranges::all_of(m_icons, [](const engine::Node* icon) { return fight::IsIdle({icon}); });
}
