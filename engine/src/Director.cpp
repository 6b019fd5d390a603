/*
 * Runs the frame loop and keeps the stack of scenes. Pushing, popping and replacing only edit the
 * stack, note the transition and set removed scenes aside; changeScene(), once in each mainLoop(),
 * compares the top of the stack with the running scene and does the real exit and enter. For a
 * transition, paint() first draws the present screen into a texture, which then plays out as a
 * curtain over the new scene. While that lasts, touch() lets no new touch begin, though earlier
 * ones may end.
 */
#include "engine/Director.h"

#include <algorithm>

#include "Canvas.h"
#include "GlyphAtlas.h"
#include "Scheduler.h"
#include "TouchDispatcher.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/Layout.h"

namespace engine {
namespace {

Director* installed = nullptr;

}  // namespace

/// The last picture of the old scene, giving way to the new one.
class Director::Curtain : public Sprite {
public:
    Curtain(Frame picture, Size size, Transition transition) : Sprite(std::move(picture)), m_kind(transition.kind) {
        setAnchor(kBottomLeft);
        setSize(size);
        run(act::tween(transition.seconds, [this](float progress) { m_progress = progress; }));
    }

    bool isOpen() const { return m_progress >= 1; }

protected:
    void draw(Canvas& canvas) override {
        if (m_kind == Transition::Kind::CrossFade) {
            canvas.opacity = 1 - m_progress;
            return Sprite::draw(canvas);
        }
        // Until the wave sets out, the tiles fill the screen: as one quad, they hide all of the new scene.
        if (m_progress <= 0) return Sprite::draw(canvas);
        // Tiles shrink away in a wave from the bottom left.
        constexpr int kColumns = 18, kRows = 12;
        constexpr float kWaveWidth = 0.3f;
        const Point tile = size().at({1.f / kColumns, 1.f / kRows});
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // The distance runs from 0 at the bottom left to 28/30 at the top right. A tile
                // starts to shrink at progress distance / 1.3 and is gone at (distance + 0.3) /
                // 1.3, so even the last vanishes before 1. At distance 0.5 and progress 0.5, (0.5
                // - 0.65) / 0.3 + 1 leaves half the tile's side.
                const float distance = float(column + row) / (kColumns + kRows);
                const Point left =
                    tile * std::clamp((distance - m_progress * (1 + kWaveWidth)) / kWaveWidth + 1, 0.f, 1.f);
                const Point corner = Point{column * tile.x, row * tile.y} + (tile - left) * 0.5f;
                drawFrame(canvas, frame(), kWhite, {corner.x, corner.y, left.x, left.y});
            }
        }
    }

private:
    Transition::Kind m_kind;
    float m_progress = 0;
};

Director::Director() : m_backstage(make<Node>()) {
    m_backstage->enter();
}

Director::~Director() {
    http().cancelAll();
    if (m_running) m_running->exit();
    m_running = nullptr;
    m_curtain = nullptr;
    m_retired.clear();
    m_stack.clear();
    scheduler().endFrame();
    scheduler().endFrame();  // the tasks of the nodes that the first has destroyed
}

void Director::install(std::unique_ptr<Director> director) {
    delete installed;  // it is still `director()` to those whom it takes along
    installed = director.release();
}

Director& director() {
    if (!installed) installed = new Director;
    return *installed;
}

void Director::mainLoop() {
    const double now = Clock::steady();
    // With no last frame, as after resume(), this comes to 0, so that the next tick does not leap
    // ahead.
    const double seconds = now - std::exchange(m_lastFrame, now).value_or(now);
    if (!m_paused) {
        http().dispatch();
        scheduler().tick(seconds * m_timeScale);
    }
    if (m_curtain && m_curtain->isOpen()) std::exchange(m_curtain, nullptr)->removeFromParent();
    changeScene();
    if (m_drawsFrames && hasSurface()) canvas().drawToSurface(m_designSize, m_surface, [this] { paint(); });
    scheduler().endFrame();
}

void Director::paint() {
    // This may drop every glyph page, so it must come before the first node is drawn.
    glyphAtlas().trim();
    if (m_running) m_running->drawTree(canvas(), {}, 1);
    if (m_curtain) m_curtain->drawTree(canvas(), {}, 1);
}

Image Director::screenshot() {
    const Point pixels = m_designSize.at({pictures().scale(), pictures().scale()});
    return canvas().drawToImage(m_designSize, {pixels.x, pixels.y}, kOpaque, [this] { paint(); });
}

