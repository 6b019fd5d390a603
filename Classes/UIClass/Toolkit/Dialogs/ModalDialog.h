// The base of the dialogs that pop in over a dimmed screen. Their layouts use the Modal style.
#pragma once

#include "QXNoTouchLayer.h"

/// An override of `bind` or `onEnter` calls this one first.
class ModalDialog : public engine::Layer {
public:
    void bind(engine::Binder& layout) override;

protected:
    void onEnter() override;
    /// Shrinks away, and is then removed.
    void popOut();

    QXNoTouchLayer* m_noTouchLayer = nullptr;
    engine::Node* m_rootLayer = nullptr;
};
