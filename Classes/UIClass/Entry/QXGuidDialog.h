// The tutorial's dialogue box: types out one script, a line to each tap, beside the figure of whoever speaks.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "Narration.h"
#include "engine/Label.h"

class QXGuidDialogDelegate {
public:
    virtual ~QXGuidDialogDelegate() = default;
    virtual void onGuidDialogFinished() = 0;
};

class QXGuidDialog : public engine::Layer {
public:
    // The scripts that lead somewhere by themselves when they have no delegate.
    static constexpr uint32_t kWelcomeScript = 15;
    static constexpr uint32_t kWeekCardScript = 59;
    static constexpr uint32_t kVipTrialOverScript = 62;

    /// Null, with nothing shown, for a script that is missing or empty. `masker` darkens the screen behind it.
    static QXGuidDialog* ShowDialog(uint32_t script, QXGuidDialogDelegate* delegate = nullptr, bool masker = true);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const engine::Touch&) override { return isVisible(); }
    void onTouchEnded(const engine::Touch&) override;

private:
    struct Line {
        uint32_t speaker;
        std::string text;
    };

    void onEnter() override;
    void onExit() override;
    void showLine();
    void showSpeaker(uint32_t speaker);
    void typeCharacter();
    void finish();

    engine::ColorLayer* m_pBlackMasker = nullptr;
    engine::Node* m_pRightModelLayer = nullptr;
    engine::Node* m_pLeftModelLayer = nullptr;
    engine::Label* m_pWord = nullptr;
    engine::Label* m_pGoTip = nullptr;

    uint32_t m_script = 0;
    engine::Weak<QXGuidDialogDelegate> m_delegate;
    std::deque<Line> m_lines;
    Typewriter m_typewriter;
    bool m_lineFinished = true;
    uint32_t m_leftModel = 0;
    uint32_t m_rightModel = 0;
};
