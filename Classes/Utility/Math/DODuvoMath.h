// Operations on vectors, matrices and quaternions. Each takes its output first and returns it, and the output may be
// one of the inputs. Angles are radians. Degenerate input gives non-finite floats unless a comment says otherwise.
#pragma once

#include <cmath>
#include <cstddef>

#include "DODuvoTypes.h"

namespace DODuvo {

/// Evaluated in double precision.
struct MathFunction {
    static float Sin(float angle) { return static_cast<float>(std::sin(double{angle})); }
    static float Cos(float angle) { return static_cast<float>(std::cos(double{angle})); }
    static float Sqrt(float value) { return static_cast<float>(std::sqrt(double{value})); }
};

// Vectors

float Vec3Dot(const Vector3* a, const Vector3* b);
Vector3* Vec3Cross(Vector3* out, const Vector3* a, const Vector3* b);
Vector2* Vec2Normalize(Vector2* out, const Vector2* v);
/// A zero vector stays zero.
Vector3* Vec3Normalize(Vector3* out, const Vector3* v);
Vector4* Vec4Normalize(Vector4* out, const Vector4* v);
Vector4* Vec2Transform(Vector4* out, const Vector2* v, const Matrix44* m);
Vector4* Vec3Transform(Vector4* out, const Vector3* v, const Matrix44* m);
Vector4* Vec4Transform(Vector4* out, const Vector4* v, const Matrix44* m);
/// A point: translated, and divided by the resulting w.
Vector2* Vec2TransformCoord(Vector2* out, const Vector2* v, const Matrix44* m);
Vector3* Vec3TransformCoord(Vector3* out, const Vector3* v, const Matrix44* m);
/// A direction: neither translated nor divided.
Vector2* Vec2TransformNormal(Vector2* out, const Vector2* v, const Matrix44* m);
Vector3* Vec3TransformNormal(Vector3* out, const Vector3* v, const Matrix44* m);

// Matrices

Matrix44* MatrixIdentity(Matrix44* out);
/// Exact: there is no tolerance.
bool MatrixIsIdentity(const Matrix44* m);
float MatrixDeterminant(const Matrix44* m);
Matrix44* MatrixTranspose(Matrix44* out, const Matrix44* m);
Matrix44* MatrixMultiply(Matrix44* out, const Matrix44* a, const Matrix44* b);
Matrix44* MatrixMultiplyTranspose(Matrix44* out, const Matrix44* a, const Matrix44* b);
/// Null, with the output untouched, when the determinant is 0. `determinant` may be null.
Matrix44* MatrixInverse(Matrix44* out, float* determinant, const Matrix44* m);
Quaternion* MatrixDecompose(Vector3* scale, Quaternion* rotation, Vector3* translation, const Matrix44* m);

Matrix44* MatrixScaling(Matrix44* out, float sx, float sy, float sz);
Matrix44* MatrixTranslation(Matrix44* out, float tx, float ty, float tz);
Matrix44* MatrixRotationX(Matrix44* out, float angle);
Matrix44* MatrixRotationY(Matrix44* out, float angle);
Matrix44* MatrixRotationZ(Matrix44* out, float angle);
Matrix44* MatrixRotationQuaternion(Matrix44* out, const Quaternion* q);
Matrix44* MatrixRotationAxis(Matrix44* out, const Vector3* axis, float angle);
/// Rolls about z, then pitches about x, then yaws about y.
Matrix44* MatrixRotationYawPitchRoll(Matrix44* out, float yaw, float pitch, float roll);
Matrix44* MatrixFromTRS(Matrix44* out, const Vector3* translation, const Quaternion* rotation, const Vector3* scaling);
/// Any input may be null, and then changes nothing.
Matrix44* MatrixTransformation(Matrix44* out, const Vector3* scalingCentre, const Quaternion* scalingRotation,
                               const Vector3* scaling, const Vector3* rotationCentre, const Quaternion* rotation,
                               const Vector3* translation);

// Cameras, left-handed and right-handed. zn and zf are the near and the far plane.

Matrix44* MatrixLHToRH(Matrix44* out, const Matrix44* m);
Matrix44* MatrixLookAtLH(Matrix44* out, const Vector3* eye, const Vector3* at, const Vector3* up);
Matrix44* MatrixLookAtRH(Matrix44* out, const Vector3* eye, const Vector3* at, const Vector3* up);
Matrix44* MatrixPerspectiveLH(Matrix44* out, float width, float height, float zn, float zf);
Matrix44* MatrixPerspectiveFovLH(Matrix44* out, float fovY, float aspect, float zn, float zf);
Matrix44* MatrixPerspectiveOffCenterLH(Matrix44* out, float left, float right, float bottom, float top, float zn,
                                       float zf);
Matrix44* MatrixOrthoLH(Matrix44* out, float width, float height, float zn, float zf);
Matrix44* MatrixOrthoOffCenterLH(Matrix44* out, float left, float right, float bottom, float top, float zn, float zf);
Matrix44* MatrixPerspectiveRH(Matrix44* out, float width, float height, float zn, float zf);
Matrix44* MatrixPerspectiveFovRH(Matrix44* out, float fovY, float aspect, float zn, float zf);
Matrix44* MatrixPerspectiveOffCenterRH(Matrix44* out, float left, float right, float bottom, float top, float zn,
                                       float zf);
Matrix44* MatrixOrthoRH(Matrix44* out, float width, float height, float zn, float zf);
Matrix44* MatrixOrthoOffCenterRH(Matrix44* out, float left, float right, float bottom, float top, float zn, float zf);

// Quaternions

Quaternion* QuaternionRotationAxis(Quaternion* out, const Vector3* axis, float angle);
Quaternion* QuaternionRotationYawPitchRoll(Quaternion* out, float yaw, float pitch, float roll);
Quaternion* QuaternionRotationMatrix(Quaternion* out, const Matrix44* m);
/// The rotation `first` followed by `second`.
Quaternion* QuaternionMultiply(Quaternion* out, const Quaternion* first, const Quaternion* second);
Quaternion* QuaternionNormalize(Quaternion* out, const Quaternion* q);
Quaternion* QuaternionInverse(Quaternion* out, const Quaternion* q);
/// No rotation is an angle of 0 about y.
void QuaternionToAxisAngle(const Quaternion* q, Vector3* axis, float* angle);
Quaternion* QuaternionLn(Quaternion* out, const Quaternion* q);
Quaternion* QuaternionExp(Quaternion* out, const Quaternion* q);
/// Along the shorter arc.
Quaternion* QuaternionSlerp(Quaternion* out, const Quaternion* from, const Quaternion* to, float t);

// Reserved names: these have no effect and return null.

inline Matrix44* MatrixTransformation2D(Matrix44*, const Vector2*, float, const Vector2*, const Vector2*, float,
                                        const Vector2*) {
    return nullptr;
}
inline Matrix44* MatrixAffineTransformation(Matrix44*, float, const Vector3*, const Quaternion*, const Vector3*) {
    return nullptr;
}
inline Matrix44* MatrixAffineTransformation2D(Matrix44*, float, const Vector2*, float, const Vector2*) {
    return nullptr;
}
inline Quaternion* QuaternionSquad(Quaternion*, const Quaternion*, const Quaternion*, const Quaternion*,
                                   const Quaternion*, float) {
    return nullptr;
}
inline Quaternion* QuaternionBaryCentric(Quaternion*, const Quaternion*, const Quaternion*, const Quaternion*, float,
                                         float) {
    return nullptr;
}
inline void QuaternionSquadSetup(Quaternion*, Quaternion*, Quaternion*, const Quaternion*, const Quaternion*,
                                 const Quaternion*, const Quaternion*) {}
inline Vector2* Vec2Hermite(Vector2*, const Vector2*, const Vector2*, const Vector2*, const Vector2*, float) {
    return nullptr;
}
inline Vector2* Vec2CatmullRom(Vector2*, const Vector2*, const Vector2*, const Vector2*, const Vector2*, float) {
    return nullptr;
}
inline Vector2* Vec2BaryCentric(Vector2*, const Vector2*, const Vector2*, const Vector2*, float, float) {
    return nullptr;
}
inline Vector4* Vec2TransformArray(Vector4*, size_t, const Vector2*, size_t, const Matrix44*, size_t) {
    return nullptr;
}
inline Vector2* Vec2TransformCoordArray(Vector2*, size_t, const Vector2*, size_t, const Matrix44*, size_t) {
    return nullptr;
}
inline Vector2* Vec2TransformNormalArray(Vector2*, size_t, const Vector2*, size_t, const Matrix44*, size_t) {
    return nullptr;
}
inline Vector3* Vec3Hermite(Vector3*, const Vector3*, const Vector3*, const Vector3*, const Vector3*, float) {
    return nullptr;
}
inline Vector3* Vec3CatmullRom(Vector3*, const Vector3*, const Vector3*, const Vector3*, const Vector3*, float) {
    return nullptr;
}
inline Vector3* Vec3BaryCentric(Vector3*, const Vector3*, const Vector3*, const Vector3*, float, float) {
    return nullptr;
}
inline Vector4* Vec3TransformArray(Vector4*, size_t, const Vector3*, size_t, const Matrix44*, size_t) {
    return nullptr;
}
inline Vector3* Vec3TransformCoordArray(Vector3*, size_t, const Vector3*, size_t, const Matrix44*, size_t) {
    return nullptr;
}
inline Vector3* Vec3TransformNormalArray(Vector3*, size_t, const Vector3*, size_t, const Matrix44*, size_t) {
    return nullptr;
}
inline Vector4* Vec4Hermite(Vector4*, const Vector4*, const Vector4*, const Vector4*, const Vector4*, float) {
    return nullptr;
}
inline Vector4* Vec4CatmullRom(Vector4*, const Vector4*, const Vector4*, const Vector4*, const Vector4*, float) {
    return nullptr;
}
inline Vector4* Vec4BaryCentric(Vector4*, const Vector4*, const Vector4*, const Vector4*, float, float) {
    return nullptr;
}
inline Vector4* Vec4TransformArray(Vector4*, size_t, const Vector4*, size_t, const Matrix44*, size_t) {
    return nullptr;
}
inline Vector4* Vec4Cross(Vector4*, const Vector4*, const Vector4*, const Vector4*) {
    return nullptr;
}

}  // namespace DODuvo
