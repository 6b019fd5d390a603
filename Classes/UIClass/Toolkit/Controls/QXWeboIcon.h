// The share button. It stays hidden, since this store's kit shares nothing.
#pragma once

#include "engine/Node.h"

class QXWeboIcon : public engine::Layer {
public:
    void bind(engine::Binder& layout) override;
    void onLoaded() override { setVisible(false); }

private:
    void onWebo();
};
