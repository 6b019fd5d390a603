/*
 * Checks matrix and quaternion routines against numbers worked out by hand. near compares two
 * values float by float, and maps sends one point through a matrix and hands the outcome to near.
 * The routines return a pointer to their result, so a call can be nested in another or passed
 * straight to these helpers. Several calls name one object as both input and output, which checks
 * that operands are read before they are overwritten.
 */
#include <gtest/gtest.h>

#include <bit>
#include <numbers>

#include "DODuvoMath.h"

namespace {

using namespace DODuvo;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// Value must be trivially copyable and consist of floats alone, because both sides are
// reinterpreted as float arrays, 16 long for a 4 by 4 matrix. The tolerance is absolute, so it
// suits values around 1. actual is dereferenced at once and must not be null.
template <class Value>
testing::AssertionResult near(const Value* actual, const Value& expected) {
    using Floats = std::array<float, sizeof(Value) / sizeof(float)>;
    const auto a = std::bit_cast<Floats>(*actual), b = std::bit_cast<Floats>(expected);
    if (std::ranges::equal(a, b, [](float x, float y) { return std::abs(x - y) < 1e-4f; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(a) << " is not " << testing::PrintToString(b);
}

// from is a copy because it serves as source and target of the transform. The result is divided by
// w, which the perspective cases below depend on.
testing::AssertionResult maps(const Matrix44* m, Vector3 from, const Vector3& to) {
    return near(Vec3TransformCoord(&from, &from, m), to);
}

Quaternion turn(Vector3 axis, float angle) {
    Quaternion q;
    return *QuaternionRotationAxis(&q, &axis, angle);
}

TEST(Math, InverseUndoesAMatrixUnlessItIsSingular) {
    const Matrix44 m{2, 0, 1, 3, 1, 4, 0, 1, 0, 2, 5, 1, 3, 1, 0, 2};
    Matrix44 other = m;
    float determinant = 0;
    ASSERT_TRUE(MatrixInverse(&other, &determinant, &other));
    EXPECT_EQ(determinant, -86);
    EXPECT_TRUE(near(MatrixMultiply(&other, &other, &m), kIdentity));

    // The determinant is 0, so the call returns null. It still stores the determinant but leaves
    // its output alone: other goes in equal to m and has to come out so.
    const Matrix44 singular{._11 = 1};
    other = m;
    EXPECT_EQ(MatrixInverse(&other, &determinant, &singular), nullptr);
    EXPECT_EQ(determinant, 0);
    EXPECT_EQ(other, m);
}

TEST(Math, MatricesAndQuaternionsAgreeOnRotations) {
    Matrix44 m, fromQuaternion;
    EXPECT_TRUE(maps(MatrixRotationX(&m, kQuarterTurn), {0, 1, 0}, {0, 0, 1}));
    EXPECT_TRUE(maps(MatrixRotationY(&m, kQuarterTurn), {0, 0, 1}, {1, 0, 0}));
    EXPECT_TRUE(maps(MatrixRotationZ(&m, kQuarterTurn), {1, 0, 0}, {0, 1, 0}));

    Quaternion q;
    MatrixRotationQuaternion(&fromQuaternion, QuaternionRotationYawPitchRoll(&q, 0.3f, 0.7f, 1.1f));
    // The matrix of yaw, pitch and roll is the transpose, the opposite turn, of the quaternion's.
    EXPECT_TRUE(
        near(MatrixRotationYawPitchRoll(&m, 0.3f, 0.7f, 1.1f), *MatrixTranspose(&fromQuaternion, &fromQuaternion)));
    // A yaw alone shows the direction: this matrix takes +z to -x, while MatrixRotationY by the
    // same angle takes it to +x.
    EXPECT_TRUE(maps(MatrixRotationYawPitchRoll(&m, kQuarterTurn, 0, 0), {0, 0, 1}, {-1, 0, 0}));

    // Quaternion products do not commute: only roll, then pitch, then yaw as operands from left to
    // right is expected to give q.
    const Quaternion roll = turn({0, 0, 1}, 1.1f), pitch = turn({1, 0, 0}, 0.7f), yaw = turn({0, 1, 0}, 0.3f);
    Quaternion product;
    EXPECT_TRUE(near(QuaternionMultiply(&product, QuaternionMultiply(&product, &roll, &pitch), &yaw), q));
    EXPECT_TRUE(near(QuaternionMultiply(&product, QuaternionInverse(&product, &q), &q), Quaternion{}));
}

TEST(Math, DecomposeGivesBackWhatWasComposed) {
    const Vector3 scale{2, 3, 4}, shift{5, 6, 7};
    // Each makes a different component of the quaternion the largest.
    for (const Quaternion& rotation :
         {turn({1, 2, 3}, 0.5f), turn({3, 1, 2}, 3), turn({1, 3, 2}, 3), turn({1, 2, 3}, 3)}) {
        Matrix44 m, same;
        Vector3 s, t;
        Quaternion q;
        // q and -q are the same rotation, but the comparison is by component, so the sign must
        // come back too. MatrixFromTRS fills m in passing, and the last check of the loop reads
        // it.
        EXPECT_TRUE(near(MatrixDecompose(&s, &q, &t, MatrixFromTRS(&m, &shift, &rotation, &scale)), rotation));
        EXPECT_TRUE(near(&s, scale));
        EXPECT_TRUE(near(&t, shift));
        EXPECT_TRUE(near(MatrixTransformation(&same, nullptr, nullptr, &scale, nullptr, &rotation, &shift), m));
    }
}

TEST(Math, TransformationScalesAndTurnsAboutItsCentres) {
    const Vector3 centre{1, 1, 0}, twiceAlongX{2, 1, 1};
    const Quaternion quarter = turn({0, 0, 1}, kQuarterTurn);
    Matrix44 m;
    // The scaling axis is turned a quarter, so doubling x really doubles y, measured from the
    // centre: (2, 2) lies (1, 1) from it, which becomes (1, 2) and lands on (2, 3).
    EXPECT_TRUE(maps(MatrixTransformation(&m, &centre, &quarter, &twiceAlongX, nullptr, nullptr, nullptr), {2, 2, 0},
                     {2, 3, 0}));
    EXPECT_TRUE(
        maps(MatrixTransformation(&m, nullptr, nullptr, nullptr, &centre, &quarter, nullptr), {2, 1, 0}, {1, 2, 0}));
}

TEST(Math, CamerasMapTheirVolumeOntoTheUnitBox) {
    Matrix44 m;
    const Vector3 eye{1, 0, 0}, at{5, 0, 0}, up{0, 1, 0};
    EXPECT_TRUE(maps(MatrixLookAtLH(&m, &eye, &at, &up), {5, 2, -1}, {1, 2, 4}));
    EXPECT_TRUE(maps(MatrixLookAtRH(&m, &eye, &at, &up), {5, 2, -1}, {-1, 2, -4}));
    // The point is the right, top, far corner. At depth 10 the near half-width of 2 has grown to
    // 20 and the half-height of 1 to 10. Depth runs from 0 at the near plane to 1 at the far one,
    // and right-handed cameras look along -z.
    EXPECT_TRUE(maps(MatrixPerspectiveLH(&m, 4, 2, 1, 10), {20, 10, 10}, {1, 1, 1}));
    EXPECT_TRUE(maps(MatrixPerspectiveFovRH(&m, kQuarterTurn, 2, 1, 10), {2, 1, -1}, {1, 1, 0}));
    EXPECT_TRUE(maps(MatrixPerspectiveOffCenterLH(&m, 1, 3, 2, 6, 1, 10), {1, 6, 1}, {-1, 1, 0}));
    EXPECT_TRUE(maps(MatrixOrthoRH(&m, 4, 2, 1, 10), {2, -1, -10}, {1, -1, 1}));
    EXPECT_TRUE(maps(MatrixOrthoOffCenterLH(&m, 1, 3, 2, 6, 1, 10), {3, 2, 1}, {1, -1, 0}));
}

TEST(Math, QuaternionFunctionsInvertAndInterpolate) {
    const Quaternion none, q = turn({0, 0, 1}, 1), negated{-q.x, -q.y, -q.z, -q.w};
    Quaternion out;
    // The logarithm is the axis times the whole angle, so that its exponential turns twice as far.
    EXPECT_TRUE(near(QuaternionLn(&out, &q), Quaternion{0, 0, 1, 0}));
    EXPECT_TRUE(near(QuaternionExp(&out, QuaternionLn(&out, &q)), turn({0, 0, 1}, 2)));
    // The negated quaternion is the same turn of 1, so a quarter of the way is 0.25. Without
    // flipping a sign first, the interpolation would take the long way round.
    EXPECT_TRUE(near(QuaternionSlerp(&out, &none, &negated, 0.25f), turn({0, 0, 1}, 0.25f)));
    EXPECT_TRUE(near(QuaternionSlerp(&out, &q, &negated, 0.5f), q));

    Vector3 axis;
    float angle = 0;
    QuaternionToAxisAngle(&q, &axis, &angle);
    EXPECT_TRUE(near(&axis, {0, 0, 1}));
    EXPECT_NEAR(angle, 1, 1e-5);
    // No turn has no axis of its own; the function is expected to answer with +y and an angle of
    // 0.
    QuaternionToAxisAngle(&none, &axis, &angle);
    EXPECT_TRUE(near(&axis, {0, 1, 0}));
    EXPECT_EQ(angle, 0);
}

}  // namespace
