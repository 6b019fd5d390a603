// A row of a list whose ground, a layer that is clear at rest, darkens under the finger.
#pragma once

#include "QXTableCellView.h"

class QXGroundCell : public QXTableCellView {
public:
    void OnPressIn() override;
    void OnPressUp() override;

    /// Binds "m_pGround"; a row that binds more calls this first.
    void bind(engine::Binder& layout) override;

private:
    engine::Node* m_pGround = nullptr;
};
