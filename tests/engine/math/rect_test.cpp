/*
 * Checks which edges belong to a Rect, that overlapping needs shared area and gives the same
 * answer from either side, and how a Rect is built from corners.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, ContainsMinEdgesButNotMaxEdges) {
    // The fields are x, y, width and height, so the excluded edges lie at 10 + 30 = 40 and 20 + 40
    // = 60.
    const Rect r{10, 20, 30, 40};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20}, true},  {{25, 40}, true},     {{39.99f, 59.99f}, true}, {{40, 30}, false},
        {{20, 60}, false}, {{9.99f, 30}, false}, {{20, 19.99f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}

TEST(Rect, OverlapsOnlyWithSharedArea) {
    const Rect r{0, 0, 10, 10};
    struct Case {
        Rect other;
        bool overlaps;
    };
    const Case cases[] = {
        {{5, 5, 10, 10}, true}, {{2, 2, 1, 1}, true},   {{-5, -5, 30, 30}, true}, {{10, 0, 5, 5}, false},
        {{0, 10, 5, 5}, false}, {{-5, 3, 5, 1}, false}, {{20, 20, 1, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << ", " << c.other.y;
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other.x << ", " << c.other.y;
    }
    // MinMax takes corners and stores a size: 4 - 1 = 3 wide and 8 - 2 = 6 high.
    EXPECT_EQ(Rect::MinMax(1, 2, 4, 8), (Rect{1, 2, 3, 6}));
}

}  // namespace
}  // namespace engine
