// The recycling list's growable array: growth from 64 by doubling, storage kept across Clear,
// order-keeping inserts and removals with freed slots reset, and guarded out-of-range access.
#include "framework/ui/small_list.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

// Runs the same cases on a list of ints and a list of floats, reading its results and its raw
// storage side by side. The fixture hands each case a fresh list and turns int literals into the
// element type. V(0) doubles as the default value, so it marks both a reset slot and a result with
// nothing to return.
template <typename T>
class SmallListTest : public ::testing::Test {
protected:
    static T V(int i) { return static_cast<T>(i); }
    SmallList<T> list;
};

using ElementTypes = ::testing::Types<int, float>;
TYPED_TEST_SUITE(SmallListTest, ElementTypes);

TYPED_TEST(SmallListTest, Growth_StartsAt64AndDoublesKeepingTheElements) {
    // The base class depends on the type parameter, so its members are reached through this->.
    auto& list = this->list;
    EXPECT_TRUE(list.data.empty());
    list.Add(this->V(1));
    EXPECT_EQ(list.data.size(), 64u);
    // The 65th element no longer fits in 64 slots, so the storage doubles to 128.
    for (int i = 2; i <= 65; ++i) list.Add(this->V(i));
    EXPECT_EQ(list.data.size(), 128u);
    EXPECT_EQ(list.Count, 65);
    for (int i = 0; i < 65; ++i) EXPECT_EQ(list[i], this->V(i + 1));

    list.Clear();
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.data.size(), 128u) << "clearing keeps the storage";
    EXPECT_EQ(list.data[0], this->V(1)) << "and its contents";
    // First and Last go by Count, so they ignore the 1 still stored in slot 0.
    EXPECT_EQ(list.First(), this->V(0));
    EXPECT_EQ(list.Last(), this->V(0));
    EXPECT_FALSE(list.Contains(this->V(1))) << "only the first Count elements count";
}

TYPED_TEST(SmallListTest, InsertsAndRemovals_KeepTheOrderAndResetFreedSlots) {
    auto& list = this->list;
    for (int i : {2, 3, 5}) list.Add(this->V(i));
    list.AddStart(this->V(1));
    // The list is 1, 2, 3, 5 here, so the 4 pushes the 5 to index 4.
    list.Insert(this->V(4), 3);
    ASSERT_EQ(list.Count, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list[i], this->V(i + 1));
    EXPECT_EQ(list.First(), this->V(1));
    EXPECT_EQ(list.Last(), this->V(5));

    EXPECT_EQ(list.RemoveAt(1), this->V(2));
    EXPECT_EQ(list.data[4], this->V(0)) << "the freed last slot holds the default";
    EXPECT_EQ(list.RemoveStart(), this->V(1));
    EXPECT_EQ(list.RemoveEnd(), this->V(5));
    // RemoveAt and RemoveStart left 3, 4, 5, so RemoveEnd freed slot 2.
    EXPECT_EQ(list.data[2], this->V(0));
    ASSERT_EQ(list.Count, 2);
    EXPECT_EQ(list[0], this->V(3));
    EXPECT_EQ(list[1], this->V(4));

    EXPECT_EQ(list.Remove(this->V(4)), this->V(4));
    EXPECT_EQ(list.Remove(this->V(9)), this->V(0)) << "nothing to remove gives the default";
    EXPECT_TRUE(list.Contains(this->V(3)));
    EXPECT_FALSE(list.Contains(this->V(4)));
    EXPECT_EQ(list.RemoveEnd(), this->V(3));
    EXPECT_EQ(list.RemoveEnd(), this->V(0));
    EXPECT_EQ(list.RemoveAt(0), this->V(0));
    EXPECT_EQ(list.Count, 0);
}

TYPED_TEST(SmallListTest, OutOfRangeAccess_IsLoggedAndHarmless) {
    engine::LogCapture log;
    auto& list = this->list;
    EXPECT_EQ(list[0], this->V(0)) << "no storage yet";
    list.Add(this->V(7));
    // One add gives 64 slots, so 64 is the first index past the storage.
    list[64] = this->V(3);
    EXPECT_EQ(list[-1], this->V(0));
    list.Insert(this->V(1), 5);
    EXPECT_EQ(list.Count, 1);
    EXPECT_EQ(list[0], this->V(7));
    // One entry each for the early list[0], list[64], list[-1] and the insert at 5 with one
    // element.
    EXPECT_EQ(log.Count("SmallList"), 4);
}

}  // namespace
