/*
 * Buckets the leaves of a mesh's quantized Bullet tree into a flat 2D grid, then answers short
 * rays from the few cells they cross. The constructor picks the two widest axes, chooses a cell
 * size as a bit shift, and packs the leaf lists into one array indexed by cellStart_. Cast
 * quantizes the ray's box, collects the leaves of its cells, filters them by box and hands the
 * rest to Reporter. The tree and both arrays are borrowed and must outlive the grid. A declined
 * ray leaves the hit untouched.
 */
#include "engine/physics/mesh_ray_grid.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Rays that cross more cells than this, or meet more leaves, walk the tree instead.
constexpr long kMostCells = 16;
constexpr size_t kMostLeaves = 256;

// Bullet's ray test on each triangle, answering with the nearest hit so far in world space.
struct Reporter : btTriangleRaycastCallback {
    Reporter(const btVector3& from, const btVector3& to, unsigned flags, const btTransform& placed,
             MeshRayHit& hit, bool& found)
        : btTriangleRaycastCallback(from, to, flags), placed(placed), hit(hit), found(found) {
        // Seeding Bullet's fraction with the caller's makes processTriangle pass over anything at
        // or beyond a hit already known.
        m_hitFraction = hit.fraction;
    }
    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int triangle) override {
        hit.normal = placed.getBasis() * normal;
        hit.fraction = fraction;
        hit.triangle = triangle;
        found = true;
        // Bullet stores the returned fraction as its new bound, so later triangles must be nearer
        // to be reported.
        return fraction;
    }
    const btTransform& placed;
    MeshRayHit& hit;
    bool& found;
};

}  // namespace

// Visits a leaf once for each cell its box covers. With a shift of 8, a box from 300 to 700 covers
// cells 1 to 2 along that axis.
template <typename Visit>
void MeshRayGrid::ForEachLeafCell(const QuantizedNodeArray& nodes, int total, Visit&& visit) const {
    const size_t row = static_cast<size_t>(CellsAlong(1));
    for (int i = 0; i < total; ++i) {
        const btQuantizedBvhNode& node = nodes[i];
        if (!node.isLeafNode()) continue;
        for (int a = node.m_quantizedAabbMin[axes_[0]] >> shift_[0];
             a <= node.m_quantizedAabbMax[axes_[0]] >> shift_[0]; ++a)
            for (int b = node.m_quantizedAabbMin[axes_[1]] >> shift_[1];
                 b <= node.m_quantizedAabbMax[axes_[1]] >> shift_[1]; ++b)
                visit(static_cast<size_t>(a) * row + static_cast<size_t>(b), i);
    }
}

MeshRayGrid::MeshRayGrid(btBvhTriangleMeshShape& shape, const std::vector<btScalar>& vertices,
                         const std::vector<int>& indices)
    : vertices_(vertices), indices_(indices) {
    btOptimizedBvh* tree = shape.getOptimizedBvh();
    // Returning here leaves tree_ null, which makes Cast decline each ray.
    if (!tree || !tree->isQuantized() || tree->getQuantizedNodeArray().size() == 0) return;
    scaling_ = shape.getMeshInterface()->getScaling();
    const auto& nodes = tree->getQuantizedNodeArray();
    // An inner root's escape index spans the whole tree, so it equals the number of nodes in use;
    // a leaf root stands alone.
    const int total = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    // The depth axis is the mesh's thinnest; the grid lies across the other two.
    btVector3 extent = shape.getLocalAabbMax() - shape.getLocalAabbMin();
    int thinnest = extent.minAxis();
    axes_[0] = thinnest == 0 ? 1 : 0;
    axes_[1] = thinnest == 2 ? 1 : 2;
    // Cells about as many as half the triangles, so that a cell holds a pair or so.
    const int leafCount = (total + 1) / 2;
    const float area = std::max(extent[axes_[0]] * extent[axes_[1]], 1e-6f);
    // A binary tree of n leaves has 2n - 1 nodes, so 199 nodes mean 100 leaves. Over a 10 by 10
    // mesh the cell side is sqrt(100 / 50), about 1.41.
    const float cell = std::sqrt(area / std::max(leafCount / 2.0f, 1.0f));
    for (int k = 0; k < 2; ++k) {
        // Cell size in quantized units, rounded to a power of two so that a shift finds the cell.
        // In the same example 1.41 becomes about 9268 units, the shift is 13, and each axis has 8
        // cells.
        float units = cell * 65535.0f / std::max(extent[axes_[k]], 1e-6f);
        shift_[k] = std::clamp(static_cast<int>(std::lround(std::log2(std::max(units, 1.0f)))), 0, 16);
    }
    // Coarser while the grid would hold many more entries than the tree has leaves (large
    // triangles over many cells).
    std::vector<std::uint32_t> counts;
    for (;;) {
        const size_t cells = static_cast<size_t>(CellsAlong(0)) * static_cast<size_t>(CellsAlong(1));
        size_t entries = 0;
        // For 100 leaves the bounds are 464 cells and 864 entries. Checking cells first avoids
        // allocating and filling a huge count array.
        if (cells <= 4 * static_cast<size_t>(leafCount) + 64) {
            counts.assign(cells + 1, 0);
            ForEachLeafCell(nodes, total, [&](size_t cell, int) { ++counts[cell]; });
            for (size_t c = 0; c < cells; ++c) entries += counts[c];
            if (entries <= 8 * static_cast<size_t>(leafCount) + 64) break;
        }
        if (shift_[0] == 16 && shift_[1] == 16) break;
        // Coarsens the axis with the smaller shift, or the other once that one is at 16. Two
        // shifts of 16 make a single cell, which passes both bounds, so counts is filled whenever
        // the loop ends.
        int k = shift_[0] <= shift_[1] ? 0 : 1;
        if (shift_[k] == 16) k = 1 - k;
        ++shift_[k];
    }
    const size_t cells = counts.size() - 1;
    cellStart_.assign(cells + 1, 0);
    // Running sums: counts of 2, 0 and 3 give starts of 0, 2, 2 and 5. The extra last entry lets a
    // cell's end be read as the next cell's start.
    for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] = cellStart_[c] + counts[c];
    leaves_.resize(cellStart_[cells]);
    // Write position for each cell. Nodes are visited in ascending order, so each cell's list
    // comes out sorted, which Cast relies on for a single cell.
    std::vector<std::uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
    ForEachLeafCell(nodes, total,
                    [&](size_t cell, int leaf) { leaves_[next[cell]++] = static_cast<std::uint32_t>(leaf); });
    tree_ = tree;
}

