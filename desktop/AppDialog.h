// A question of the app's own, over the game: one button acts and the other cancels.
#pragma once

#include "engine/Engine.h"

namespace desktop {

class AppDialog : public engine::ColorLayer {
public:
    static void show(const std::string& title, const std::string& words, const std::string& action,
                     std::function<void()> act);

    void bind(engine::Binder& layout) override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void onAppConfirm();

    engine::Label* m_title = nullptr;
    engine::Label* m_words = nullptr;
    engine::Label* m_action = nullptr;
    std::function<void()> m_act;
};

}  // namespace desktop
