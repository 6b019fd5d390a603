/*
 * Shows a skill's name on a ground cut to its width and rocks both until the time is up.
 * ShowEffect starts afresh each time, and the end of the ground's motion hides the banner.
 */
#include "QXFightSkillName.h"

#include "FightHabits.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFightSkillName, "QXFightSkillName.ccbi");

namespace {

constexpr float kMargins = 40;
constexpr unsigned kWobbles = 10;
constexpr float kGroundDegrees = -5;
constexpr float kNameDegrees = 2.5f;

}  // namespace

engine::Ref<QXFightSkillName> QXFightSkillName::CreatePannel(const std::string& name, bool left) {
    auto banner = onSide(LoadLayout<QXFightSkillName>(), left);
    if (banner) banner->SetData(name);
    return banner;
}

void QXFightSkillName::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pName", m_pName);
    layout.member("m_pNameLayer", m_pNameLayer);
}

void QXFightSkillName::onEnter() {
    // Mirrored twice, the name still reads from left to right.
    faceOtherSide({this, m_pNameLayer});
}

void QXFightSkillName::SetData(const std::string& name) {
    m_pName->setText(name);
    // The text must be set first, because the ground takes its width from the label: a name 120
    // wide gets a ground of 160.
    m_pGround->setSize({m_pName->size().width + kMargins, m_pGround->size().height});
}

void QXFightSkillName::ShowEffect(const std::string& name, float seconds) {
    Reset();
    SetData(name);
    setVisible(true);
    // Ten wobbles of two swings each share the time, so 2 seconds give swings of 0.1 second.
    const float swing = seconds / kWobbles / 2;
    m_pGround->run(
        act::sequence({fight::Rock(swing, kGroundDegrees, kWobbles), act::call([this] { setVisible(false); })}));
    m_pName->run(fight::Rock(swing, kNameDegrees, kWobbles));
}

void QXFightSkillName::Reset() {
    m_pGround->stopActions();
    m_pName->stopActions();
    setVisible(false);
}

bool QXFightSkillName::IsStopAction() const {
    // The ground alone is enough to watch, since its sequence also does the hiding.
    return fight::IsIdle({m_pGround});
}
