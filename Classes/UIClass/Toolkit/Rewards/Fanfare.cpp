/*
 * Starts actions on the given nodes and returns at once, so whatever must follow the stamp belongs
 * in onStamped.
 */
#include "Fanfare.h"

#include "Habits.h"
#include "MusicPlayer.h"

void StampTitle(engine::Node* ribbon, engine::Node* word, std::function<void()> onStamped) {
    // The ribbon grows from half size while the word shrinks from double; equal times make them
    // land together.
    constexpr float kSeconds = 0.5f, kRibbonStartScale = 0.5f, kWordStartScale = 2;
    ribbon->setScale(kRibbonStartScale);
    ribbon->run(act::backIn(act::scaleTo(kSeconds, 1)));
    word->setScale(kWordStartScale);
    word->run(act::sequence({act::backIn(act::scaleTo(kSeconds, 1)), act::call(std::move(onStamped))}));
}

void ShineBehindTitle(engine::Node* light) {
    constexpr float kFadeSeconds = 1, kSecondsPerTurn = 6;
    light->setOpacity(0);
    light->run(act::sequence({act::fadeIn(kFadeSeconds), act::call([light] { Spin(light, kSecondsPerTurn); })}));
    PlaySound(kSoundReward);
}