void Director::resume() {
    if (std::exchange(m_paused, false)) m_lastFrame.reset();
}

void Director::pushScene(Ref<Scene> scene, Transition transition) {
    if (!ENGINE_CHECK(scene)) return;
    m_stack.push_back(std::move(scene));
    m_transition = transition;
}

void Director::replaceScene(Ref<Scene> scene, Transition transition) {
    if (!ENGINE_CHECK(scene)) return;
    if (!m_stack.empty()) retireTop();
    pushScene(std::move(scene), transition);
}

void Director::popScene(Transition transition) {
    if (m_stack.size() > 1) retireTop();
    m_transition = transition;
}

size_t Director::depthOf(const Scene& scene) const {
    const auto found = std::ranges::find_if(m_stack, [&](const Ref<Scene>& each) { return each.get() == &scene; });
    return found == m_stack.end() ? 0 : size_t(found - m_stack.begin()) + 1;
}

void Director::popToRootScene() {
    while (m_stack.size() > 1) popScene();
}

// The stack must not be empty. The reference moves to m_retired, so that a scene taken off by its
// own callback lives on until changeScene().
void Director::retireTop() {
    m_retired.push_back(std::move(m_stack.back()));
    m_stack.pop_back();
}

bool Director::isChangingScene() const {
    return m_curtain || (!m_stack.empty() && m_stack.back() != m_running);
}

// Several changes within a frame come to one: the last transition counts, and scenes pushed and
// removed in between are never entered.
void Director::changeScene() {
    const Transition transition = std::exchange(m_transition, {});
    const Ref<Scene> next = m_stack.empty() ? nullptr : m_stack.back();
    if (m_running && next != m_running) {
        if (transition.kind != Transition::Kind::None) {
            // The present screen, kept on the GPU: nothing is read back or uploaded again.
            const Point pixels = m_designSize.at({pictures().scale(), pictures().scale()});
            // Taken before the exit and with an older curtain still in place, so that a transition
            // cut short goes on from what the screen shows. Without drawn frames an empty picture
            // stands in, and the curtain still runs its time.
            const Frame picture =
                m_drawsFrames
                    ? Frame(canvas().drawToTexture(m_designSize, {pixels.x, pixels.y}, kOpaque, [this] { paint(); }))
                    : Frame();
            if (m_curtain) m_curtain->removeFromParent();
            m_curtain = make<Curtain>(picture, m_designSize, transition);
            m_backstage->add(m_curtain);
        }
        m_running->exit();
    }
    for (Ref<Scene>& scene : std::exchange(m_retired, {})) {
        // A scene can be on the stack twice: popping from A, B, A retires A, but it must not be
        // stopped while the lower entry remains.
        if (std::ranges::count(m_stack, scene) == 0) scene->stopEverything();
        scheduler().keepUntilFrameEnd(std::move(scene));
    }
    if (next != m_running) {
        std::vector<const void*> onStack;
        for (const Ref<Scene>& scene : m_stack) onStack.push_back(scene.get());
        canvas().sceneChanged(next.get(), std::move(onStack));
    }
    m_running = next;
    // Runs in every frame, also for a scene that was entered before, so enter() must bear
    // repetition.
    if (next) next->enter();
}

void Director::touchSurface(TouchPhase phase, Point pixel) {
    // Pixels count down from the top, the design up from the bottom: on a surface of 1080 by 1920,
    // pixel (540, 480) lies 0.5 across and 0.75 up.
    if (hasSurface()) touch(phase, m_designSize.at({pixel.x / m_surface.width, 1 - pixel.y / m_surface.height}));
}

void Director::touch(TouchPhase phase, Point location) {
    if (phase != TouchPhase::Began || !isChangingScene()) touchDispatcher().dispatch(phase, location);
}

void Director::reloadGraphics() {
    canvas().contextWasLost();
    glyphAtlas().purge();
}

void Director::purgeCaches() {
    pictures().purge();
    glyphAtlas().purge();
    layouts().purge();
}

void Director::observe(std::string name, const Mortal* owner, std::function<void()> callback) {
    std::erase_if(m_observers, [](const Observer& observer) { return observer.life.expired(); });
    m_observers.push_back({std::move(name), owner->life(), std::move(callback)});
}

void Director::post(std::string_view name) {
    // Walks a copy, as a callback may call observe() and change the list. The life is checked just
    // before each call, since an earlier callback may have destroyed the owner.
    for (const Observer& observer : std::vector(m_observers))
        if (observer.name == name && !observer.life.expired()) observer.callback();
}

}  // namespace engine
