/*
 * Checks that a seed fixes the sequence and that integer and float ranges keep to their bounds.
 * The generator is shared static state, so each test seeds it before drawing, which keeps the
 * statistical checks the same on every run and independent of test order.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Reseeds the shared generator, so two calls with one seed must match value for value whatever was
// drawn before.
std::vector<float> Draw(std::uint32_t seed, int count) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Value());
    return values;
}

TEST(Random, SeededRunsRepeatExactly) {
    EXPECT_EQ(Draw(42, 50), Draw(42, 50));
    EXPECT_EQ(Draw(0, 50), Draw(0, 50));
    EXPECT_NE(Draw(42, 50), Draw(43, 50));
    // Seed 0 has to be a seed of its own and not share a sequence with 1.
    EXPECT_NE(Draw(0, 50), Draw(1, 50));
    Random::InitState(7);
    const int first = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

TEST(Random, IntRangeExcludesItsMaximum) {
    struct Case {
        int min, maxExclusive;
        bool everyValueSeen;  // small ranges: each value turns up in the draws
    };
    const Case cases[] = {
        {0, 4, true},      {-3, 2, true}, {7, 8, true}, {0, 1000, false}, {INT_MIN, INT_MAX, false},
        {-100, -50, true},
    };
    Random::InitState(1234);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.maxExclusive << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        if (c.everyValueSeen) {
            // The values are distinct and already known to be in range, so the count alone proves
            // that none is missing: [-3, 2) needs 5.
            EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.maxExclusive) - c.min);
        } else {
            EXPECT_GT(seen.size(), 100u);
        }
    }
    // An empty or reversed range returns its minimum, although the maximum is otherwise excluded.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    struct Case {
        float min, max;
    };
    const Case cases[] = {{0, 1}, {-2.5f, 2.5f}, {10, 10}, {100, 1e6f}};
    Random::InitState(99);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        // The extremes start at the opposite ends so that the draws pull them apart. For {100,
        // 1e6f} the lowest of 5000 must come down to about 10099.
        float lowest = c.max;
        float highest = c.min;
        for (int i = 0; i < 5000; ++i) {
            const float value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LE(value, c.max);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        // Spread over the whole range, not bunched at one end.
        EXPECT_LE(lowest, c.min + (c.max - c.min) * 0.01f);
        EXPECT_GE(highest, c.max - (c.max - c.min) * 0.01f);
    }
}

}  // namespace
}  // namespace engine
