// The interface's draw order: pieces of one state gather into runs, and whatever overlaps on
// screen keeps its order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/render/gl/ui_batch_order.h"

using namespace engine;

namespace {

// How many runs of equal states the order makes.
int Runs(const std::vector<UiPiece>& pieces, const std::vector<int>& order) {
    int runs = 0;
    // The test for i == 0 comes first so that order[i - 1] is never read before the start. States
    // 0, 1, 1, 0 count as 3 runs, and an empty order as 0.
    for (size_t i = 0; i < order.size(); ++i)
        if (i == 0 || pieces[static_cast<size_t>(order[i])].state != pieces[static_cast<size_t>(order[i - 1])].state) ++runs;
    return runs;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: x 0..50 beside
// 50..100 fails on 50 > 50. A rectangle of no size still overlaps one that surrounds it.
bool Overlap(const Rect& a, const Rect& b) {
    return a.XMax() > b.XMin() && a.XMin() < b.XMax() && a.YMax() > b.YMin() && a.YMin() < b.YMax();
}

// Every pair that overlaps is drawn in its original order, and every piece is drawn once.
::testing::AssertionResult KeepsOverlapOrder(const std::vector<UiPiece>& pieces, const std::vector<int>& order) {
    // The inverse of the order: position[piece] is its place in the drawing, -1 until seen. Order
    // 2, 0, 1 gives positions 1, 2, 0.
    std::vector<int> position(pieces.size(), -1);
    for (size_t i = 0; i < order.size(); ++i) {
        int index = order[i];
        // The range checks must precede the lookup in position, which a bad index would overrun.
        if (index < 0 || index >= static_cast<int>(pieces.size()) || position[static_cast<size_t>(index)] >= 0)
            return ::testing::AssertionFailure() << "piece " << index << " missing or twice";
        position[static_cast<size_t>(index)] = static_cast<int>(i);
    }
    // By now the entries are distinct and in range, so equal sizes mean that no -1 is left for the
    // pair check below.
    if (order.size() != pieces.size()) return ::testing::AssertionFailure() << "pieces left out";
    for (size_t a = 0; a < pieces.size(); ++a)
        for (size_t b = a + 1; b < pieces.size(); ++b)
            if (Overlap(pieces[a].bounds, pieces[b].bounds) && position[a] > position[b])
                return ::testing::AssertionFailure() << "piece " << b << " overlaps " << a << " but moved before it";
    return ::testing::AssertionSuccess();
}

TEST(UiBatchOrderTest, PanelsAndTheirLabelsGatherIntoTwoRuns) {
    // 24 cards side by side, each a panel (state 0) with its label (state 1) on top.
    std::vector<UiPiece> pieces;
    for (int i = 0; i < 24; ++i) {
        // Steps of 200 x 160 around 180 x 120 cards leave gaps, so a label overlaps only its own
        // card and all panels may go first.
        Rect card(static_cast<float>(i % 6) * 200, static_cast<float>(i / 6) * 160, 180, 120);
        pieces.push_back({0, card});
        pieces.push_back({1, Rect(card.x + 60, card.y + 30, 60, 60)});
    }
    auto order = OrderUiPieces(pieces);
    EXPECT_TRUE(KeepsOverlapOrder(pieces, order));
    EXPECT_EQ(Runs(pieces, order), 2);
}

TEST(UiBatchOrderTest, OverlapsKeepTheirOrderWhateverTheStates) {
    struct Case {
        const char* what;
        std::vector<UiPiece> pieces;
        int runs;
    };
    const Rect whole(0, 0, 100, 100), left(0, 0, 50, 100), right(50, 0, 50, 100), middle(25, 25, 50, 50);
    // Run counts are exact, not always the least possible: in the fourth case left and right only
    // touch, so states 1, 0, 0 would also keep the overlaps, yet 3 runs are expected.
    const Case cases[] = {
        {"a stack of alternating states", {{0, whole}, {1, middle}, {0, middle}, {1, whole}}, 4},
        {"pieces touching along an edge share no pixel", {{0, left}, {1, left}, {0, right}}, 2},
        {"one state over another, then the first again apart", {{0, left}, {1, left}, {0, Rect(60, 0, 40, 100)}}, 2},
        {"a later piece of the first state over both", {{0, left}, {1, right}, {0, whole}}, 3},
        {"equal states over each other need no second run", {{0, whole}, {0, middle}, {0, left}}, 1},
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        auto order = OrderUiPieces(c.pieces);
        EXPECT_TRUE(KeepsOverlapOrder(c.pieces, order)) << c.what;
        EXPECT_EQ(Runs(c.pieces, order), c.runs) << c.what;
    }
}

TEST(UiBatchOrderTest, ManyScatteredPiecesKeepEveryOverlapInOrder) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-100, 1400), size(1, 300);
    std::uniform_int_distribution<int> state(0, 4);
    std::vector<UiPiece> pieces;
    for (int i = 0; i < 600; ++i) pieces.push_back({state(random), Rect(at(random), at(random) * 0.6f, size(random), size(random))});
    // Some cover everything, some have no size.
    pieces[100].bounds = Rect(-200, -200, 2000, 2000);
    // This point lies inside piece 100, so it must still be drawn after it.
    pieces[300].bounds = Rect(500, 500, 0, 0);
    auto order = OrderUiPieces(pieces);
    EXPECT_TRUE(KeepsOverlapOrder(pieces, order));
    // A loose bound: it asks only that two neighbours somewhere share a state.
    EXPECT_LT(Runs(pieces, order), 600);
}

}  // namespace
