// The game without a server, for the screens' tests and the gallery: all tables loaded, a role half way through the
// story, a driven clock, and a finger whose touches go through real dispatch.
#pragma once

#include <string_view>
#include <vector>

#include "LogCapture.h"
#include "RecordingApp.h"
#include "Role.h"
#include "Sight.h"
#include "engine/Director.h"

namespace test {

class SampleGame {
public:
    /// A Saturday noon in China.
    static constexpr uint32_t kNow = 1'717'214'400;
    static constexpr uint32_t kRoleId = 1001;

    /// Starts on an empty scene, above the root scene. The engine's file roots must have been set.
    SampleGame();
    ~SampleGame();

    static engine::Scene& scene() { return *engine::director().runningScene(); }
    /// Adds the node to the running scene, with its middle at that point.
    template <class T>
    static T* place(const engine::Ref<T>& node, engine::Point middle = {240, 160}) {
        if (node) node->setPosition(node->position() + middle - node->boxInParent().centre());
        return scene().add(node);
    }

    static void frame();
    static void wait(double seconds);

    // What cannot be found to tap is logged as an error.
    static void tap(engine::Point point) { drag(point, point); }
    /// The topmost visible node with that member name, id or handler.
    static void tap(std::string_view name);
    static void tapText(std::string_view text);
    static void drag(engine::Point from, engine::Point to);

    /// The visible nodes of that class, in drawing order.
    template <class T>
    static std::vector<T*> findAll() {
        std::vector<T*> found;
        for (engine::Node* node : desktop::visibleNodes())
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        return found;
    }
    /// The topmost of them, or of those with that name; null if there is none.
    template <class T = engine::Node>
    static T* find(std::string_view name = {}) {
        T* topmost = nullptr;
        for (T* node : findAll<T>())
            if (name.empty() || desktop::isCalled(*node, name)) topmost = node;
        return topmost;
    }
    static std::string textOf(std::string_view name);
    /// Whether a visible label contains that text.
    static bool shows(std::string_view text);

    /// Ends the wait for a reply, as its handler would once it has changed the state.
    static void endWait(int result = 0);

    /// The role has one card of every template of up to six stars, and some of every item.
    Equipment* card(uint32_t templateId) const;
    /// Some other player, a different one for each number.
    static opponent_brief_info player(int number);
    /// From then on other players have the longest names that a player can have, by turns those of five Chinese
    /// characters and those that fill the whole field, and the largest numbers.
    static void showLongest(bool longest);
    /// The name of some other player: this one, or the longest of its turn.
    static std::string nameOf(std::string_view name, int number);
    /// This number, or with the longest names the largest of its kind.
    static uint32_t numberOf(uint32_t number, uint32_t largest);
    static constexpr uint16_t kTopLevel = 120;
    static constexpr uint32_t kMostPower = 99'999'999;
    /// The largest name, filling the whole field with no closing NUL.
    static const std::string kFullName;

    LogCapture log;
    RecordingApp app;
    Role& role = *Role::getInstance();
};

}  // namespace test
