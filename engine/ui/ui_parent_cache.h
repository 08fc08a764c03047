#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Transform;

// What a user-interface object finds above itself (the canvas on it when that is a root canvas,
// the nearest canvas above, the canvas groups on it and its ancestors), kept until the hierarchy
// changes: any rect transform re-parented, or a canvas or canvas group made or destroyed. Values
// that change freely (a group's alpha, a canvas's switch) are read live by the callers.
class UIParentCache {
public:
    struct GroupAtLevel {
        CanvasGroup* group;
        int level;  // 0 on the object itself, 1 on its parent, ...
    };

    // Called by whatever changes the hierarchy as these look-ups see it.
    static void Invalidate();

    // The Canvas on `object` (its first) when no canvas lies above it; none otherwise.
    Canvas* RootCanvasOn(GameObject* object);
    // The first canvas on an ancestor of `transform` (not on `transform` itself).
    Canvas* CanvasAbove(Transform* transform);
    // Every canvas group on `transform` and its ancestors, nearest first.
    const std::vector<GroupAtLevel>& GroupsFrom(Transform* transform);

private:
    static constexpr std::uint64_t kNever = ~0ull;
    std::uint64_t rootCanvasEpoch_ = kNever;
    std::uint64_t canvasAboveEpoch_ = kNever;
    std::uint64_t groupsEpoch_ = kNever;
    Canvas* rootCanvas_ = nullptr;
    Canvas* canvasAbove_ = nullptr;
    std::vector<GroupAtLevel> groups_;
};

}  // namespace engine
