/*
 * Turns an actor description into a sprite with frame animations, and places it in units that do
 * not depend on the screen's size. InitWith must come first, since the setters do nothing without
 * a sprite. Frame animations are played by index and named action bundles by name; each kind has
 * its own current entry, so one of each can run on the sprite together. Positions run from -1 to 1
 * across the screen with 0 at the centre, depth 0 lies in front of depth 1, and angles are in
 * radians; the conversions at the end translate them for the engine.
 */
#include "QXActor.h"

#include <numbers>

#include "Format.h"
#include "ModelTables.h"
#include "SpriteHelpers.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace act = engine::act;
using engine::Frame;

namespace Utility {
namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
/// The z order of depth 0.
constexpr float kFrontmost = 2000;

// The number is converted to the list's element type first, so that like is compared with like.
template <class Number>
bool lists(const std::vector<Number>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), Number(number)) != numbers.end();
}

/// A strip is a grid of one row.
std::vector<Frame> cutFrames(const SUvAnimationXmlDesc& desc, const Frame& picture) {
    const bool isStrip = desc.frameCount > 0;
    const engine::Size whole = picture.pixels.size();
    // A strip 500 wide with 5 frames has cells 100 wide and as high as the picture.
    const engine::Size cell = isStrip ? engine::Size{whole.width / float(desc.frameCount), whole.height}
                                      : engine::Size{float(desc.cellWidth), float(desc.cellHeight)};
    // Part cells are dropped: a picture 350 wide with cells of 100 has 3 columns.
    const int columns = isStrip ? desc.frameCount : int(whole.width / cell.width);
    const int rows = int(whole.height / cell.height);
    // Only a grid can pick its frames, and then skipFrames is ignored.
    const bool picksFrames = !isStrip && !desc.useFrames.empty();

    std::vector<Frame> frames;
    for (int i = 0; i < columns * rows; ++i) {
        // The lists count from 1. Frames keep the picture's order, not the list's: useFrames of 3
        // and 1 plays 1, then 3.
        if (picksFrames ? !lists(desc.useFrames, i + 1) : lists(desc.skipFrames, i + 1)) continue;
        const int column = i % columns, row = i / columns;
        frames.push_back(picture.part({column * cell.width, row * cell.height, cell.width, cell.height}));
    }
    return frames;
}

std::unique_ptr<QXActor> createActor(std::string name, SUvAnimationXmlDesc animation) {
    auto actor = std::make_unique<QXActor>();
    // With kPictureSize the size given here is not used, and the sprite keeps its picture's.
    const SActorDesc desc{.size = {1, 1, 1},
                          .animations = {std::move(animation)},
                          .name = std::move(name),
                          .sizeMode = SActorDesc::kPictureSize};
    return actor->InitWith(desc) ? std::move(actor) : nullptr;
}

}  // namespace

// A bundle on hold never counts as stopped. Null actions count as done, so without hold an empty
// bundle has stopped from the start.
bool QXAction::IsActionStop() const {
    return !hold && std::all_of(actions.begin(), actions.end(),
                                [](const engine::ActionRef& action) { return !action || action->isDone(); });
}

// Building

engine::ActionRef QXActor::CreateUVAnimation(const SUvAnimationXmlDesc& desc, Frame* firstFrame) {
    // Cleared before the checks, so that a failure leaves the caller an empty frame.
    if (firstFrame) *firstFrame = {};
    const Frame picture = CreateSpriteFrameFromName(desc.picture);
    // cutFrames divides by the cell size, so a grid needs both sides above zero.
    if (!ENGINE_CHECK(desc.frameCount > 0 || (desc.cellWidth > 0 && desc.cellHeight > 0))) return nullptr;
    if (!ENGINE_CHECK(picture && desc.fps > 0)) return nullptr;
    std::vector<Frame> frames = cutFrames(desc, picture);
    // Nothing is left when every frame is skipped or the picture is smaller than one cell.
    if (!ENGINE_CHECK(!frames.empty())) return nullptr;

    if (firstFrame) *firstFrame = frames.front();
    return act::repeat(act::animate(std::move(frames), 1 / desc.fps), desc.loops);
}

