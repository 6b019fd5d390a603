// From picture names to frames, and the masks and tints that screens put on sprites.
#pragma once

#include "engine/Sprite.h"

namespace Utility {

/// "Sheet.plist:frame.png", a file name or a full path. What cannot be had gives the missing-image picture, and the
/// frame is empty only if that is missing too.
engine::Frame CreateSpriteFrameFromName(std::string_view name);
/// The whole picture of a card's model icon; empty for an unknown id.
engine::Frame CreateBodySpriteFrameFromId(uint32_t iconId);

/// A new sprite of the given one, cut out by the mask's alpha. The given one is left moved and with another blend.
engine::Ref<engine::Sprite> createMaskedSprite(engine::Sprite* sprite, std::string_view maskFile);
/// The same for a figure of several parts.
engine::Ref<engine::Sprite> createMaskedSprite(engine::Node* model, std::string_view maskFile);

/// Replaces the node's actions with an endless pulse to red and back.
void blinkRed(engine::Node* node, float halfPeriod);

/// White from 0 up; the lower the glamour, the greener.
engine::Color getColorByGlam(int glamour);
void setColorByGlam(engine::Node* sprite, int glamour);

}  // namespace Utility
