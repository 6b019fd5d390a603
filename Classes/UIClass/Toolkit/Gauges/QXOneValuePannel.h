// Shows the player's strength or energy, and how it changes.
#pragma once

#include "ValueCounter.h"

enum class EOneValuePannelType { Strength = 0, Energy = 1 };

class QXOneValuePannel : public engine::Layer {
public:
    static engine::Ref<QXOneValuePannel> CreatePannel(EOneValuePannelType type, int value);

    void SetType(EOneValuePannelType type);
    void SetValue(int value) { m_counter.set(value); }
    int GetValue() const { return m_counter.value(); }

    void ShowValueAdd(int newValue, engine::Point worldFrom) { m_counter.gain(newValue, worldFrom, false); }
    /// From the middle of the screen.
    void ShowValueAdd(int newValue);
    void ShowValueSub(int newValue) { m_counter.spend(newValue); }

    /// Shows the role's value now and whenever it changes: as the clock gives points back, or a reply or another
    /// screen sets it. A value shown in between, such as a point spent before its answer, stays until then.
    void FollowRole();

    void configure(engine::Properties& properties) override;
    void bind(engine::Binder& layout) override;
    void onLoaded() override { SetType(m_type); }

private:
    int roleValue() const;

    EOneValuePannelType m_type = EOneValuePannelType::Strength;
    ValueCounter m_counter{[](int value) { return std::to_string(value); }};
};
