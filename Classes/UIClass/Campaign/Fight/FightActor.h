// The bases of what stands on one side of the fight stage. All are laid out in screen coordinates.
#pragma once

#include "QXSayDialog.h"

class QXFightSkillName;

namespace QXGame {
struct SFightRoleInfo;
}

class FightSideLayer : public engine::Layer {
public:
    /// The left side is the player's. Set it before the node enters the stage.
    void SetLeft(bool left) { m_left = left; }
    bool IsLeft() const { return m_left; }

protected:
    /// 1 or -1: the way to the other side.
    float forward() const { return m_left ? 1 : -1; }
    /// Pictures face right, so those of the right side are mirrored.
    void faceOtherSide(std::initializer_list<engine::Node*> nodes) const;

    template <class T>
    static engine::Ref<T> onSide(engine::Ref<T> node, bool left) {
        if (node) node->SetLeft(left);
        return node;
    }

private:
    bool m_left = true;
};

/// One who speaks, in one bubble at a time.
class FightActor : public FightSideLayer, public QXSayDialogDelegate {
public:
    /// Counts as speaking for two seconds. The banner shows the name, if there is one.
    virtual void SaySkill(const std::string& name, QXFightSkillName* banner);
    void OnSayDialogEnd() override { m_speaking = false; }

protected:
    void speakFrom(engine::Point world, ESayDialogDirectionType direction);
    void say(const std::string& text, float seconds, float rise);
    bool isSpeaking() const { return m_speaking; }

private:
    engine::Point m_speechPoint;
    ESayDialogDirectionType m_direction = ESayDialogDirectionType::ByQuadrant;
    engine::Weak<QXSayDialog> m_bubble;
    bool m_speaking = false;
};
