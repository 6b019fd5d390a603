/*
 * Turns touches into a pressed look and a call of the button's handler, tracked either by a button
 * itself or by a menu for its child buttons. A touch that begins on an enabled button holds it,
 * moves update the look, and the end lets go before it activates. A stage change lets go without
 * activating. The click hook is shared by all buttons and runs before the handler.
 */
#include "engine/Button.h"

#include "engine/Layout.h"

namespace engine {
namespace {

std::function<void()>& clickHook() {
    static auto* hook = new std::function<void()>;
    return *hook;
}

}  // namespace

Button::Button(Frame normal, Handler handler) : Sprite(std::move(normal)), m_handler(std::move(handler)) {
    setFadesChildren(true);
    enableTouch(kControlPriority);
}

void Button::setClickHook(std::function<void()> hook) {
    clickHook() = std::move(hook);
}

void Button::setStateFrame(State state, Frame frame) {
    // Emptied first, because draw() prefers a state's frame to its shade: an old frame would hide
    // a shade set below.
    m_frames[size_t(state)] = {};
    if (state == State::Normal)
        setFrame(std::move(frame));
    else if (frame && frame.size() == Size{1, 1})  // its own pixel, not the corner of a sheet that it is cut from
        setShade(state, frame.texture->colorAt(int(frame.pixels.x), int(frame.pixels.y)));
    else
        m_frames[size_t(state)] = std::move(frame);
}

void Button::activate() {
    if (!m_enabled || !m_handler) return;
    if (clickHook()) clickHook()();
    const Handler handler = m_handler;  // which may replace itself
    handler(this);
}

void Button::configure(Properties& properties) {
    Sprite::configure(properties);
    if (Frame frame; properties.read("pressed", frame)) setStateFrame(State::Pressed, std::move(frame));
    if (Frame frame; properties.read("disabled", frame)) setStateFrame(State::Disabled, std::move(frame));
    properties.read("pressed-shade", m_shades[size_t(State::Pressed)]);
    properties.read("disabled-shade", m_shades[size_t(State::Disabled)]);
    properties.read("enabled", m_enabled);
    properties.read("on", m_handlerName);
}

void Button::draw(Canvas& canvas) {
    const auto state = size_t(!m_enabled ? State::Disabled : m_pressed ? State::Pressed : State::Normal);
    if (m_frames[state])
        drawFrame(canvas, m_frames[state], color(), localBox());
    else
        drawFrame(canvas, frame(), color() * m_shades[state], localBox());
}

bool Button::onTouchBegan(const Touch& touch) {
    m_held = m_enabled && isHit(touch.location);
    if (m_held) setPressed(true);
    return m_held;
}

void Button::onTouchMoved(const Touch& touch) {
    setPressed(isHit(touch.location));
}

void Button::onTouchEnded(const Touch& touch) {
    onTouchCancelled(touch);
    // A touch that ends exactly where it began counts even if the button has moved from under it
    // since.
    if (isHit(touch.location) || touch.location == touch.start) activate();
}

void Button::onTouchCancelled(const Touch&) {
    if (std::exchange(m_held, false)) setPressed(false);
}

void Button::stageChanged() {
    onTouchCancelled({});
}

Menu::Menu() {
    enableTouch(kControlPriority);
}

void Menu::addChild(Ref<Node> child) {
    // The menu takes touches in the button's place, so that a finger can slide from one button to
    // the next.
    if (auto* button = dynamic_cast<Button*>(child.get())) button->setTouchEnabled(false);
    Layer::addChild(std::move(child));
}

Button* Menu::buttonAt(Point world) const {
    // Where buttons overlap, the first child wins; a disabled one is passed over.
    for (const Ref<Node>& child : children()) {
        auto* button = dynamic_cast<Button*>(child.get());
        if (button && button->isEnabled() && button->isHit(world)) return button;
    }
    return nullptr;
}

// Lets go of the old button before it presses the new one, so the menu shows at most one pressed.
void Menu::hold(Button* button) {
    if (button == m_held) return;
    if (m_held) m_held->setPressed(false);
    m_held = button;
    if (button) button->setPressed(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    hold(m_enabled ? buttonAt(touch.location) : nullptr);
    return m_held != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    hold(buttonAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    // The button held last counts, not where the touch ended. It is kept here because
    // hold(nullptr) clears m_held before the handler runs.
    Button* button = m_held;
    hold(nullptr);
    if (button) button->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    hold(nullptr);
}

void Menu::stageChanged() {
    hold(nullptr);
}

}  // namespace engine
