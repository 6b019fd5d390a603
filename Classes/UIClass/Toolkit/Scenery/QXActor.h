// An animated figure: one sprite, and frame animations cut out of strips or grids.
#pragma once

#include <array>
#include <limits>
#include <map>

#include "DODuvoTypes.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace Utility {

inline constexpr int kEndlessLoops = std::numeric_limits<int>::max();

/// One animation. Frames count from 1.
struct SUvAnimationXmlDesc {
    std::string picture;
    float fps = 10;
    std::vector<int> skipFrames = {};
    /// The frames of a horizontal strip; 0 for a grid.
    int frameCount = 0;
    int loops = 1;
    /// Of a grid: if there are any, exactly these are used, in the grid's order.
    std::vector<uint32_t> useFrames = {};
    /// In pixels.
    int cellWidth = 0;
    int cellHeight = 0;
};

struct SActorDesc {
    enum TextAlignment { kTextLeft = 1, kTextTop = 2 };
    enum SizeMode { kGivenSize = 1, kPictureSize = 2 };

    /// x and y run from -1 to 1 across the screen; z is a depth, from 0 in front to 1.
    DODuvo::Vector3 position = {};
    /// In fractions of the screen.
    DODuvo::Vector3 size = {};
    /// In radians.
    DODuvo::Vector3 rotation = {};
    std::vector<SUvAnimationXmlDesc> animations = {};
    int textAlignment = 0;
    std::string fontName = "Helvetica";
    int fontSize = 12;
    std::string text = {};
    DODuvo::Vector4 color{1, 1, 1, 1};
    std::string name = {};
    int sizeMode = kGivenSize;
};

/// Actions that run together. Any may be null.
struct QXAction {
    /// While set, the bundle does not count as finished.
    bool hold = false;
    std::string name;
    std::array<engine::ActionRef, 5> actions;

    void Release() { actions = {}; }
    bool IsActionStop() const;
};

/// No node itself: its owner adds the sprite to a layer, and the actor takes it away again when it dies. Without a
/// sprite every operation does nothing.
class QXActor {
public:
    QXActor() = default;
    QXActor(const QXActor&) = delete;
    QXActor& operator=(const QXActor&) = delete;
    ~QXActor() { _Release(); }

    /// Also starts animation 0. False if there is no picture to show.
    bool InitWith(const SActorDesc& desc);
    void _Release();

    engine::Sprite* sprite() const { return m_sprite.get(); }
    bool AddToLayer(engine::Node* layer);

    /// Unless forced, an animation that is under way goes on.
    void PlayUvAnimation(int index, bool force = false);
    bool IsUVAnimationStop() const;

    /// Runs one of `namedActions` in place of the last.
    void ActiveAnimation(const std::string& name);
    bool IsAnimationStop() const;
    void runAction(const QXAction* bundle);
    void stopAction(const QXAction* bundle);

    void Show(bool shown);
    bool IsShow() const;
    /// Only for an actor of one still picture.
    void ChangeTexture(std::string_view picture);
    void SetText(std::string_view text);
    void SetColor(const DODuvo::Vector4& color);

    /// In radians: `Rotate` sets the angles and `Turn` adds to them.
    void Rotate(float x, float y, float z);
    void Turn(float x, float y, float z);
    void Scale(float x, float y, float z);
    /// In the units of `SActorDesc::position`.
    void SetPosition(const DODuvo::Vector2& position);
    void SetPositionZ(float depth);
    void Move(const DODuvo::Vector2& distance);

    static engine::Point ProjToWorld(const DODuvo::Vector2& position);
    static DODuvo::Vector2 WorldToProj(engine::Point point);
    static engine::Size ProjSizeToWorld(const DODuvo::Vector2& size);
    static int ProjZToWorldZ(float depth);
    static float WorldZToProjZ(int zOrder);
    /// Red, green, blue, alpha.
    static std::array<uint8_t, 4> FloatToByteColor(const DODuvo::Vector4& color);

    /// Null, with the assertion line, if the description yields no frame.
    static engine::ActionRef CreateUVAnimation(const SUvAnimationXmlDesc& desc, engine::Frame* firstFrame = nullptr);

    std::map<std::string, QXAction> namedActions;

private:
    engine::Frame buildAnimations(const std::vector<SUvAnimationXmlDesc>& animations);
    void addCaption(const SActorDesc& desc);

    engine::Ref<engine::Sprite> m_sprite;
    engine::Label* m_caption = nullptr;
    std::vector<engine::ActionRef> m_animations;
    const QXAction* m_currentAction = nullptr;
    engine::ActionRef m_currentAnimation;
    bool m_singlePicture = true;
};

/// An actor of one strip, playing, at the picture's own size; null if it cannot be shown.
std::unique_ptr<QXActor> CreateSpriteActor(const std::string& picture, const std::string& name, int frameCount,
                                           int loops, float fps);
/// The same for a row of the frame-animation table.
std::unique_ptr<QXActor> CreateSpriteActorFromID(uint32_t animationId, int loops);

}  // namespace Utility
