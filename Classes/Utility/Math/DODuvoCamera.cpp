#include "DODuvoMath.h"
#include "DODuvoOutput.h"

namespace DODuvo {
namespace {

Matrix44 View(const Vector3* eye, const Vector3* zFrom, const Vector3* zTo, const Vector3* up) {
    Vector3 x, y, z{zTo->x - zFrom->x, zTo->y - zFrom->y, zTo->z - zFrom->z};
    Vec3Normalize(&z, &z);
    Vec3Normalize(&x, Vec3Cross(&x, up, &z));
    Vec3Cross(&y, &z, &x);
    // clang-format off
    return {x.x,               y.x,               z.x,               0,
            x.y,               y.y,               z.y,               0,
            x.z,               y.z,               z.z,               0,
            -Vec3Dot(&x, eye), -Vec3Dot(&y, eye), -Vec3Dot(&z, eye), 1};
    // clang-format on
}

Matrix44 Perspective(float xScale, float yScale, float zn, float zf) {
    return {._11 = xScale, ._22 = yScale, ._33 = zf / (zf - zn), ._34 = 1, ._43 = -zn * zf / (zf - zn)};
}

/// What moves the middle of a range to 0, once the range has been scaled to -1..1.
float Centring(float low, float high) {
    return -(low + high) / (high - low);
}

}  // namespace

Matrix44* MatrixLHToRH(Matrix44* out, const Matrix44* m) {
    *out = *m;
    for (float* element : {&out->_31, &out->_32, &out->_33, &out->_34}) *element = -*element;
    return out;
}

Matrix44* MatrixLookAtLH(Matrix44* out, const Vector3* eye, const Vector3* at, const Vector3* up) {
    return Output(out, View(eye, eye, at, up));
}

Matrix44* MatrixLookAtRH(Matrix44* out, const Vector3* eye, const Vector3* at, const Vector3* up) {
    return Output(out, View(eye, at, eye, up));
}

Matrix44* MatrixPerspectiveLH(Matrix44* out, float width, float height, float zn, float zf) {
    return Output(out, Perspective(2 * zn / width, 2 * zn / height, zn, zf));
}

Matrix44* MatrixPerspectiveFovLH(Matrix44* out, float fovY, float aspect, float zn, float zf) {
    const float yScale = 1 / std::tan(fovY / 2);
    return Output(out, Perspective(yScale / aspect, yScale, zn, zf));
}

Matrix44* MatrixPerspectiveOffCenterLH(Matrix44* out, float left, float right, float bottom, float top, float zn,
                                       float zf) {
    MatrixPerspectiveLH(out, right - left, top - bottom, zn, zf);
    out->_31 = Centring(left, right);
    out->_32 = Centring(bottom, top);
    return out;
}

Matrix44* MatrixOrthoLH(Matrix44* out, float width, float height, float zn, float zf) {
    return MatrixOrthoOffCenterLH(out, -width / 2, width / 2, -height / 2, height / 2, zn, zf);
}

Matrix44* MatrixOrthoOffCenterLH(Matrix44* out, float left, float right, float bottom, float top, float zn, float zf) {
    return Output(out, {._11 = 2 / (right - left),
                        ._22 = 2 / (top - bottom),
                        ._33 = 1 / (zf - zn),
                        ._41 = Centring(left, right),
                        ._42 = Centring(bottom, top),
                        ._43 = -zn / (zf - zn),
                        ._44 = 1});
}

Matrix44* MatrixPerspectiveRH(Matrix44* out, float width, float height, float zn, float zf) {
    return MatrixLHToRH(out, MatrixPerspectiveLH(out, width, height, zn, zf));
}

Matrix44* MatrixPerspectiveFovRH(Matrix44* out, float fovY, float aspect, float zn, float zf) {
    return MatrixLHToRH(out, MatrixPerspectiveFovLH(out, fovY, aspect, zn, zf));
}

Matrix44* MatrixPerspectiveOffCenterRH(Matrix44* out, float left, float right, float bottom, float top, float zn,
                                       float zf) {
    return MatrixLHToRH(out, MatrixPerspectiveOffCenterLH(out, left, right, bottom, top, zn, zf));
}

Matrix44* MatrixOrthoRH(Matrix44* out, float width, float height, float zn, float zf) {
    return MatrixLHToRH(out, MatrixOrthoLH(out, width, height, zn, zf));
}

Matrix44* MatrixOrthoOffCenterRH(Matrix44* out, float left, float right, float bottom, float top, float zn, float zf) {
    return MatrixLHToRH(out, MatrixOrthoOffCenterLH(out, left, right, bottom, top, zn, zf));
}

}  // namespace DODuvo
