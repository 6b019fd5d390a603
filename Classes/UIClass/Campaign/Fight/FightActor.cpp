/*
 * Turns pictures toward the other side and keeps track of whether an actor is speaking. speakFrom
 * has to come before say and SaySkill, which both use its point. Both raise the speaking flag, and
 * OnSayDialogEnd lowers it.
 */
#include "FightActor.h"

#include "FightHabits.h"
#include "Habits.h"
#include "QXFightSkillName.h"

namespace {

constexpr engine::Size kBubbleSize{150, 70};
constexpr float kBannerSeconds = 1;
constexpr float kSkillSeconds = 2;

}  // namespace

void FightSideLayer::faceOtherSide(std::initializer_list<engine::Node*> nodes) const {
    for (engine::Node* node : nodes) node->setRotationY(m_left ? 0 : kMirrored);
}

void FightActor::speakFrom(engine::Point world, ESayDialogDirectionType direction) {
    m_speechPoint = world;
    m_direction = direction;
}

void FightActor::say(const std::string& text, float seconds, float rise) {
    if (m_bubble) m_bubble->removeFromParent();
    m_bubble = QXSayDialog::SayWord({.text = text,
                                     .point = m_speechPoint + engine::Point{0, rise},
                                     .time = seconds,
                                     .size = kBubbleSize,
                                     .direction = m_direction,
                                     .delegate = this})
                   .get();
    // Without a bubble there is no dialog to report its end, so the flag must not go up.
    m_speaking = m_bubble != nullptr;
}

void FightActor::SaySkill(const std::string& name, QXFightSkillName* banner) {
    // No banner means no speech at all, whereas an empty name still holds the flag for the full
    // two seconds.
    if (!banner) return;
    if (!name.empty()) {
        banner->setPosition(m_speechPoint);
        banner->ShowEffect(name, kBannerSeconds);
    }
    Later(this, kSkillSeconds, [this] { OnSayDialogEnd(); });
    m_speaking = true;
}
