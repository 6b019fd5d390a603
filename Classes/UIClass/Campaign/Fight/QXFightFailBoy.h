// What is left of the loser: his head above a barrel, and a white flag that he waves.
#pragma once

#include "DazedFace.h"
#include "FightActor.h"
#include "engine/Sprite.h"

class QXFightFailBoy : public FightSideLayer {
public:
    static engine::Ref<QXFightFailBoy> CreateModel(bool left);

    void SetData(const QXGame::SFightRoleInfo& side);
    /// Shows him, waving, or hides him.
    void ShowEffect(bool show);
    void Reset();
    /// Nobody waits for him: he waves for ever, and never speaks.
    bool IsStopAction() const { return true; }

    void bind(engine::Binder& layout) override;

private:
    engine::Node* m_pModelLayer = nullptr;
    engine::Node* m_pTrickLayer = nullptr;
    DazedFace m_face;
    engine::Sprite* m_pShadeHandle = nullptr;
    engine::Sprite* m_pHead = nullptr;
    uint32_t m_modelId = 0;
};
