/*
 * Builds, combines, inverts and interpolates rotation quaternions, and converts them from matrices
 * and to axis and angle. Apart from the conversion to axis and angle, each public function works
 * out a whole value and passes it to Output, which stores it and returns the pointer, so that
 * calls can be nested. No state is kept between calls.
 */
#include <limits>

#include "DODuvoMath.h"
#include "DODuvoOutput.h"

namespace DODuvo {
namespace {

float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion operator/(const Quaternion& q, float divisor) {
    return {q.x / divisor, q.y / divisor, q.z / divisor, q.w / divisor};
}

Vector3 RotationPart(const Quaternion& q) {
    return {q.x, q.y, q.z};
}

float Length(const Vector3& v) {
    return MathFunction::Sqrt(Vec3Dot(&v, &v));
}

// The direction is a copy, so normalizing it in place leaves the caller's vector alone. A zero
// direction stays zero, which makes x, y and z zero whatever the length.
Quaternion Along(Vector3 direction, float length, float w) {
    Vec3Normalize(&direction, &direction);
    return {direction.x * length, direction.y * length, direction.z * length, w};
}

/// The largest component of a rotation, from the matrix's diagonal, and the factor that gives the other three.
struct Pivot {
    explicit Pivot(float diagonalSum) {
        const float root = MathFunction::Sqrt(diagonalSum + 1);
        component = root / 2;
        // Dividing by a root near zero would blow the factor up, so the tiny root itself is used
        // instead.
        factor = std::abs(root) <= std::numeric_limits<float>::epsilon() ? root : 0.5f / root;
    }
    float component;
    float factor;
};

// Divides only by a component that is not small; a positive trace means that w is above 0.5. A
// quarter turn about z has _12 = 1, _21 = -1, _33 = 1 and trace 1: root 1.414, w 0.707, factor
// 0.354, z = 2 * 0.354 = 0.707.
Quaternion RotationOf(const Matrix44& m) {
    if (const float trace = m._11 + m._22 + m._33; trace > 0) {
        const auto [w, f] = Pivot(trace);
        return {(m._23 - m._32) * f, (m._31 - m._13) * f, (m._12 - m._21) * f, w};
    }
    // A half turn about y has the diagonal -1, 1, -1, so w is 0 and cannot be the divisor. The
    // pivot gets 3 instead: root 2, y 1, factor 0.25.
    if (m._22 > m._11 && m._22 >= m._33) {
        const auto [y, f] = Pivot(m._22 - (m._11 + m._33));
        return {(m._12 + m._21) * f, y, (m._23 + m._32) * f, (m._31 - m._13) * f};
    }
    if (m._33 > m._11 && m._33 > m._22) {
        const auto [z, f] = Pivot(m._33 - (m._11 + m._22));
        return {(m._13 + m._31) * f, (m._23 + m._32) * f, z, (m._12 - m._21) * f};
    }
    const auto [x, f] = Pivot(m._11 - (m._22 + m._33));
    return {x, (m._12 + m._21) * f, (m._13 + m._31) * f, (m._23 - m._32) * f};
}

}  // namespace

Quaternion* QuaternionRotationAxis(Quaternion* out, const Vector3* axis, float angle) {
    const float sin = MathFunction::Sin(angle / 2), cos = MathFunction::Cos(angle / 2);
    return Output(out, Length(*axis) == 0 ? Quaternion{sin, sin, sin, cos} : Along(*axis, sin, cos));
}

// Turns by roll about z first, then by pitch about x, then by yaw about y.
Quaternion* QuaternionRotationYawPitchRoll(Quaternion* out, float yaw, float pitch, float roll) {
    const float sy = MathFunction::Sin(yaw / 2), cy = MathFunction::Cos(yaw / 2);
    const float sp = MathFunction::Sin(pitch / 2), cp = MathFunction::Cos(pitch / 2);
    const float sr = MathFunction::Sin(roll / 2), cr = MathFunction::Cos(roll / 2);
    return Output(out, {sp * cy * cr + cp * sy * sr, cp * sy * cr - sp * cy * sr, cp * cy * sr - sp * sy * cr,
                        cp * cy * cr + sp * sy * sr});
}

Quaternion* QuaternionRotationMatrix(Quaternion* out, const Matrix44* m) {
    // The inner Output has filled *out before QuaternionNormalize reads it through the returned
    // pointer.
    return QuaternionNormalize(out, Output(out, RotationOf(*m)));
}

Quaternion* QuaternionMultiply(Quaternion* out, const Quaternion* first, const Quaternion* second) {
    // The product is second * first, which turns by first and then by second, the same order as
    // for row-vector matrices.
    const Quaternion &a = *second, &b = *first;
    return Output(out, {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                        a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z});
}

Quaternion* QuaternionNormalize(Quaternion* out, const Quaternion* q) {
    return Output(out, *q / MathFunction::Sqrt(Dot(*q, *q)));
}

// Dividing the conjugate by the squared length also inverts quaternions that are not of length 1:
// w = 2 alone becomes 2 / 4 = 0.5.
Quaternion* QuaternionInverse(Quaternion* out, const Quaternion* q) {
    return Output(out, Quaternion{-q->x, -q->y, -q->z, q->w} / Dot(*q, *q));
}

void QuaternionToAxisAngle(const Quaternion* q, Vector3* axis, float* angle) {
    const float length = Length(RotationPart(*q));
    // Rounding can push w just past 1, where acos gives no number; that counts as no rotation,
    // with angle 0 about the y axis.
    const bool rotates = length != 0 && std::abs(q->w) <= 1;
    *angle = rotates ? 2 * std::acos(q->w) : 0;
    *axis = rotates ? RotationPart(*q / length) : Vector3{0, 1, 0};
}

// The axis times the whole angle, twice the half angle: the exponential of the result turns twice as far as q.
Quaternion* QuaternionLn(Quaternion* out, const Quaternion* q) {
    return Output(out, Along(RotationPart(*q), 2 * std::acos(q->w), 0));
}

// The w of the input is ignored. A zero rotation part gives sin 0 and cos 0, hence the identity.
Quaternion* QuaternionExp(Quaternion* out, const Quaternion* q) {
    const float theta = Length(RotationPart(*q));
    return Output(out, Along(RotationPart(*q), MathFunction::Sin(theta), MathFunction::Cos(theta)));
}

Quaternion* QuaternionSlerp(Quaternion* out, const Quaternion* from, const Quaternion* to, float t) {
    constexpr float kNearlyParallel = 0.99999988f;
    const float cos = Dot(*from, *to);
    float a = 1 - t, b = t;
    // Near 1 the sine of theta is too close to zero to divide by, and past 1 acos fails, so the
    // linear weights stay. With cos 0 and t 0.5, both weights become 0.707 / 1.
    if (std::abs(cos) < kNearlyParallel) {
        const float theta = std::acos(std::abs(cos));
        a = MathFunction::Sin(a * theta) / MathFunction::Sin(theta);
        b = MathFunction::Sin(b * theta) / MathFunction::Sin(theta);
    }
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round.
    if (cos < 0) b = -b;
    return Output(out,
                  {a * from->x + b * to->x, a * from->y + b * to->y, a * from->z + b * to->z, a * from->w + b * to->w});
}

}  // namespace DODuvo
