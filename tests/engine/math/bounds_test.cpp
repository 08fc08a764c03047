/*
 * Checks an axis-aligned box kept as a centre and half-sizes. The tests go from building it out of
 * either a size or two corners, through point and box overlap, to growing it. Corners are compared
 * with a tolerance, while containment and overlap are exact yes or no answers.
 */
#include "engine/math/bounds.h"

#include "tests/engine/math/near.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using mathtest::Near;

TEST(Bounds, CentreAndSizeGiveCorners) {
    const Bounds b({1, 2, 3}, {4, 6, -8});
    // A negative size counts by its magnitude, so -8 gives a half-size of 4 and Min stays below
    // Max.
    EXPECT_TRUE(Near(b.extents, {2, 3, 4}));
    EXPECT_TRUE(Near(b.Size(), {4, 6, 8}));
    EXPECT_TRUE(Near(b.Min(), {-1, -1, -1}));
    EXPECT_TRUE(Near(b.Max(), {3, 5, 7}));
    Bounds set;
    // The corners come in the wrong order and must still give the same box.
    set.SetMinMax({3, 5, 7}, {-1, -1, -1});
    EXPECT_TRUE(Near(set.center, b.center));
    EXPECT_TRUE(Near(set.extents, b.extents));
}

TEST(Bounds, ContainsAndIntersectsIncludeFaces) {
    const Bounds b({0, 0, 0}, {2, 2, 2});
    struct PointCase {
        Vector3 point;
        bool inside;
    };
    const PointCase points[] = {
        {{0, 0, 0}, true},      {{1, 1, 1}, true},   {{-1, 0.5f, -1}, true},
        {{1.01f, 0, 0}, false}, {{0, 0, -2}, false},
    };
    for (const PointCase& c : points) EXPECT_EQ(b.Contains(c.point), c.inside) << c.point;

    struct BoxCase {
        Bounds other;
        bool intersects;
    };
    // The second box spans 1 to 3 in x and shares only the face at 1, which counts as an overlap;
    // starting at 1.1 does not. Each pair is asked both ways round.
    const BoxCase boxes[] = {
        {Bounds({1.5f, 0, 0}, {1, 1, 1}), true}, {Bounds({2, 0, 0}, {2, 2, 2}), true},
        {Bounds({0, 0, 0}, {10, 10, 10}), true}, {Bounds({2.1f, 0, 0}, {2, 2, 2}), false},
        {Bounds({0, -3, 0}, {1, 1, 1}), false},  {Bounds({1.5f, 1.5f, 5}, {1, 1, 1}), false},
    };
    for (const BoxCase& c : boxes) {
        EXPECT_EQ(b.Intersects(c.other), c.intersects) << c.other.center;
        EXPECT_EQ(c.other.Intersects(b), c.intersects) << c.other.center;
    }
}

TEST(Bounds, EncapsulateGrowsToTakeEverythingIn) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_TRUE(Near(b.Min(), {-1, -1, -1}));
    EXPECT_TRUE(Near(b.Max(), {3, 1, 1}));
    b.Encapsulate(Vector3{0, 0, -4});
    EXPECT_TRUE(Near(b.Min(), {-1, -1, -4}));
    b.Encapsulate(Vector3{0, 0, 0});  // already inside: no change
    EXPECT_TRUE(Near(b.Min(), {-1, -1, -4}));
    EXPECT_TRUE(Near(b.Max(), {3, 1, 1}));
    // This box reaches from -5.5 to -4.5 in y, so only the lower y bound moves.
    b.Encapsulate(Bounds({0, -5, 0}, {1, 1, 1}));
    EXPECT_TRUE(Near(b.Min(), {-1, -5.5f, -4}));
    EXPECT_TRUE(Near(b.Max(), {3, 1, 1}));
    EXPECT_TRUE(b.Contains({3, -5.5f, 1}));
}

}  // namespace
}  // namespace engine
