#pragma once
#include <vector>

#include "engine/math/rect.h"

namespace engine {

// One run of interface geometry that draws with one state (program, texture, blending,
// clipping): pieces with equal `state` numbers can share a draw; `bounds` is the part of the
// screen it covers.
struct UiPiece {
    int state = 0;
    Rect bounds;
};

// The order to draw the pieces in (indices into `pieces`) so that pieces of one state gather
// into as few runs as possible, while every pair that overlaps on screen keeps its order: a piece
// moves ahead of an earlier one only where they share no pixel, so the picture is unchanged.
std::vector<int> OrderUiPieces(const std::vector<UiPiece>& pieces);

// The same ordering with its working lists kept between calls, for the renderer's every frame.
class UiBatchOrderer {
public:
    const std::vector<int>& Order(const std::vector<UiPiece>& pieces);

private:
    static constexpr int kCells = 16;
    int Cell(float at, float start, float size) const;

    Rect area_;
    // Earlier pieces by coarse screen cell, so long lists of small widgets do not compare every pair.
    std::vector<std::vector<int>> cells_ = std::vector<std::vector<int>>(kCells * kCells);
    std::vector<int> level_, seen_, order_;
};

}  // namespace engine
