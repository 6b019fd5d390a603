// Buttons, alone or gathered in a menu.
#pragma once

#include <array>

#include "engine/Sprite.h"

namespace engine {

/// A picture that calls its handler when it is tapped; with a size and no picture, a plain touch area. It takes
/// nothing while disabled or under a hidden ancestor, but opacity does not matter. Its children fade with it.
class Button : public Sprite {
public:
    enum class State { Normal, Pressed, Disabled };
    using Handler = std::function<void(Button* sender)>;

    explicit Button(Frame normal = {}, Handler handler = {});

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    /// The handler's name in the layout.
    const std::string& handlerName() const { return m_handlerName; }

    /// A state with no frame of its own shows the normal one under its shade. A picture of one point is taken as
    /// that shade.
    void setStateFrame(State state, Frame frame);
    /// White is no shade.
    void setShade(State state, Color shade) { m_shades[size_t(state)] = shade; }

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isPressed() const { return m_pressed; }
    /// Tabs stay down by this.
    virtual void setPressed(bool pressed) { m_pressed = pressed; }

    /// If enabled and with a handler: calls the click hook, then the handler.
    void activate();
    /// One hook for all buttons: the click sound.
    static void setClickHook(std::function<void()> hook);

    void configure(Properties& properties) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void draw(Canvas& canvas) override;
    void stageChanged() override;

private:
    Handler m_handler;
    std::string m_handlerName;
    std::array<Frame, 3> m_frames;
    std::array<Color, 3> m_shades{kWhite, Color{175, 175, 175}, Color{125, 125, 125}};
    bool m_enabled = true;
    bool m_pressed = false;
    bool m_held = false;
};

/// Takes the touches of the buttons that are its children: the first one hit is pressed, and the finger may slide
/// from one to another.
class Menu : public Layer {
public:
    Menu();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    void addChild(Ref<Node> child) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void stageChanged() override;

private:
    Button* buttonAt(Point world) const;
    void hold(Button* button);

    Weak<Button> m_held;
    bool m_enabled = true;
};

}  // namespace engine
