// The badge over a main-screen button that is not open yet.
#pragma once

#include "engine/Label.h"

class QXOpenLevel : public engine::Layer {
public:
    /// Level 0 shows nothing.
    void setOpenLevel(int level);

    void bind(engine::Binder& layout) override;

private:
    engine::Label* m_pOpenLevel = nullptr;
};
