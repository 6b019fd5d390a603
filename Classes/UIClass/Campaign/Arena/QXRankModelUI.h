// One opponent of the arena: a figure that blinks, with his name and place, and that falls with a puff of dust
// when he has been beaten.
#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"

// Declared ahead because the delegate takes a pointer to the figure and the figure in turn holds
// its delegate.
class QXRankModelUI;
class QXLabelTTF;

class QXRankModelUIDelegate {
public:
    virtual ~QXRankModelUIDelegate() = default;
    // QXRankScene works out the opponent from the tag of the model it is given, so a figure's tag
    // must match its slot, counted from 1.
    virtual void OnModelClicked(QXRankModelUI* model) = 0;
};

enum ERankModelState { kRankModelAlive = 0, kRankModelDead = 1 };

class QXRankModelUI : public engine::Layer {
public:
    // The largest 32-bit value marks a figure that has no model yet, so a model id of 0 is not
    // mistaken for none.
    static constexpr uint32_t kNoModel = UINT32_MAX;

    static engine::Ref<QXRankModelUI> CreateModel(uint32_t modelId, const std::string& body = {});

    void SetModel(uint32_t modelId, const std::string& body);
    void SetModelState(ERankModelState state);
    ERankModelState GetModelState() const { return m_state; }
    void ShowName(std::string_view name, int place);
    // Kept apart from the alive or dead state: the arena scene also switches clicks off for empty
    // slots and for avatars it does not know.
    void SetClickable(bool clickable);
    bool IsClickable() const { return m_clickable; }
    void SetDelegate(QXRankModelUIDelegate* delegate) { m_delegate = delegate; }
    /// Puts the death mark the right way round.
    void UnflipDeathMark() { m_pDeadFlag->setRotationY(0); }

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;
    void onBlinK();
    void onDead();
    void tint(engine::Color color);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    engine::Sprite* m_pHead = nullptr;
    engine::Sprite* m_pBody = nullptr;
    engine::Sprite* m_pEye = nullptr;
    engine::Sprite* m_pGirlBody = nullptr;
    engine::Particles* m_pDurtyParticle = nullptr;
    // UnflipDeathMark uses this pointer unchecked, so it must be set before the first call.
    engine::Sprite* m_pDeadFlag = nullptr;
    QXLabelTTF* m_pUserName = nullptr;
    QXLabelTTF* m_pOrder = nullptr;

    bool m_onePart = false;
    bool m_clickable = false;
    uint32_t m_modelId = kNoModel;
    float m_blinkInterval = 0.5f;
    float m_blinkGathered = 0;
    // Held weakly, so a figure does not keep its listener alive.
    engine::Weak<QXRankModelUIDelegate> m_delegate;
    ERankModelState m_state = kRankModelAlive;
};
