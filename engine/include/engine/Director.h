// The director keeps the stack of scenes and runs the frame: network answers, actions, timers, scene change, drawing.
#pragma once

#include <optional>

#include "engine/Node.h"
#include "engine/Picture.h"

namespace engine {

/// How the old scene gives way. It leaves at once and only its picture lingers; no touch begins meanwhile.
struct Transition {
    enum class Kind { None, CrossFade, WipeToTopRight };
    Kind kind = Kind::None;
    float seconds = 0;

    static Transition crossFade(float seconds) { return {Kind::CrossFade, seconds}; }
    static Transition wipeToTopRight(float seconds) { return {Kind::WipeToTopRight, seconds}; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Director {
public:
    Director();
    virtual ~Director();

    /// Ends the present director, if any, and makes this one `director()`. Install none to shut down.
    static void install(std::unique_ptr<Director> director);

    /// Called by the platform once a frame.
    virtual void mainLoop();

    // Scenes. Changes take effect together, late in the frame; until then the running scene stays what it was.

    Scene* runningScene() const { return m_running.get(); }
    size_t sceneCount() const { return m_stack.size(); }
    /// Where the scene lies in the stack, the root being 1; 0 when it is not there.
    size_t depthOf(const Scene& scene) const;
    /// The scene at that depth, the root being 1.
    const Scene& sceneAt(size_t depth) const { return *m_stack.at(depth - 1); }
    void pushScene(Ref<Scene> scene, Transition transition = {});
    void replaceScene(Ref<Scene> scene, Transition transition = {});
    /// The root scene is never popped.
    void popScene(Transition transition = {});
    void popToRootScene();
    /// Whether a change is waiting or its transition is under way.
    bool isChangingScene() const;

    // Time.

    bool isPaused() const { return m_paused; }
    void pause() { m_paused = true; }
    void resume();
    /// How long the platform should leave between frames.
    double frameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }
    /// A node that is always on stage and never drawn, for actions and timers that belong to no scene.
    Node& backstage() { return *m_backstage; }

    // The screen. The design size is stretched over the whole surface.

    Size designSize() const { return m_designSize; }
    void setDesignSize(Size points) { m_designSize = points; }
    bool hasSurface() const { return m_surface.width > 0; }
    void setSurfaceSize(Size pixels) { m_surface = pixels; }
    /// Off, frames run without being drawn; `screenshot` still draws.
    void setDrawsFrames(bool draws) { m_drawsFrames = draws; }
    /// The present picture, at the scale of picture files.
    Image screenshot();

    /// A finger at this pixel of the surface, counted from its top left corner.
    void touchSurface(TouchPhase phase, Point pixel);
    /// A finger at this design point.
    void touch(TouchPhase phase, Point location);

    /// The graphics context is a new one: shaders and textures are sent to it again.
    void reloadGraphics();
    /// Frees the pictures, glyphs and parsed layouts that can be read again.
    void purgeCaches();

    /// Named notifications. An observer is forgotten when its owner dies.
    void observe(std::string name, const Mortal* owner, std::function<void()> callback);
    void post(std::string_view name);

private:
    struct Observer {
        std::string name;
        std::weak_ptr<void> life;
        std::function<void()> callback;
    };
    class Curtain;

    void retireTop();
    void changeScene();
    void paint();

    std::vector<Ref<Scene>> m_stack;
    std::vector<Ref<Scene>> m_retired;
    Ref<Scene> m_running;
    Ref<Node> m_backstage;
    Ref<Curtain> m_curtain;
    Transition m_transition;
    std::vector<Observer> m_observers;

    std::optional<double> m_lastFrame;
    double m_frameInterval = 1.0 / 60;
    float m_timeScale = 1;
    Size m_designSize{480, 320};
    Size m_surface;
    bool m_paused = false;
    bool m_drawsFrames = true;
};

/// The installed director; a plain one until another is installed.
Director& director();

}  // namespace engine
