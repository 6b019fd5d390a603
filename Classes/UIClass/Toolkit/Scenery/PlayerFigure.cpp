/*
 * Describes the figure's four animations. PlayUvAnimation picks one by its index in this list, so
 * reordering them changes what callers get.
 */
#include "PlayerFigure.h"

Utility::SActorDesc PlayerFigureDesc() {
    using Utility::kEndlessLoops;
    constexpr auto kIdleStrip = "RoleAnimation.plist:roleIdle.png";  // its last frame has the eyes closed
    // Frames count from 1: standing skips frame 5, and the blink skips 1 to 4, which leaves only
    // the closed eyes.
    return {.size = {1, 1, 1},
            .animations = {{.picture = "RoleAnimation.plist:roleWalk.png", .frameCount = 5, .loops = kEndlessLoops},
                           {.picture = "RoleAnimation.plist:roleLaugh.png", .frameCount = 4, .loops = kEndlessLoops},
                           {.picture = kIdleStrip, .skipFrames = {5}, .frameCount = 5, .loops = kEndlessLoops},
                           {.picture = kIdleStrip, .skipFrames = {1, 2, 3, 4}, .frameCount = 5}},
            .name = "seesee",
            .sizeMode = Utility::SActorDesc::kPictureSize};
}
