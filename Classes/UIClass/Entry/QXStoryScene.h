// The opening story. Its first half ends in role creation; its second, which needs a role, in the main screen.
// Each state types a text and sets the stage for it, and a touch after the typing leads to the next.
#pragma once

#include <array>
#include <cstdint>

#include "Narration.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXFightFailBoy;
class QXFightGirl;

class QXStoryScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene();

    void bind(engine::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const engine::Touch&) override;

private:
    enum class EStoryState {
        Entered,
        GoodJob,
        JobLost,
        HouseLost,
        GirlfriendLost,
        ChildStays,
        Despair,
        CreateRole,
        Goddesses,
        Villains,
        GuideCalls,
        NewStart,
        End
    };
    using Models = std::array<uint32_t, 3>;

    void onEnter() override;
    void onExit() override;
    void _StartShow();
    void _OnTime();
    void _ResetState(EStoryState state);
    void play(EStoryState state);

    void _StartShowWord(uint32_t script);
    void typeCharacter();

    // The stage.
    void _SetModelDatas(const Models& models);
    void showHouse(const char* picture);
    void placeTipWord(int tip);
    void dropTipWord();
    void loseHouse(int tip);
    void playBreakUp();
    void appearInTurn(const Models& models);
    void callGuide();
    void bringFamily();

    engine::Sprite* m_pBackdrop = nullptr;
    engine::Node* m_pSceneLayer = nullptr;
    engine::ColorLayer* m_pBlackMask = nullptr;
    std::array<QXFightGirl*, 3> m_pModels{};
    QXFightFailBoy* m_pLeftFailBoy = nullptr;
    engine::Label* m_pWord = nullptr;
    engine::Sprite* m_pHouse = nullptr;
    engine::Label* m_pTipWord = nullptr;
    engine::Label* m_pGoTip = nullptr;

    EStoryState m_state = EStoryState::Entered;
    bool m_typingDone = true;
    bool m_waitingForTouch = false;
    Typewriter m_typewriter;
    engine::Point m_tipWordRest;
    engine::Point m_middleActorRest;
};
