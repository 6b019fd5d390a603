// A girl who has just been rescued, or won over with gifts, slides in and speaks until she is tapped away.
#pragma once

#include "QXSayDialog.h"
#include "engine/Particles.h"

enum class EGirlWordType : uint32_t;

class QXPropelFinishDialog : public engine::Layer, public QXSayDialogDelegate {
public:
    /// The caller adds it to a scene.
    static engine::Ref<QXPropelFinishDialog> CreateDialog();

    /// False for anything but a girl's card: the dialog would then never end, and must not be added.
    /// With `showReward` her card follows her line; `adopted` picks her words for that occasion.
    bool Show(uint32_t templateId, bool showReward, bool adopted);
    bool IsRunning() const { return m_running; }

    void OnSayDialogEnd() override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override {
        enableTouch(engine::kControlPriority);
        setModal(true);
    }
    bool onTouchBegan(const engine::Touch&) override { return isVisible(); }
    void onTouchEnded(const engine::Touch&) override;

private:
    void onEnter() override;
    void onExit() override;
    void scroll(engine::Node* background, float startX);
    void onSayWord(EGirlWordType occasion);

    engine::Sprite* m_pBackGround1 = nullptr;
    engine::Sprite* m_pBackGround2 = nullptr;
    engine::Node* m_pGirlLayer = nullptr;

    engine::Weak<engine::Particles> m_particles;
    engine::Weak<engine::Sprite> m_girl;
    engine::Weak<QXSayDialog> m_bubble;
    uint32_t m_templateId = 0;
    bool m_showReward = false;
    bool m_running = false;
};
