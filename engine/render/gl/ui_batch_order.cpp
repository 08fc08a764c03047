#include "engine/render/gl/ui_batch_order.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// Pieces that only touch along an edge share no pixel: no pixel centre lies inside both.
bool Overlap(const Rect& a, const Rect& b) {
    return a.XMax() > b.XMin() && a.XMin() < b.XMax() && a.YMax() > b.YMin() && a.YMin() < b.YMax();
}

}  // namespace

int UiBatchOrderer::Cell(float at, float start, float size) const {
    if (!(size > 0)) return 0;
    return std::clamp(static_cast<int>((at - start) / size * kCells), 0, kCells - 1);
}

const std::vector<int>& UiBatchOrderer::Order(const std::vector<UiPiece>& pieces) {
    const int count = static_cast<int>(pieces.size());
    order_.resize(pieces.size());
    std::iota(order_.begin(), order_.end(), 0);
    if (pieces.empty()) return order_;
    area_ = pieces.front().bounds;
    for (const UiPiece& piece : pieces)
        area_ = Rect::MinMax(std::min(area_.XMin(), piece.bounds.XMin()), std::min(area_.YMin(), piece.bounds.YMin()),
                             std::max(area_.XMax(), piece.bounds.XMax()), std::max(area_.YMax(), piece.bounds.YMax()));
    for (auto& cell : cells_) cell.clear();
    // A piece's level is the earliest run it can join: past every earlier piece it overlaps, one
    // level further where that piece draws with another state. Overlapping pieces of different
    // states so never share a level, and within a level a state's pieces keep their order.
    level_.assign(pieces.size(), 0);
    seen_.assign(pieces.size(), -1);
    for (int i = 0; i < count; ++i) {
        const UiPiece& piece = pieces[static_cast<size_t>(i)];
        int at = 0;
        seen_[static_cast<size_t>(i)] = i;
        const int x0 = Cell(piece.bounds.XMin(), area_.XMin(), area_.width);
        const int x1 = Cell(piece.bounds.XMax(), area_.XMin(), area_.width);
        const int y0 = Cell(piece.bounds.YMin(), area_.YMin(), area_.height);
        const int y1 = Cell(piece.bounds.YMax(), area_.YMin(), area_.height);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                std::vector<int>& cell = cells_[static_cast<size_t>(y * kCells + x)];
                for (int j : cell) {
                    if (seen_[static_cast<size_t>(j)] == i) continue;
                    seen_[static_cast<size_t>(j)] = i;
                    const UiPiece& earlier = pieces[static_cast<size_t>(j)];
                    if (Overlap(piece.bounds, earlier.bounds))
                        at = std::max(at, level_[static_cast<size_t>(j)] + (earlier.state == piece.state ? 0 : 1));
                }
                cell.push_back(i);
            }
        level_[static_cast<size_t>(i)] = at;
    }
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        const auto la = level_[static_cast<size_t>(a)], lb = level_[static_cast<size_t>(b)];
        if (la != lb) return la < lb;
        return pieces[static_cast<size_t>(a)].state < pieces[static_cast<size_t>(b)].state;
    });
    return order_;
}

std::vector<int> OrderUiPieces(const std::vector<UiPiece>& pieces) { return UiBatchOrderer().Order(pieces); }

}  // namespace engine
