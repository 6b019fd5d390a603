// The activity centre's page of rewards for the role's star: one row a star, claimed once it is reached.
#pragma once

#include "Toolkit.h"

class QXActivityUpStar : public engine::Layer {
public:
    static engine::Ref<QXActivityUpStar> CreateLayer() { return LoadLayout<QXActivityUpStar>(); }

    /// Once the claimed stars are known.
    void showStars();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;

    QXTableView* m_cardTable = nullptr;
};
