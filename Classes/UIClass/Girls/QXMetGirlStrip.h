// The main screen's row of met girls: a tap on one opens the met-girls screen on her.
#pragma once

#include <array>

#include "QXCardUIDelegate.h"
#include "engine/Node.h"

class QXFlagIconCardUI;

class QXMetGirlStrip : public engine::Layer, public QXCardUIDelegate {
public:
    static constexpr size_t kShown = 3;

    void OnCardClicked(engine::Node* card, ECardUIType kind) override;
    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;
    void refresh();

    std::array<QXFlagIconCardUI*, kShown> m_pGirls{};
};
