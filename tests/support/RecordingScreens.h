// Stands in for the screens and the stage machine while it lives, and notes what is asked of them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameInfoCenter.h"
#include "QXUIWrapper.h"

namespace test {

// Notes gather in `seen` until startWaiting clears them, so a test begins the wait, lets the reply
// be handled and then reads what came of it.
class RecordingScreens : public QXGame::ScreenServices, public QXGame::StageControl {
public:
    struct Toast {
        std::string text;
        EPopMsgType type;
    };
    struct Fly {
        int value;
        std::string name;
        float delay;
    };
    /// What has been asked so far.
    struct Notes {
        bool waiting = false;
        int waitResult = 0;
        /// The result that a waiting screen was called back with.
        std::optional<int> waitEnded;
        std::vector<Toast> toasts;
        std::vector<Fly> flies;
        std::vector<std::string> notices;
        std::vector<int> noticeTags;
        std::vector<QXGame::SRewardTemplateData> rewardViews;
        std::vector<std::pair<int, uint32_t>> taskRewards;
        std::vector<QXGame::SceneKind> pushed;
        std::vector<QXGame::SceneKind> replaced;
        std::vector<Utility::ELoginErrorType> errors;
        std::vector<Utility::ELoginErrorType> errorDialogs;
        int tickers = 0;
    };

    RecordingScreens() {
        QXGame::UI().screens = this;
        QXGame::UI().stages = this;
    }
    // Resets the whole of UI() and does not restore what was there before, so the lives of two
    // recorders must not overlap.
    ~RecordingScreens() override { QXGame::UI() = {}; }

    /// As a screen does once its request is out. Forgets the notes so far.
    void startWaiting() {
        // The callback in onWaitingEnd lies outside Notes and so outlasts this reset.
        seen = {};
        seen.waiting = true;
    }

    // Only stores the result. hideWaiting passes it on, so this has to be called first; otherwise
    // a fresh wait ends with 0.
    void setWaitResult(int result) override { seen.waitResult = result; }
    void hideWaiting() override {
        // A second call, or one with no wait open, changes nothing. The flag falls before the
        // callback runs, so the callback may start a new wait, though that wipes the notes.
        if (!std::exchange(seen.waiting, false)) return;
        seen.waitEnded = seen.waitResult;
        if (onWaitingEnd) onWaitingEnd();
    }
    // Drops the wait without a result: waitEnded stays as it was and onWaitingEnd is not called.
    void removeWaiting() override { seen.waiting = false; }
    void showToast(const std::string& text, EPopMsgType type, float) override { seen.toasts.push_back({text, type}); }
    void showNotice(const std::string& text, int tag) override {
        seen.notices.push_back(text);
        seen.noticeTags.push_back(tag);
    }
    void showChatTicker() override { ++seen.tickers; }
    void showValueFly(int value, const std::string& name, float delay) override {
        // A value of zero leaves no note.
        if (value != 0) seen.flies.push_back({value, name, delay});
    }
    void showCardRewards(const QXGame::SRewardTemplateData& reward) override { seen.rewardViews.push_back(reward); }
    void showTaskReward(int kind, uint32_t value) override { seen.taskRewards.emplace_back(kind, value); }
    void pushScene(QXGame::SceneKind scene) override { seen.pushed.push_back(scene); }
    void replaceScene(QXGame::SceneKind scene) override { seen.replaced.push_back(scene); }

    void showErrorDialog(Utility::ELoginErrorType type) override { seen.errorDialogs.push_back(type); }

    // Does more than take a note: the wait is dropped without its callback and the Center's data
    // is cleared, so tests must read that data before the error.
    void ProcessError(Utility::ELoginErrorType type) override {
        seen.errors.push_back(type);
        removeWaiting();
        QXGame::Center().ClearAllData();
    }

    Notes seen;
    std::function<void()> onWaitingEnd;
};

}  // namespace test
