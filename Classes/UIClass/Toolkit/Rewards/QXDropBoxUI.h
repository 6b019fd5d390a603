// A treasure box that sparkles while it is open.
#pragma once

#include "engine/Particles.h"

class QXDropBoxUI : public engine::Layer {
public:
    static engine::Ref<QXDropBoxUI> CreateDropBox();

    void SetOpen(bool open);
    bool IsOpen() const { return m_pFlashStar->isVisible(); }
    /// Fades the box out, or in.
    void SetFade(bool out);

    void bind(engine::Binder& layout) override;
    void onLoaded() override { SetOpen(false); }

private:
    engine::Sprite* m_pBoxSprite = nullptr;
    engine::Particles* m_pFlashStar = nullptr;
};
