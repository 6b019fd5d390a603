// The star certificate's badge with its title beside it.
#pragma once

#include "QXStarCertifyUI.h"

class QXCertifyShowUI : public engine::Layer {
public:
    /// Ignores a star outside 0..10.
    void SetStar(int star);

    void addChild(engine::Ref<engine::Node> child) override;

private:
    QXStarCertifyUI* m_badge = nullptr;
    engine::Label* m_title = nullptr;
    int m_shownStar = 0;
};
