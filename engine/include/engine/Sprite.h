// Nodes that show a picture.
#pragma once

#include <initializer_list>

#include "engine/Node.h"
#include "engine/Picture.h"

namespace engine {

enum class Blend {
    Normal,
    /// Adds light.
    Add,
    /// Overwrites what is there, alpha too.
    Replace,
    /// Overwrites what is there, cut out by its alpha.
    Masked,
};

/// Shows a frame, anchored at its centre. It has the size of its frame until it is given one of its own; the frame is
/// then stretched over that, in nine slices if it has a border.
class Sprite : public Node {
public:
    explicit Sprite(Frame frame = {});
    explicit Sprite(std::string_view picture) : Sprite(pictures().frame(picture)) {}

    const Frame& frame() const { return m_frame; }
    void setFrame(Frame frame);
    void setPicture(std::string_view picture) { setFrame(pictures().frame(picture)); }
    void setSize(Size size) override;
    /// Fits the frame into the sprite's own size without distorting it.
    void setKeepsShape(bool keeps) { m_keepsShape = keeps; }

    /// Flips the picture, not the children.
    bool isFlippedX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    void setBlend(Blend blend) { m_blend = blend; }

    /// Cuts the picture into a grid whose inner corners jitter by up to `range` points; 0 ends it.
    void setShake(int columns, int rows, float range) { m_shake = {columns, rows, range}; }

    void configure(Properties& properties) override;

protected:
    void draw(Canvas& canvas) override;
    /// Draws the part of `frame` that lies inside `crop`, in the sprite's coordinates.
    void drawFrame(Canvas& canvas, const Frame& frame, Color tint, const Rect& crop) const;

private:
    void drawShaken(Canvas& canvas) const;

    struct Shake {
        int columns = 0;
        int rows = 0;
        float range = 0;
    };

    Frame m_frame;
    Shake m_shake;
    Blend m_blend = Blend::Normal;
    bool m_hasOwnSize = false;
    bool m_keepsShape = false;
    bool m_flipX = false;
    bool m_flipY = false;
};

/// A sprite of which only a percentage shows.
class Bar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return m_percent; }
    void setPercent(float percent) { m_percent = std::clamp(percent, 0.f, 100.f); }
    /// It grows from `origin` (fractions of its size) along the axes where `rate` is 1. At first: from left to right.
    void setGrowth(Point origin, Point rate);

    void configure(Properties& properties) override;

protected:
    void draw(Canvas& canvas) override;

private:
    float m_percent = 0;
    Point m_origin{0, 0.5f};
    Point m_rate{1, 0};
};

/// Draws these trees, in turn, on a clear ground of that size in points, at the scale of picture files.
Image renderToImage(Size size, std::initializer_list<Node*> nodes);

/// The same as a frame, upright.
Frame renderToFrame(Size size, std::initializer_list<Node*> nodes);

}  // namespace engine