bool QXActor::InitWith(const SActorDesc& desc) {
    // Initialising again drops the old sprite and also clears namedActions, which must then be
    // filled anew.
    if (!ENGINE_CHECK(!m_sprite)) _Release();
    if (desc.animations.empty()) return false;
    // A lone picture of one frame gets no animation, which is what lets ChangeTexture replace it
    // later.
    m_singlePicture = desc.animations.size() == 1 && desc.animations.front().frameCount == 1;
    const Frame first =
        m_singlePicture ? CreateSpriteFrameFromName(desc.animations.front().picture) : buildAnimations(desc.animations);
    if (!first) return false;

    m_sprite = engine::make<engine::Sprite>(first);
    m_sprite->setName(desc.name);
    SetColor(desc.color);
    if (desc.sizeMode == SActorDesc::kGivenSize) {
        // The size is a share of the screen. On a 1000 by 600 design, 0.5 by 0.5 means 500 by 300,
        // so a picture of 250 by 300 is scaled by 2 and 1.
        const engine::Size wanted = ProjSizeToWorld({desc.size.x, desc.size.y});
        m_sprite->setScale(wanted.width / first.size().width, wanted.height / first.size().height);
    }
    SetPosition({desc.position.x, desc.position.y});
    SetPositionZ(desc.position.z);
    Rotate(desc.rotation.x, desc.rotation.y, desc.rotation.z);
    PlayUvAnimation(0);
    if (!desc.text.empty()) addCaption(desc);
    return true;
}

/// Returns the first frame of the first one that could be built. The others keep their places, as null.
Frame QXActor::buildAnimations(const std::vector<SUvAnimationXmlDesc>& animations) {
    Frame shown;
    m_animations.clear();
    for (const SUvAnimationXmlDesc& animation : animations)
        m_animations.push_back(CreateUVAnimation(animation, shown ? nullptr : &shown));
    return shown;
}

void QXActor::addCaption(const SActorDesc& desc) {
    using engine::Align, engine::VerticalAlign;
    m_caption = m_sprite->add(engine::make<engine::Label>(desc.text, float(desc.fontSize)));
    m_caption->setAlignment(desc.textAlignment & SActorDesc::kTextLeft ? Align::Left : Align::Centre,
                            desc.textAlignment & SActorDesc::kTextTop ? VerticalAlign::Top : VerticalAlign::Centre);
    m_caption->setPosition(m_sprite->size().centre());
}

void QXActor::_Release() {
    if (m_sprite) m_sprite->removeFromParent();
    m_sprite = nullptr;
    m_caption = nullptr;
    // Points into namedActions, so it must be reset along with the clearing below.
    m_currentAction = nullptr;
    m_currentAnimation = nullptr;
    m_animations.clear();
    namedActions.clear();
}

bool QXActor::AddToLayer(engine::Node* layer) {
    return layer && layer->add(m_sprite);
}

std::unique_ptr<QXActor> CreateSpriteActor(const std::string& picture, const std::string& name, int frameCount,
                                           int loops, float fps) {
    return createActor(name, {.picture = picture, .fps = fps, .frameCount = frameCount, .loops = loops});
}

std::unique_ptr<QXActor> CreateSpriteActorFromID(uint32_t animationId, int loops) {
    const FrameRecord* row = QXFrameAnimation::getInstance()->getData(animationId);
    if (!row) return nullptr;
    return createActor(Format("autoFrame_id_%u", animationId), {.picture = row->picture,
                                                                .fps = float(row->fps),
                                                                .loops = loops,
                                                                .useFrames = row->frames,
                                                                .cellWidth = int(row->cellWidth),
                                                                .cellHeight = int(row->cellHeight)});
}

// Playing

void QXActor::PlayUvAnimation(int index, bool force) {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends. An
    // animation that could not be built is null and is passed over.
    if (!m_sprite || size_t(index) >= m_animations.size() || !m_animations[index]) return;
    // Asking again for the animation that is still running does not restart it, unless forced.
    if (!force && m_currentAnimation == m_animations[index] && !IsUVAnimationStop()) return;
    // Two frame animations at once would both set the sprite's picture.
    m_sprite->stop(m_currentAnimation);
    m_currentAnimation = m_sprite->run(m_animations[index]);
}

bool QXActor::IsUVAnimationStop() const {
    return !m_currentAnimation || m_currentAnimation->isDone();
}

void QXActor::ActiveAnimation(const std::string& name) {
    const auto named = namedActions.find(name);
    if (!m_sprite || named == namedActions.end()) return;
    // The exchange hands the old bundle to stopAction and makes the new one current. Activating
    // the same name again therefore stops and restarts it.
    stopAction(std::exchange(m_currentAction, &named->second));
    runAction(m_currentAction);
}

