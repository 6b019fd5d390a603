// What happens on a step of the rescue walk or a square of the gift board. The stage updates it until it has ended.
#pragma once

#include "GameStage.h"

namespace QXGame {

enum class ESceneEventType { None = 0, Fight = 1, Drop = 2, Gift = 3 };

class SceneEvent {
public:
    explicit SceneEvent(ESceneEventType type) : m_type(type) {}
    virtual ~SceneEvent() = default;

    /// From an id in a scene's list of steps.
    static ESceneEventType GetEventTypeFromID(int id) {
        constexpr int kFight = 1, kDrop = 2, kFirstGiftSquare = 11, kLastGiftSquare = 16;
        if (id == kFight) return ESceneEventType::Fight;
        if (id == kDrop) return ESceneEventType::Drop;
        return id >= kFirstGiftSquare && id <= kLastGiftSquare ? ESceneEventType::Gift : ESceneEventType::None;
    }

    ESceneEventType GetEventType() const { return m_type; }

    virtual bool Init(KXAppFrameWork::GameStage* stage) {
        m_stage = stage;
        return true;
    }
    virtual void UnInit() { m_stage = nullptr; }

    /// False if it could not begin.
    virtual bool TrigerEvent(int /*parameter*/) { return true; }
    virtual void EndEvent() {}
    virtual bool IsEventEnd() const { return true; }
    virtual bool Update(float /*total*/, float /*delta*/) { return true; }

protected:
    KXAppFrameWork::GameStage* m_stage = nullptr;

private:
    ESceneEventType m_type;
};

}  // namespace QXGame
