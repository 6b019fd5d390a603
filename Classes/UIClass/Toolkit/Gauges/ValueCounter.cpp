/*
 * Keeps a number with its label and animates changes with a copy of the icon. A spending writes
 * the number at once, while a gain holds it in m_landing until the flight ends. Both begin with
 * startEffectAt, which cancels the effect before. The icon, copy and label must be set before use.
 */
#include "ValueCounter.h"

#include "engine/Actions.h"

namespace act = engine::act;
using engine::Point;

namespace {

constexpr float kFlightSeconds = 1;
constexpr Point kArch{0, 50};
constexpr engine::Color kGainGreen{50, 255, 50};
constexpr float kGainFlashSeconds = 0.3f;

constexpr engine::Color kSpendRed{255, 50, 50};
constexpr float kSpendSeconds = 0.5f;
constexpr float kSpendSwell = 2;

}  // namespace

void ValueCounter::set(int value) {
    m_value = value;
    label->setString(m_wording(value));
}

void ValueCounter::gain(int value, Point worldFrom, bool straight) {
    const Point from = copy->parent()->toLocal(worldFrom);
    const Point to = icon->position();
    startEffectAt(from);
    // Must follow startEffectAt, which empties m_landing.
    m_landing = value;
    const engine::ActionRef path =
        straight ? act::moveTo(kFlightSeconds, to) : act::curveTo(kFlightSeconds, from + kArch, to + kArch, to);
    // The number is read on landing and not captured at the start, so follow can still change it:
    // a gain to 120 that meets follow(130) in the air lands as 130.
    copy->run(act::sequence({act::elasticOut(path), act::hide(), act::call([this] {
                                 set(*std::exchange(m_landing, std::nullopt));
                                 flash(kGainGreen, kGainFlashSeconds);
                             })}));
}

void ValueCounter::spend(int value) {
    set(value);
    startEffectAt(icon->position());
    flash(kSpendRed, kSpendSeconds);
    copy->run(act::sequence(
        {act::parallel({act::scaleTo(kSpendSeconds, kSpendSwell), act::fadeOut(kSpendSeconds)}), act::hide()}));
}

void ValueCounter::follow(int value) {
    if (m_landing)
        m_landing = value;
    else
        set(value);
}

void ValueCounter::keepFollowing(engine::Node& owner, std::string_view key, std::function<int()> source) {
    m_followed = source();
    follow(m_followed);
    owner.every(key, 0, [this, source = std::move(source)](float) {
        // Compares with the source's last value, not the shown one: if the source stays at 10
        // after spend(9), the 9 stands.
        if (const int value = source(); value != m_followed) {
            m_followed = value;
            follow(value);
        }
    });
}

void ValueCounter::startEffectAt(Point position) {
    // The stopped flight never reaches its landing call, so its number must go too, or follow
    // would keep waiting for it.
    m_landing.reset();
    label->stopActions();
    label->setColor(engine::kWhite);
    copy->stopActions();
    copy->setVisible(true);
    copy->setPosition(position);
    copy->setScale(1);
    copy->setOpacity(engine::kOpaque);
}

void ValueCounter::flash(engine::Color color, float seconds) {
    label->run(act::sequence({act::tintTo(seconds, color), act::tintTo(seconds, engine::kWhite)}));
}