bool QXActor::IsAnimationStop() const {
    return !m_currentAction || m_currentAction->IsActionStop();
}

void QXActor::runAction(const QXAction* bundle) {
    if (!m_sprite || !bundle) return;
    for (const engine::ActionRef& action : bundle->actions)
        if (action) m_sprite->run(action);
}

void QXActor::stopAction(const QXAction* bundle) {
    if (!m_sprite || !bundle) return;
    for (const engine::ActionRef& action : bundle->actions) m_sprite->stop(action);
}

// Looks and placement

void QXActor::Show(bool shown) {
    if (m_sprite) m_sprite->setVisible(shown);
}

bool QXActor::IsShow() const {
    return m_sprite && m_sprite->isVisible();
}

void QXActor::ChangeTexture(std::string_view picture) {
    if (m_sprite && m_singlePicture) m_sprite->setFrame(CreateSpriteFrameFromName(picture));
}

void QXActor::SetText(std::string_view text) {
    if (m_caption) m_caption->setText(text);
}

void QXActor::SetColor(const DODuvo::Vector4& color) {
    if (!m_sprite) return;
    const auto [red, green, blue, alpha] = FloatToByteColor(color);
    m_sprite->setColor({red, green, blue});
    m_sprite->setOpacity(alpha);
}

void QXActor::Rotate(float x, float y, float z) {
    if (!m_sprite) return;
    m_sprite->setRotationX(x * kDegreesPerRadian);
    m_sprite->setRotationY(y * kDegreesPerRadian);
    m_sprite->setRotation(z * kDegreesPerRadian);
}

void QXActor::Turn(float x, float y, float z) {
    if (!m_sprite) return;
    // Rotate replaces the angles, so the present ones are turned back into radians and added: a
    // quarter turn from 90 degrees ends at 180.
    Rotate(x + m_sprite->rotationX() / kDegreesPerRadian, y + m_sprite->rotationY() / kDegreesPerRadian,
           z + m_sprite->rotation() / kDegreesPerRadian);
}

void QXActor::Scale(float x, float y, float) {
    // Replaces the scale, including the one InitWith worked out for a given size.
    if (m_sprite) m_sprite->setScale(x, y);
}

void QXActor::SetPosition(const DODuvo::Vector2& position) {
    if (m_sprite) m_sprite->setPosition(ProjToWorld(position));
}

void QXActor::SetPositionZ(float depth) {
    if (m_sprite) m_sprite->setZOrder(ProjZToWorldZ(depth));
}

void QXActor::Move(const DODuvo::Vector2& distance) {
    // ProjToWorld adds the screen's centre, so the converted origin is subtracted to leave the
    // bare distance: on a 1000 wide design, 0.5 becomes 750 - 500 = 250.
    if (m_sprite) m_sprite->setPosition(m_sprite->position() + ProjToWorld(distance) - ProjToWorld({}));
}

// Units

engine::Point QXActor::ProjToWorld(const DODuvo::Vector2& position) {
    // Maps -1 to 1 onto 0 to 1 of the screen: on a 1000 wide design, 0.5 lands at 750.
    return engine::director().designSize().at(engine::Point{position.x, position.y} * 0.5f + engine::kCentre);
}

DODuvo::Vector2 QXActor::WorldToProj(engine::Point point) {
    const engine::Point centre = engine::director().designSize().centre();
    // The inverse of ProjToWorld: 750 / 500 - 1 gives 0.5 back.
    return {point.x / centre.x - 1, point.y / centre.y - 1};
}

engine::Size QXActor::ProjSizeToWorld(const DODuvo::Vector2& size) {
    const engine::Size screen = engine::director().designSize();
    // Unlike a position, a size of 1 spans the whole screen.
    return {size.x * screen.width, size.y * screen.height};
}

int QXActor::ProjZToWorldZ(float depth) {
    // Nearer means a higher z order: depth 0.25 gives 1500, and depth 1 gives 0.
    return int((1 - depth) * kFrontmost);
}

float QXActor::WorldZToProjZ(int zOrder) {
    return 1 - float(zOrder) / kFrontmost;
}

std::array<uint8_t, 4> QXActor::FloatToByteColor(const DODuvo::Vector4& color) {
    // Expects shares from 0 to 1 and cuts off the fraction, so 0.5 becomes 127.
    const auto byte = [](float share) { return uint8_t(int(share * 255)); };
    return {byte(color.x), byte(color.y), byte(color.z), byte(color.w)};
}

}  // namespace Utility
