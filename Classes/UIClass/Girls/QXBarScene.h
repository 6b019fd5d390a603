// The bar district: nine bars, open up to the role's star. Entering one leads to its opponents.
#pragma once

#include <array>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXBarScene : public engine::Layer {
public:
    static constexpr int kBars = 9;

    static engine::Ref<engine::Scene> scene();
    /// False while it is open already.
    static bool ShowScene();
    static void CleanSceneRef();

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onExit() override;
    void InitUIs();
    void loadBall();
    void checkGuid();
    void onEnterBuilding(engine::Button* sender);
    void onClose();
    engine::Button* building(int bar) const { return m_buildings[bar - 1]; }

    std::array<engine::Button*, kBars> m_buildings{};
    std::array<engine::Label*, kBars> m_labelExprs{};  ///< m_labelExpr1 to m_labelExpr9
    engine::Sprite* m_pStar = nullptr;
    int m_rememberedBar = 0;
};
