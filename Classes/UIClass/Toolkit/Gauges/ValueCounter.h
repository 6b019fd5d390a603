// One resource on a value panel: its icon, its number, and the effects of gaining and spending it.
#pragma once

#include "QXLabelTTF.h"
#include "engine/Sprite.h"

#include <functional>
#include <optional>
#include <string_view>

class ValueCounter {
public:
    using Wording = std::string (*)(int value);

    explicit ValueCounter(Wording wording) : m_wording(wording) {}

    /// The number that is shown.
    int value() const { return m_value; }

    /// A gain still in the air goes on, and writes its own number when it lands.
    void set(int value);
    /// The icon's copy flies in, and the number changes when it lands. Another gain or a spending takes its place.
    void gain(int value, engine::Point worldFrom, bool straight);
    void spend(int value);
    /// A value that changed elsewhere: a gain in the air lands with it, or else it shows at once.
    void follow(int value);
    /// Shows the source's value now and, each frame from then on, follows it wherever it changes, by a timer of the
    /// owner's under that key. A value shown in between, such as a point spent before its answer, stays until then.
    void keepFollowing(engine::Node& owner, std::string_view key, std::function<int()> source);

    engine::Sprite* icon = nullptr;
    engine::Sprite* copy = nullptr;  ///< a sibling of the icon
    QXLabelTTF* label = nullptr;

private:
    void startEffectAt(engine::Point position);
    void flash(engine::Color color, float seconds);

    Wording m_wording;
    int m_value = 0;
    std::optional<int> m_landing;  ///< what a gain in the air writes when it lands
    int m_followed = -1;           ///< the source's value last shown, while it is followed
};
