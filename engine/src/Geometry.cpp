/*
 * Works out boxes, products and inverses of affine transforms, where the inner one of a product
 * applies first.
 */
#include "engine/Geometry.h"

namespace engine {

Rect Transform::apply(const Rect& box) const {
    const Point centre = apply(box.centre());
    // The absolute values make this the upright box around the turned one.
    const float width = std::abs(a * box.width) + std::abs(c * box.height);
    const float height = std::abs(b * box.width) + std::abs(d * box.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    constexpr float kNowhere = -1e9f;  // a node scaled to nothing contains no point
    if (determinant == 0) return {0, 0, 0, 0, kNowhere, kNowhere};
    const float k = 1 / determinant;
    // The shift is undone in the inverted axes: scale 2 with tx 10 gives scale 0.5 with tx -5,
    // which takes 14 back to 2.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
