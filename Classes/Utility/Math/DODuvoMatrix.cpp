#include <array>
#include <bit>

#include "DODuvoMath.h"
#include "DODuvoOutput.h"

namespace DODuvo {
namespace {

constexpr int kSide = 4;
using Rows = std::array<std::array<float, kSide>, kSide>;

float At(const Matrix44& m, int row, int column) {
    return std::bit_cast<Rows>(m)[row][column];
}

template <class ElementAt>
Matrix44 MakeMatrix(ElementAt element) {
    Rows rows;
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) rows[row][column] = element(row, column);
    return std::bit_cast<Matrix44>(rows);
}

float Cofactor(const Matrix44& m, int row, int column) {
    const auto minorRow = [&](int i) {
        const auto element = [&](int j) { return At(m, i + (i >= row), j + (j >= column)); };
        return Vector3{element(0), element(1), element(2)};
    };
    Vector3 a = minorRow(0), b = minorRow(1), c = minorRow(2);
    const float minor = Vec3Dot(&a, Vec3Cross(&b, &b, &c));
    return (row + column) % 2 == 0 ? minor : -minor;
}

Matrix44 Scaling(const Vector3& by) {
    return {._11 = by.x, ._22 = by.y, ._33 = by.z, ._44 = 1};
}

Matrix44 Translation(const Vector3& by, float sign = 1) {
    return {._11 = 1, ._22 = 1, ._33 = 1, ._41 = sign * by.x, ._42 = sign * by.y, ._43 = sign * by.z, ._44 = 1};
}

Matrix44 Rotation(const Quaternion& q) {
    Matrix44 rotation;
    return *MatrixRotationQuaternion(&rotation, &q);
}

Matrix44 About(const Vector3& centre, const Matrix44& change) {
    return Translation(centre, -1) * change * Translation(centre);
}

template <class Value>
Value ValueOr(const Value* value, Value fallback = {}) {
    return value ? *value : fallback;
}

}  // namespace

Matrix44 Matrix44::operator*(const Matrix44& other) const {
    return MakeMatrix([&](int row, int column) {
        float sum = 0;
        for (int i = 0; i < kSide; ++i) sum += At(*this, row, i) * At(other, i, column);
        return sum;
    });
}

Matrix44* MatrixIdentity(Matrix44* out) {
    return Output(out, kIdentity);
}

bool MatrixIsIdentity(const Matrix44* m) {
    return *m == kIdentity;
}

float MatrixDeterminant(const Matrix44* m) {
    float sum = 0;
    for (int column = 0; column < kSide; ++column) sum += At(*m, 0, column) * Cofactor(*m, 0, column);
    return sum;
}

Matrix44* MatrixTranspose(Matrix44* out, const Matrix44* m) {
    return Output(out, MakeMatrix([&](int row, int column) { return At(*m, column, row); }));
}

Matrix44* MatrixMultiply(Matrix44* out, const Matrix44* a, const Matrix44* b) {
    return Output(out, *a * *b);
}

Matrix44* MatrixMultiplyTranspose(Matrix44* out, const Matrix44* a, const Matrix44* b) {
    return MatrixTranspose(out, MatrixMultiply(out, a, b));
}

Matrix44* MatrixInverse(Matrix44* out, float* determinant, const Matrix44* m) {
    const float divisor = MatrixDeterminant(m);
    if (determinant) *determinant = divisor;
    if (divisor == 0) return nullptr;
    return Output(out, MakeMatrix([&](int row, int column) { return Cofactor(*m, column, row) / divisor; }));
}

Quaternion* MatrixDecompose(Vector3* scale, Quaternion* rotation, Vector3* translation, const Matrix44* m) {
    const auto rowLength = [&](int row) {
        const Vector3 v{At(*m, row, 0), At(*m, row, 1), At(*m, row, 2)};
        return MathFunction::Sqrt(Vec3Dot(&v, &v));
    };
    *scale = {rowLength(0), rowLength(1), rowLength(2)};
    *translation = {m->_41, m->_42, m->_43};
    const Matrix44 unscaled = Scaling({1 / scale->x, 1 / scale->y, 1 / scale->z}) * *m;
    return QuaternionRotationMatrix(rotation, &unscaled);
}

