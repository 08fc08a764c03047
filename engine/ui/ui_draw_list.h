#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class Canvas;
class Graphic;

// One graphic to draw, with everything the renderer needs computed.
struct UIDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root canvas it belongs to
    Rect screenRect;           // pixels from the bottom left
    Rect clipRect;             // valid when `clipped`
    bool clipped = false;
    Color color;               // FinalColor(): tint and canvas-group alpha applied
    float scaleFactor = 1;     // screen pixels per canvas unit (text sizes scale by it)
    bool visible = true;       // false for a Mask's graphic with showMaskGraphic off: hit, not drawn
};

// Every active and enabled graphic of the live scenes in draw order, back to front: canvases by
// sorting order (ties in scene order), inside a canvas parents before children and children in
// sibling order. A disabled canvas hides its subtree. Pointer raycasts walk the same list from the
// front.
std::vector<UIDrawItem> CollectUIDrawList();

}  // namespace engine