bool MeshRayGrid::Cast(const btTransform& placed, const btVector3& from, const btVector3& to, unsigned flags,
                       MeshRayHit& hit, bool& found) const {
    found = false;
    // The return value says whether the grid served the ray, not whether it hit: a served miss
    // returns true with found still false.
    if (!tree_) return false;
    // The ray in the shape's space, its box and its slopes, as Bullet's tree walk takes them.
    const btTransform inverse = placed.inverse();
    const btVector3 source = inverse * from;
    const btVector3 target = inverse * to;
    btVector3 low = source, high = source;
    low.setMin(target);
    high.setMax(target);
    unsigned short quantizedLow[3], quantizedHigh[3];
    // The low corner rounds down and the high corner up, so the quantized box still contains the
    // ray. Clamping keeps the cell numbers inside the grid.
    tree_->quantizeWithClamp(quantizedLow, low, 0);
    tree_->quantizeWithClamp(quantizedHigh, high, 1);
    int first[2], last[2];
    for (int k = 0; k < 2; ++k) {
        first[k] = quantizedLow[axes_[k]] >> shift_[k];
        last[k] = quantizedHigh[axes_[k]] >> shift_[k];
    }
    // A span of 4 by 4 cells is still served; 5 by 4 makes 20 and is declined.
    if (static_cast<long>(last[0] - first[0] + 1) * (last[1] - first[1] + 1) > kMostCells) return false;
    const std::uint32_t* candidates;
    size_t count;
    const size_t row = static_cast<size_t>(CellsAlong(1));
    if (first[0] == last[0] && first[1] == last[1]) {
        size_t c = static_cast<size_t>(first[0]) * row + static_cast<size_t>(first[1]);
        candidates = leaves_.data() + cellStart_[c];
        count = cellStart_[c + 1] - cellStart_[c];
    } else {
        // The tree walk meets its leaves in the order they are stored.
        gathered_.clear();
        for (int a = first[0]; a <= last[0]; ++a)
            for (int b = first[1]; b <= last[1]; ++b) {
                size_t c = static_cast<size_t>(a) * row + static_cast<size_t>(b);
                gathered_.insert(gathered_.end(), leaves_.begin() + cellStart_[c],
                                 leaves_.begin() + cellStart_[c + 1]);
            }
        // A leaf that covers several cells was gathered several times; sorting restores node order
        // and puts the copies side by side for unique. gathered_ is scratch space shared by calls,
        // so one grid can run only one cast at a time.
        std::sort(gathered_.begin(), gathered_.end());
        gathered_.erase(std::unique(gathered_.begin(), gathered_.end()), gathered_.end());
        candidates = gathered_.data();
        count = gathered_.size();
    }
    if (count > kMostLeaves) return false;

    btVector3 direction = target - source;
    direction.safeNormalize();
    // Length of the segment, taken before the loop below replaces the direction with its inverse,
    // the form btRayAabb2 expects.
    const btScalar lambdaMax = direction.dot(target - source);
    for (int i = 0; i < 3; ++i)
        direction[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
    const unsigned sign[3] = {direction[0] < 0, direction[1] < 0, direction[2] < 0};

    Reporter reporter(source, target, flags, placed, hit, found);
    const btQuantizedBvhNode* nodes = &tree_->getQuantizedNodeArray()[0];
    for (size_t n = 0; n < count; ++n) {
        const btQuantizedBvhNode& node = nodes[candidates[n]];
        // The integer test is the cheaper one and rejects leaves that merely share a cell with the
        // ray; the slab test follows on what remains.
        if (!testQuantizedAabbAgainstQuantizedAabb(quantizedLow, quantizedHigh, node.m_quantizedAabbMin,
                                                   node.m_quantizedAabbMax))
            continue;
        const btVector3 bounds[2] = {tree_->unQuantize(node.m_quantizedAabbMin),
                                     tree_->unQuantize(node.m_quantizedAabbMax)};
        btScalar param = 1;
        if (!btRayAabb2(source, direction, sign, bounds, param, 0, lambdaMax)) continue;
        const int triangle = node.getTriangleIndex();
        btVector3 corners[3];
        for (int j = 2; j >= 0; --j) {
            const btScalar* v =
                &vertices_[static_cast<size_t>(
                               indices_[static_cast<size_t>(triangle) * 3 + static_cast<size_t>(j)]) *
                           3];
            // The arrays hold vertices without the mesh interface's scaling, so it is applied
            // here. Vertex 5 starts at element 15.
            corners[j] = btVector3(v[0] * scaling_.getX(), v[1] * scaling_.getY(), v[2] * scaling_.getZ());
        }
        reporter.processTriangle(corners, node.getPartId(), triangle);
    }
    return true;
}

}  // namespace engine::detail
