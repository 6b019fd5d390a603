#include "SpriteHelpers.h"

#include "FileManager.h"
#include "ModelTables.h"
#include "engine/Actions.h"
#include "engine/Log.h"

namespace act = engine::act;

namespace Utility {
namespace {

constexpr std::string_view kMissingImage = "cmMissImage.png";
constexpr engine::Color kAlarmRed{180, 0, 0};

}  // namespace

engine::Frame CreateSpriteFrameFromName(std::string_view name) {
    const engine::Frame frame = name.empty() ? engine::Frame() : engine::pictures().frame(name);
    return frame ? frame : engine::pictures().frame(kMissingImage);
}

engine::Frame CreateBodySpriteFrameFromId(uint32_t iconId) {
    std::string file;
    QXModelIconTable::getInstance()->getModelFileName(iconId, file);
    return file.empty() ? engine::Frame() : CreateSpriteFrameFromName(FileManager::GetSigleton().FullPath(file));
}

engine::Ref<engine::Sprite> createMaskedSprite(engine::Sprite* sprite, std::string_view maskFile) {
    const auto mask = engine::make<engine::Sprite>(maskFile);
    if (!ENGINE_CHECK(sprite && mask->frame())) return nullptr;

    // The mask is stretched to the sprite's size and both are centred, so they cover the same area
    // of the rendered picture.
    const engine::Size size = sprite->size();
    mask->setSize(size);
    mask->setPosition(size.centre());
    mask->setBlend(engine::Blend::Replace);
    sprite->setPosition(size.centre());
    sprite->setBlend(engine::Blend::Masked);
    // The mask stands first in the list, because the sprite's blend works on what the mask has
    // left there.
    return engine::make<engine::Sprite>(engine::renderToFrame(size, {mask.get(), sprite}));
}

engine::Ref<engine::Sprite> createMaskedSprite(engine::Node* model, std::string_view maskFile) {
    if (!ENGINE_CHECK(model)) return nullptr;
    // Whatever anchor the model had, centring it at half its own size makes it fill the rendered
    // picture.
    model->setAnchor(engine::kCentre);
    model->setPlacedByCorner(false);
    model->setPosition(model->size().centre());
    const auto flattened = engine::make<engine::Sprite>(engine::renderToFrame(model->size(), {model}));
    return createMaskedSprite(flattened.get(), maskFile);
}

void blinkRed(engine::Node* node, float halfPeriod) {
    if (!node) return;
    // Ends an earlier pulse, so that two never tint the node at once.
    node->stopActions();
    node->run(
        act::forever(act::sequence({act::tintTo(halfPeriod, kAlarmRed), act::tintTo(halfPeriod, engine::kWhite)})));
}

engine::Color getColorByGlam(int glamour) {
    constexpr int kLowest = -100;
    // Each full step of disgrace counts twice.
    constexpr int kStep = 50;
    // Glamour -30 gives 255 - 30 - 0 = 225, -60 gives 255 - 60 - 50 = 145, and the clamped -100
    // gives 255 - 100 - 100 = 55, so the result stays within a byte.
    const int disgrace = -std::clamp(glamour, kLowest, 0);
    const auto pale = uint8_t(255 - disgrace - disgrace / kStep * kStep);
    return {pale, 255, pale};
}

void setColorByGlam(engine::Node* sprite, int glamour) {
    if (sprite) sprite->setColor(getColorByGlam(glamour));
}

}  // namespace Utility
