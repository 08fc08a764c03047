#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

class Canvas;
class Graphic;

// One graphic to draw, with everything the renderer needs computed.
struct UIDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root canvas it belongs to
    Rect screenRect;           // pixels from the bottom left: the bounds of the placed rect
    Rect clipRect;             // valid when `clipped`
    bool clipped = false;
    Color color;               // FinalColor(): tint and canvas-group alpha applied
    float scaleFactor = 1;     // screen pixels per canvas unit (text sizes scale by it)
    bool visible = true;       // false for a Mask's graphic with showMaskGraphic off: hit, not drawn
    // The graphic's own rect (relative to its pivot, in its local units) and where it lands: the
    // local point (x, y) is at origin + axisX * x + axisY * y screen pixels. Every scale and
    // rotation of the hierarchy is in the axes, so whatever is drawn in the rect follows them.
    Rect localRect;
    Vector2 origin;
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};

    Vector2 ToScreen(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // Screen pixels per local unit (the square root of the area scale); 0 when shrunk to nothing
    // or turned edge-on.
    float PixelsPerUnit() const;
};

// Every active and enabled graphic of the live scenes in draw order, back to front: canvases by
// sorting order (ties in scene order), inside a canvas parents before children and children in
// sibling order. A disabled canvas hides its subtree. Pointer raycasts walk the same list from the
// front.
std::vector<UIDrawItem> CollectUIDrawList();

}  // namespace engine
