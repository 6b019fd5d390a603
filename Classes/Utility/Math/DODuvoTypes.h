// The value types of the 3-D math library.
#pragma once

namespace DODuvo {

struct Vector2 {
    float x = 0, y = 0;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

/// (x, y, z) is the rotation part and w the scalar part.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
};

/// Stored row by row. Vectors are rows, multiplied from the left, so the translation is the fourth row.
struct Matrix44 {
    float _11 = 0, _12 = 0, _13 = 0, _14 = 0;
    float _21 = 0, _22 = 0, _23 = 0, _24 = 0;
    float _31 = 0, _32 = 0, _33 = 0, _34 = 0;
    float _41 = 0, _42 = 0, _43 = 0, _44 = 0;

    Matrix44 operator*(const Matrix44& other) const;
    bool operator==(const Matrix44&) const = default;
};

inline constexpr Matrix44 kIdentity{._11 = 1, ._22 = 1, ._33 = 1, ._44 = 1};

}  // namespace DODuvo
