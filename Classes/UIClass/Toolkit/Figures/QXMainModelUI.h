// One character, drawn from a row of the model table. It blinks, speaks, takes taps, turns into a silhouette and dies.
#pragma once

#include <array>
#include <optional>

#include "engine/Label.h"
#include "engine/Particles.h"

class QXMainModelUI;
class QXRelationFlag;
class QXSayDialog;
class QXSayDialogDelegate;

enum class EMainModelState { Normal = 0, Dead = 1 };

class QXMainModelUIDelegate {
public:
    virtual ~QXMainModelUIDelegate() = default;
    virtual void OnModelClicked(QXMainModelUI* model) = 0;
};

class QXMainModelUI : public engine::Layer {
public:
    static engine::Ref<QXMainModelUI> CreateModel(uint32_t modelId);

    /// A costume is a picture that replaces the body of a figure with a separate head. Model 0 shows nobody.
    void SetModel(uint32_t modelId, const std::string& costume = {});
    uint32_t getModelId() const { return m_modelId.value_or(0); }
    /// Low glamour turns the face green. Set it before the model.
    void SetGlamour(int glamour) { m_glamour = glamour; }
    void SetModelState(EMainModelState state);

    void SetClickable(bool clickable);
    void SetDelegate(QXMainModelUIDelegate* delegate) { m_delegate = delegate; }
    void onPressDown();
    void onPressUp();

    void EnableBlink(bool blinks);
    void setForceShutEye(bool shut);

    /// Null hides it.
    void ShowTitle(const char* title, int glamour);
    /// Null hides it. The name reads rightly on a mirrored model; on any other, ask for `flip`.
    void ShowMonstorName(const char* name, bool flip);
    void ShowRelationFlag(unsigned bits);
    engine::Ref<QXSayDialog> SayWord(const std::string& text, QXSayDialogDelegate* delegate = nullptr);

    /// A silhouette, of the one-picture figure if `single`, else of head and body.
    void ShowShadow(bool shadow, bool single);
    /// Shows a silhouette in its colours for that long.
    void FlashShadow(float seconds);
    void TurnToColor(engine::Color color, float seconds);
    void FlashColor(engine::Color color, float seconds);
    void setBlendFunc(engine::Blend blend);

    void bind(engine::Binder& layout) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    void onEnter() override;

private:
    std::array<engine::Sprite*, 3> figure() const { return {m_pWhole, m_pBody, m_pHead}; }
    std::array<engine::Sprite*, 4> parts() const { return {m_pWhole, m_pBody, m_pHead, m_pClosedEyes}; }
    engine::Color ownColor(const engine::Sprite* part) const;
    void showFigure(bool single);
    void hideParts();
    void closeEyes();
    void blink();
    void die();
    void onDead();

    engine::Sprite* m_pWhole = nullptr;
    engine::Sprite* m_pBody = nullptr;
    engine::Sprite* m_pHead = nullptr;
    engine::Sprite* m_pClosedEyes = nullptr;
    engine::Node* m_pDeathMark = nullptr;
    engine::Particles* m_pDeathDust = nullptr;
    engine::Node* m_pTitleBox = nullptr;
    engine::Label* m_pTitle = nullptr;
    engine::Label* m_pGlamour = nullptr;
    engine::Node* m_pNameBox = nullptr;
    engine::Label* m_pMonsterName = nullptr;
    QXRelationFlag* m_pRelationFlag = nullptr;

    engine::Weak<QXMainModelUIDelegate> m_delegate;
    std::optional<uint32_t> m_modelId;
    std::string m_costume;
    EMainModelState m_state = EMainModelState::Normal;
    int m_glamour = 0;
    float m_blinkInterval = 0;
    float m_blinkTimer = 0;
    bool m_single = true;
    bool m_blinks = true;
    bool m_eyesForcedShut = false;
    bool m_shadow = false;
};
