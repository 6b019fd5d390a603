// A gain that rises, or a loss that sinks, with the name of what changed. It removes itself.
#pragma once

#include <string_view>

#include "RoleDelegate.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

/// A value of 0 shows nothing.
class QXFlyTextUI : public engine::Layer {
public:
    static constexpr float kUsualSeconds = 1.5f;

    static engine::Ref<QXFlyTextUI> CreateText();

    static void ShowAddValue(int value, std::string_view name, engine::Point from, float delay, float duration);
    static void ShowSubValue(int value, std::string_view name, engine::Point from, float delay, float duration);
    static void ShowAddValue(int value, EFlyTextType type, engine::Point from, float delay, float duration);
    static void ShowSubValue(int value, EFlyTextType type, engine::Point from, float delay, float duration);

    /// Rises or sinks, by its sign, across the middle of the screen.
    static void ShowValueFly(int value, std::string_view name, float offsetY = 0, float delay = 0,
                             float duration = kUsualSeconds);
    static void ShowValueFly(int value, EFlyTextType type, float offsetY = 0, float delay = 0,
                             float duration = kUsualSeconds);

    void bind(engine::Binder& layout) override;

private:
    static void fly(int value, std::string_view name, bool sinking, engine::Point from, float delay, float duration);
    void setValue(int value, std::string_view name, bool sinking);

    engine::Sprite* m_pIcon = nullptr;
    engine::Label* m_pName = nullptr;
    engine::Label* m_pValue = nullptr;
};
