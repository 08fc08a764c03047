/*
 * Checks the 4x4 matrix from object transforms to clip space. Transforms are compared with the
 * same work done by quaternion and vector, inverses by multiplying back to identity, and
 * projections by sending known points of the view through them. Input that cannot be inverted or
 * projected has a fixed fallback instead of NaN.
 */
#include "engine/math/matrix4x4.h"

#include "engine/math/mathf.h"
#include "tests/engine/math/near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using mathtest::Near;

struct Pose {
    Vector3 position;
    Vector3 eulerDegrees;
    Vector3 scale;
};

// The last two poses combine a turn about all three axes with a scale other than 1, so a wrong
// order of operations shows up; the first is the plain identity.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 10}, {30, -45, 60}, {2, 0.5f, 3}},
    {{100, -50, 7}, {-80, 200, 10}, {0.1f, 0.1f, 0.1f}},
};

// The tolerance of 1e-4 per element takes up the float error of a product. Elements are indexed
// column first.
bool IsIdentity(const Matrix4x4& m) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            if (std::fabs(m.m[column][row] - (column == row ? 1.0f : 0.0f)) > 1e-4f) return false;
    return true;
}

TEST(Matrix4x4, TRSScalesThenRotatesThenTranslates) {
    const Vector3 point{0.3f, -2, 5};
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(testing::Message() << "pose at " << pose.position << " turned " << pose.eulerDegrees);
        const Quaternion rotation = Quaternion::Euler(pose.eulerDegrees);
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, rotation, pose.scale);
        // The scale must come before the turn: with unequal factors, scaling after it would
        // stretch along the wrong axes.
        const Vector3 expected = pose.position + rotation * Vector3::Scale(pose.scale, point);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(point), expected));
        EXPECT_TRUE(Near(m.MultiplyPoint(point), expected));
        // A direction is scaled and turned but not moved, so the position is left out.
        EXPECT_TRUE(Near(m.MultiplyVector(point), rotation * Vector3::Scale(pose.scale, point)));
        EXPECT_TRUE(Near(m.GetPosition(), pose.position));
        const Vector4 h = m * Vector4(point, 1);
        EXPECT_TRUE(Near({h.x, h.y, h.z}, expected));
        EXPECT_FLOAT_EQ(h.w, 1);
    }
}

TEST(Matrix4x4, InverseUndoesTheTransform) {
    const Vector3 point{7, -1, 2};
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(testing::Message() << "pose at " << pose.position << " turned " << pose.eulerDegrees);
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, Quaternion::Euler(pose.eulerDegrees), pose.scale);
        const Matrix4x4 inverse = m.Inverse();
        EXPECT_TRUE(IsIdentity(m * inverse));
        EXPECT_TRUE(IsIdentity(inverse * m));
        // The last pose shrinks by ten and sits about 100 from the origin. Undoing it magnifies
        // the rounding error tenfold, hence the looser tolerance.
        EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(point)), point, 1e-3f));
        EXPECT_TRUE(IsIdentity(m.Transpose().Transpose() * inverse));
    }
    // A flattened object has no inverse: a zero matrix, never NaN.
    const Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity(), {1, 0, 1});
    const Matrix4x4 none = flat.Inverse();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(none.Data()[i], 0.0f);
}

TEST(Matrix4x4, StoresColumnsTheWayOpenGLReadsThem) {
    const Matrix4x4 m = Matrix4x4::Translate({4, 5, 6});
    // With columns stored one after another, an element is at column * 4 + row, so the translation
    // in the fourth column starts at 12.
    EXPECT_EQ(m.Data()[12], 4.0f);
    EXPECT_EQ(m.Data()[13], 5.0f);
    EXPECT_EQ(m.Data()[14], 6.0f);
    EXPECT_EQ(m.Data()[15], 1.0f);
    const Matrix4x4 t = m.Transpose();
    EXPECT_EQ(t.m[0][3], 4.0f);
    EXPECT_EQ(t.m[3][0], 0.0f);
}

