#pragma once

namespace engine {

class RectTransform;

// The sizes layout reads for an object along an axis (0 horizontal, 1 vertical), in canvas units:
// from an enabled LayoutElement where it sets them, else from a layout group on the object (its
// children's), else from its graphic (sprite or text size). Preferred is never below min;
// flexible defaults to 0.
struct LayoutUtility {
    static float GetMinSize(RectTransform* rect, int axis);
    static float GetPreferredSize(RectTransform* rect, int axis);
    static float GetFlexibleSize(RectTransform* rect, int axis);
    // Whether a layout group lays this child out (active, and not ignoring layout).
    static bool TakesPartInLayout(RectTransform* rect);
};

}  // namespace engine
