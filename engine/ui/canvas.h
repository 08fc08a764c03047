#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_parent_cache.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a user-interface tree, drawn over the 3D view. A root canvas fills the screen: its
// rect is the screen size divided by the scale factor (from a CanvasScaler on the same object).
// Canvases draw in ascending `sortingOrder` (ties: scene order); a nested canvas draws with its
// parent canvas unless `overrideSorting` gives it its own place. Every canvas is drawn as an
// overlay and takes pointer events; camera and world modes are treated as overlays.
class Canvas : public Behaviour {
    ENGINE_COMPONENT(Canvas, Behaviour)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;

    void SetSortingOrder(int order) { sortingOrder = order; }
    // True for a canvas with no enabled canvas above it.
    bool IsRootCanvas() const;
    // The outermost enabled canvas this one belongs to (itself when root).
    Canvas* RootCanvas();
    // The canvas whose sorting order places this one: itself when root or overriding.
    Canvas* SortingCanvas();
    // Screen pixels per canvas unit: the root canvas's CanvasScaler, 1 without one.
    float ScaleFactor();
    // The root canvas's rect size in canvas units.
    Vector2 CanvasSize();
    RectTransform* GetRectTransform() const;

    // Every canvas that exists, in no particular order.
    static const std::vector<Canvas*>& All();

    // A canvas made or destroyed changes what every object below it finds above itself.
    Canvas();
    ~Canvas() override;
    void Awake() override;

private:
    Canvas* CanvasAbove();
    UIParentCache parents_;
};

}  // namespace engine
