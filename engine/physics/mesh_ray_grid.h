#pragma once
// A flat grid over a triangle mesh's tree leaves, for short rays (a wheel's suspension): the ray
// looks at the leaves of the cells it crosses instead of walking the tree from its root. The
// leaves pass the very tests the tree walk puts them to and go to Bullet's own ray-triangle test
// in the walk's order, so a ray meets the same triangle at the same fraction either way.
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cstdint>
#include <vector>

namespace engine::detail {

struct MeshRayHit {
    float fraction = 1;  // along the segment; hits at or beyond the starting one are ignored
    btVector3 normal;    // in world space
    int triangle = -1;
};

class MeshRayGrid {
public:
    // `vertices` (x, y, z each) and `indices` are the arrays the shape's mesh reads.
    MeshRayGrid(btBvhTriangleMeshShape& shape, const std::vector<btScalar>& vertices,
                const std::vector<int>& indices);

    // Casts the segment (world space) on the mesh standing at `placed`; `flags` are the ray
    // callback's. False when the grid does not serve this ray (too long a ray across the mesh or
    // an unquantized tree): the caller walks Bullet's tree instead. `hit` keeps its fraction when
    // nothing nearer is met.
    bool Cast(const btTransform& placed, const btVector3& from, const btVector3& to, unsigned flags,
              MeshRayHit& hit, bool& found) const;

private:
    int CellsAlong(int k) const { return (0xffff >> shift_[k]) + 1; }
    // Each cell that each leaf's box covers, with the leaf's node index, in node order.
    template <typename Visit>
    void ForEachLeafCell(const QuantizedNodeArray& nodes, int total, Visit&& visit) const;

    btOptimizedBvh* tree_ = nullptr;
    const std::vector<btScalar>& vertices_;
    const std::vector<int>& indices_;
    btVector3 scaling_{1, 1, 1};
    int axes_[2] = {0, 2};                  // the mesh's two widest axes
    int shift_[2] = {0, 0};                 // quantized coordinate >> shift = cell
    std::vector<std::uint32_t> cellStart_;  // per cell, where its leaves begin in `leaves_`
    std::vector<std::uint32_t> leaves_;     // node indices, ascending within a cell
    mutable std::vector<std::uint32_t> gathered_;
};

}  // namespace engine::detail
