// A progress bar with a random tip. No screen opens it at present.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

class QXProgressBar;

class QXLoadingDialog : public engine::Layer {
public:
    /// A negative percent takes it away.
    static void ShowProgress(float percent);

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;

    engine::Label* m_pTipLabel = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    QXProgressBar* m_pProgressBar = nullptr;
};

/// One of the tips that are shown while something loads.
const std::string& RandomLoadingTip();