Matrix44* MatrixScaling(Matrix44* out, float sx, float sy, float sz) {
    return Output(out, Scaling({sx, sy, sz}));
}

Matrix44* MatrixTranslation(Matrix44* out, float tx, float ty, float tz) {
    return Output(out, Translation({tx, ty, tz}));
}

Matrix44* MatrixRotationX(Matrix44* out, float angle) {
    const float sin = MathFunction::Sin(angle), cos = MathFunction::Cos(angle);
    return Output(out, {._11 = 1, ._22 = cos, ._23 = sin, ._32 = -sin, ._33 = cos, ._44 = 1});
}

Matrix44* MatrixRotationY(Matrix44* out, float angle) {
    const float sin = MathFunction::Sin(angle), cos = MathFunction::Cos(angle);
    return Output(out, {._11 = cos, ._13 = -sin, ._22 = 1, ._31 = sin, ._33 = cos, ._44 = 1});
}

Matrix44* MatrixRotationZ(Matrix44* out, float angle) {
    const float sin = MathFunction::Sin(angle), cos = MathFunction::Cos(angle);
    return Output(out, {._11 = cos, ._12 = sin, ._21 = -sin, ._22 = cos, ._33 = 1, ._44 = 1});
}

Matrix44* MatrixRotationQuaternion(Matrix44* out, const Quaternion* q) {
    const auto [x, y, z, w] = *q;
    // clang-format off
    return Output(out, {1 - 2 * (y * y + z * z), 2 * (x * y + w * z),     2 * (x * z - w * y),     0,
                        2 * (x * y - w * z),     1 - 2 * (x * x + z * z), 2 * (y * z + w * x),     0,
                        2 * (x * z + w * y),     2 * (y * z - w * x),     1 - 2 * (x * x + y * y), 0,
                        0,                       0,                       0,                       1});
    // clang-format on
}

Matrix44* MatrixRotationAxis(Matrix44* out, const Vector3* axis, float angle) {
    Quaternion q;
    return MatrixRotationQuaternion(out, QuaternionRotationAxis(&q, axis, angle));
}

// Element by element: the transpose of roll, then pitch, then yaw, so it turns the other way.
Matrix44* MatrixRotationYawPitchRoll(Matrix44* out, float yaw, float pitch, float roll) {
    const float sy = MathFunction::Sin(yaw), cy = MathFunction::Cos(yaw);
    const float sp = MathFunction::Sin(pitch), cp = MathFunction::Cos(pitch);
    const float sr = MathFunction::Sin(roll), cr = MathFunction::Cos(roll);
    return Output(out, {._11 = cr * cy + sr * sp * sy,
                        ._12 = -sr * cy + cr * sp * sy,
                        ._13 = cp * sy,
                        ._21 = sr * cp,
                        ._22 = cr * cp,
                        ._23 = -sp,
                        ._31 = -cr * sy + sr * sp * cy,
                        ._32 = sr * sy + cr * sp * cy,
                        ._33 = cp * cy,
                        ._44 = 1});
}

Matrix44* MatrixFromTRS(Matrix44* out, const Vector3* translation, const Quaternion* rotation, const Vector3* scaling) {
    return Output(out, Scaling(*scaling) * Rotation(*rotation) * Translation(*translation));
}

Matrix44* MatrixTransformation(Matrix44* out, const Vector3* scalingCentre, const Quaternion* scalingRotation,
                               const Vector3* scaling, const Vector3* rotationCentre, const Quaternion* rotation,
                               const Vector3* translation) {
    const Matrix44 fromScalingAxes = Rotation(ValueOr(scalingRotation));
    Matrix44 toScalingAxes = kIdentity;
    MatrixInverse(&toScalingAxes, nullptr, &fromScalingAxes);

    const Matrix44 scale = toScalingAxes * Scaling(ValueOr(scaling, {1, 1, 1})) * fromScalingAxes;
    return Output(out, About(ValueOr(scalingCentre), scale) *
                           About(ValueOr(rotationCentre), Rotation(ValueOr(rotation))) *
                           Translation(ValueOr(translation)));
}

}  // namespace DODuvo
