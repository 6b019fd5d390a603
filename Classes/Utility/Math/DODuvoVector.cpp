/*
 * Multiplies, normalizes and transforms vectors of two to four components. The transforms widen
 * their input to a Vector4 and share one row-vector product; the w they put in decides whether the
 * matrix's translation counts. The Coord variants then divide by the resulting w, while the Normal
 * variants drop it.
 */
#include "DODuvoMath.h"
#include "DODuvoOutput.h"

namespace DODuvo {
namespace {

// Each result component is v times one column of m. v.w scales the fourth row, so 1 adds the
// translation and 0 leaves it out.
Vector4 operator*(const Vector4& v, const Matrix44& m) {
    return {
        v.x * m._11 + v.y * m._21 + v.z * m._31 + v.w * m._41, v.x * m._12 + v.y * m._22 + v.z * m._32 + v.w * m._42,
        v.x * m._13 + v.y * m._23 + v.z * m._33 + v.w * m._43, v.x * m._14 + v.y * m._24 + v.z * m._34 + v.w * m._44};
}

}  // namespace

float Vec3Dot(const Vector3* a, const Vector3* b) {
    return a->x * b->x + a->y * b->y + a->z * b->z;
}

Vector3* Vec3Cross(Vector3* out, const Vector3* a, const Vector3* b) {
    return Output(out, {a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z, a->x * b->y - a->y * b->x});
}

Vector2* Vec2Normalize(Vector2* out, const Vector2* v) {
    const float length = MathFunction::Sqrt(v->x * v->x + v->y * v->y);
    return Output(out, {v->x / length, v->y / length});
}

Vector3* Vec3Normalize(Vector3* out, const Vector3* v) {
    const float length = MathFunction::Sqrt(Vec3Dot(v, v));
    // A zero vector comes back unchanged instead of being divided by zero; the quaternion code
    // relies on this for rotations without an axis.
    return Output(out, length == 0 ? *v : Vector3{v->x / length, v->y / length, v->z / length});
}

Vector4* Vec4Normalize(Vector4* out, const Vector4* v) {
    const float length = MathFunction::Sqrt(v->x * v->x + v->y * v->y + v->z * v->z + v->w * v->w);
    return Output(out, {v->x / length, v->y / length, v->z / length, v->w / length});
}

Vector4* Vec2Transform(Vector4* out, const Vector2* v, const Matrix44* m) {
    return Output(out, Vector4{v->x, v->y, 0, 1} * *m);
}

// The resulting w is kept and not divided out, so a projected point is still in homogeneous form.
Vector4* Vec3Transform(Vector4* out, const Vector3* v, const Matrix44* m) {
    return Output(out, Vector4{v->x, v->y, v->z, 1} * *m);
}

Vector4* Vec4Transform(Vector4* out, const Vector4* v, const Matrix44* m) {
    return Output(out, *v * *m);
}

// Dividing by w completes a projection: x = 4 with w = 2 gives 2. When the fourth column is 0, 0,
// 0, 1, w is 1 and the division changes nothing.
Vector2* Vec2TransformCoord(Vector2* out, const Vector2* v, const Matrix44* m) {
    const Vector4 point = Vector4{v->x, v->y, 0, 1} * *m;
    return Output(out, {point.x / point.w, point.y / point.w});
}

Vector3* Vec3TransformCoord(Vector3* out, const Vector3* v, const Matrix44* m) {
    const Vector4 point = Vector4{v->x, v->y, v->z, 1} * *m;
    return Output(out, {point.x / point.w, point.y / point.w, point.z / point.w});
}

// With a translation of (5, 0), the direction (1, 0) stays (1, 0), where Vec2TransformCoord would
// give (6, 0).
Vector2* Vec2TransformNormal(Vector2* out, const Vector2* v, const Matrix44* m) {
    const Vector4 direction = Vector4{v->x, v->y, 0, 0} * *m;
    return Output(out, {direction.x, direction.y});
}

// The result is not normalized, so a matrix that scales also changes the length.
Vector3* Vec3TransformNormal(Vector3* out, const Vector3* v, const Matrix44* m) {
    const Vector4 direction = Vector4{v->x, v->y, v->z, 0} * *m;
    return Output(out, {direction.x, direction.y, direction.z});
}

}  // namespace DODuvo