TEST(Matrix4x4, ViewAndPerspectivePutWhatTheCameraSeesInClipSpace) {
    struct Camera {
        Vector3 eye;
        Vector3 eulerDegrees;
    };
    const Camera cameras[] = {{{0, 0, 0}, {0, 0, 0}}, {{5, 2, -3}, {0, 90, 0}}, {{-1, 8, 4}, {35, -120, 15}}};
    const float zNear = 0.5f;
    const float zFar = 100;
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, zNear, zFar);
    for (const Camera& camera : cameras) {
        SCOPED_TRACE(testing::Message() << "camera at " << camera.eye << " turned " << camera.eulerDegrees);
        const Quaternion rotation = Quaternion::Euler(camera.eulerDegrees);
        const Matrix4x4 view = Matrix4x4::View(camera.eye, rotation);
        // Turns a point given in the camera's own right, up and ahead into world space. Every
        // camera then has to give the same results, wherever it stands.
        const auto inCamera = [&](Vector3 local) { return camera.eye + rotation * local; };

        // Ahead goes to GL's -z; the camera's right and up stay +x and +y.
        EXPECT_TRUE(Near(view.MultiplyPoint3x4(inCamera({0, 0, 5})), {0, 0, -5}, 1e-3f));
        EXPECT_TRUE(Near(view.MultiplyPoint3x4(inCamera({2, 0, 0})), {2, 0, 0}, 1e-3f));
        EXPECT_TRUE(Near(view.MultiplyPoint3x4(inCamera({0, 3, 0})), {0, 3, 0}, 1e-3f));

        const Matrix4x4 viewProjection = projection * view;
        // After the divide by w the near plane is at -1 and the far plane at 1, OpenGL's depth
        // range. The far point has a wider tolerance.
        EXPECT_TRUE(Near(viewProjection.MultiplyPoint(inCamera({0, 0, zNear})), {0, 0, -1}, 1e-3f));
        EXPECT_TRUE(Near(viewProjection.MultiplyPoint(inCamera({0, 0, zFar})), {0, 0, 1}, 1e-2f));
        // Top edge of the vertical field of view: tan(30 degrees) up per unit ahead.
        const Vector3 top =
            viewProjection.MultiplyPoint(inCamera({0, 10 * std::tan(30 * Mathf::Deg2Rad), 10}));
        EXPECT_NEAR(top.y, 1, 1e-3f);
        // The angle given is the vertical one, so the right edge lies 16/9 times as far out as the
        // top edge.
        const Vector3 right =
            viewProjection.MultiplyPoint(inCamera({10 * std::tan(30 * Mathf::Deg2Rad) * 16 / 9, 0, 10}));
        EXPECT_NEAR(right.x, 1, 1e-3f);
        // Behind the camera: negative w, so GL clips it.
        EXPECT_LT((viewProjection * Vector4(inCamera({0, 0, -5}), 1)).w, 0);
    }
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheUnitCube) {
    const Matrix4x4 ortho = Matrix4x4::Ortho(0, 1280, 0, 720, -1, 1);
    EXPECT_TRUE(Near(ortho.MultiplyPoint({0, 0, 0}), {-1, -1, 0}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({1280, 720, 0}), {1, 1, 0}));
    // Depth is turned round: z = -1 comes out as 1, because OpenGL looks along -z. x and y run
    // from -1 to 1 over the box, so its middle is at 0.
    EXPECT_TRUE(Near(ortho.MultiplyPoint({640, 360, -1}), {0, 0, 1}));
}

TEST(Matrix4x4, DegenerateProjectionsFallBackToIdentity) {
    // Each call would divide by zero: an aspect of 0, equal near and far planes, a field of view
    // of 0, and a box with no width.
    EXPECT_TRUE(IsIdentity(Matrix4x4::Perspective(60, 0, 0.1f, 100)));
    EXPECT_TRUE(IsIdentity(Matrix4x4::Perspective(60, 1.5f, 5, 5)));
    EXPECT_TRUE(IsIdentity(Matrix4x4::Perspective(0, 1.5f, 0.1f, 100)));
    EXPECT_TRUE(IsIdentity(Matrix4x4::Ortho(1, 1, 0, 10, 0, 1)));
}

}  // namespace
}  // namespace engine
