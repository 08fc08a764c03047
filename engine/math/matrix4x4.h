#pragma once
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

// Column-major 4x4 matrix (m[column][row]), the layout OpenGL takes.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 position);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // OpenGL clip space, vertical field of view; identity for a degenerate setting (no aspect, zNear == zFar).
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // View matrix of a camera at `eye` with `rotation` (looking down +z in its own space).
    static Matrix4x4 View(Vector3 eye, Quaternion rotation);

    Matrix4x4 Inverse() const;  // the zero matrix when this one has no inverse
    Matrix4x4 Transpose() const;
    Vector3 MultiplyPoint(Vector3 p) const;  // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const {  // affine
        const Vector4 h = *this * Vector4(p, 1);
        return {h.x, h.y, h.z};
    }
    Vector3 MultiplyVector(Vector3 v) const {  // no translation
        const Vector4 h = *this * Vector4(v, 0);
        return {h.x, h.y, h.z};
    }
    // Inline, summed in GLM's order (columns 0+1 and 2+3, then both), so results are the same bits.
    Vector4 operator*(Vector4 v) const {
        return (Column(0) * v.x + Column(1) * v.y) + (Column(2) * v.z + Column(3) * v.w);
    }
    Vector4 Column(int i) const { return {m[i][0], m[i][1], m[i][2], m[i][3]}; }
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
    const float* Data() const { return &m[0][0]; }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
