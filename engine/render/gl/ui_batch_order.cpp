#include "engine/render/gl/ui_batch_order.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// Pieces that only touch along an edge share no pixel: no pixel centre lies inside both.
bool Overlap(const Rect& a, const Rect& b) {
    return a.XMax() > b.XMin() && a.XMin() < b.XMax() && a.YMax() > b.YMin() && a.YMin() < b.YMax();
}

// Earlier pieces are found through a coarse grid over the screen, so long lists of small widgets
// do not compare every pair.
class PieceGrid {
public:
    explicit PieceGrid(const std::vector<UiPiece>& pieces) {
        if (pieces.empty()) return;
        area_ = pieces.front().bounds;
        for (const UiPiece& piece : pieces)
            area_ = Rect::MinMax(std::min(area_.XMin(), piece.bounds.XMin()), std::min(area_.YMin(), piece.bounds.YMin()),
                                 std::max(area_.XMax(), piece.bounds.XMax()), std::max(area_.YMax(), piece.bounds.YMax()));
        cells_.resize(kCells * kCells);
    }

    template <typename Visit>
    void ForEachCell(const Rect& bounds, Visit visit) {
        int x0 = Cell(bounds.XMin(), area_.XMin(), area_.width), x1 = Cell(bounds.XMax(), area_.XMin(), area_.width);
        int y0 = Cell(bounds.YMin(), area_.YMin(), area_.height), y1 = Cell(bounds.YMax(), area_.YMin(), area_.height);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) visit(cells_[static_cast<size_t>(y * kCells + x)]);
    }

private:
    static constexpr int kCells = 16;
    static int Cell(float at, float start, float size) {
        if (!(size > 0)) return 0;
        return std::clamp(static_cast<int>((at - start) / size * kCells), 0, kCells - 1);
    }
    Rect area_;
    std::vector<std::vector<int>> cells_;
};

}  // namespace

std::vector<int> OrderUiPieces(const std::vector<UiPiece>& pieces) {
    const int count = static_cast<int>(pieces.size());
    // A piece's level is the earliest run it can join: past every earlier piece it overlaps, one
    // level further where that piece draws with another state. Overlapping pieces of different
    // states so never share a level, and within a level a state's pieces keep their order.
    std::vector<int> level(pieces.size(), 0);
    std::vector<int> seen(pieces.size(), -1);
    PieceGrid grid(pieces);
    for (int i = 0; i < count; ++i) {
        const UiPiece& piece = pieces[static_cast<size_t>(i)];
        int at = 0;
        seen[static_cast<size_t>(i)] = i;
        grid.ForEachCell(piece.bounds, [&](std::vector<int>& cell) {
            for (int j : cell) {
                if (seen[static_cast<size_t>(j)] == i) continue;
                seen[static_cast<size_t>(j)] = i;
                const UiPiece& earlier = pieces[static_cast<size_t>(j)];
                if (Overlap(piece.bounds, earlier.bounds))
                    at = std::max(at, level[static_cast<size_t>(j)] + (earlier.state == piece.state ? 0 : 1));
            }
            cell.push_back(i);
        });
        level[static_cast<size_t>(i)] = at;
    }
    std::vector<int> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto la = level[static_cast<size_t>(a)], lb = level[static_cast<size_t>(b)];
        if (la != lb) return la < lb;
        return pieces[static_cast<size_t>(a)].state < pieces[static_cast<size_t>(b)].state;
    });
    return order;
}

}  // namespace engine
