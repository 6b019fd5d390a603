/*
 * Looks up a skill by id, slides its name to its place beside the girl's model and then hides the
 * whole band.
 */
#include "QXFightSkillShout.h"

#include "FightHabits.h"
#include "FightTables.h"
#include "QXMainModelUI.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFightSkillShout, "QXFightSkillShout.ccbi", "QXFightSkillShoutRight.ccbi");

namespace {
constexpr float kSlide = 50;
}

void QXFightSkillShout::bind(engine::Binder& layout) {
    layout.member("m_pModel", m_pModel);
    layout.member("m_pSkillName", m_pSkillName);
    layout.member("m_pSkillAdd", m_pSkillAdd);
    layout.member("m_pFightAdd", m_pFightAdd);
    layout.member("m_pSkillIcon", m_pSkillIcon);
}

void QXFightSkillShout::onLoaded() {
    // Kept at load, before the first slide moves the label; every slide ends here.
    m_nameHome = m_pSkillName->position();
}

void QXFightSkillShout::onEnter() {
    faceOtherSide({m_pModel});
}

void QXFightSkillShout::ShowEffect(uint32_t skillId, uint32_t modelId, float seconds) {
    Reset();
    if (modelId != 0) m_pModel->SetModel(modelId);
    const SkillRecord* skill = QXFightMagicTable::getInstance()->getData(skillId);
    // The model has already been changed by now, but the band stays hidden and idle, so a scene
    // that waits for it is not held up.
    if (!skill) return;

    setVisible(true);
    m_pSkillName->setText(skill->name);
    // The name starts 50 off its home, on the side given by forward(), and is hidden as soon as it
    // arrives.
    m_pSkillName->setPosition(m_nameHome + engine::Point{kSlide * forward(), 0});
    m_pSkillName->run(act::sequence({act::moveTo(seconds / 2, m_nameHome), act::call([this] { setVisible(false); })}));
}

void QXFightSkillShout::Reset() {
    m_pSkillName->stopActions();
    setVisible(false);
}

bool QXFightSkillShout::IsStopAction() const {
    return fight::IsIdle({m_pSkillName});
}
