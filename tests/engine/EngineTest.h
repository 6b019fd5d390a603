// A director of its own with one running scene, on a driven clock.
#pragma once

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/Engine.h"

namespace engine {

using Events = std::vector<std::string>;

class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    void SetUp() override {
        Clock::drive(1'700'000'000);
        Director::install(std::make_unique<Director>());
        director().purgeCaches();
        director().pushScene(scene);
        frames(1);
    }
    void TearDown() override { Director::install(nullptr); }

    static void frames(int count) {
        while (count--) {
            Clock::advance(kFrame);
            director().mainLoop();
        }
    }
    static void tap(Point point) {
        director().touch(TouchPhase::Began, point);
        director().touch(TouchPhase::Ended, point);
    }

    /// What has happened since the last look.
    Events happened() { return std::exchange(events, {}); }
    std::function<void()> note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    test::LogCapture log;
    Events events;
    Ref<Scene> scene = make<Scene>();
};

}  // namespace engine
