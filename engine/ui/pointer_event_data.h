#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Canvas;
class Graphic;

// What a raycast of the user interface hit.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vector2 screenPosition;
    int depth = 0;  // place in the draw order; higher is on top
    bool IsValid() const { return gameObject != nullptr; }
};

// Passed to every event handler; a handler may Use() it to mark it consumed.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    GameObject* selectedObject = nullptr;
    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// The state of the pointer (the mouse, standing for the primary touch) in screen pixels from the
// bottom left. Objects are kept as handles: any of them may be destroyed while the pointer holds it.
class PointerEventData : public BaseEventData {
public:
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;          // moved since the last event frame
    Vector2 pressPosition;
    Vector2 scrollDelta;    // the wheel's turn this frame, in notches, y up
    float clickTime = 0;    // unscaled time of the last click
    int clickCount = 0;     // clicks in a row, each within 0.3 s of the last
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the object the pointer is over (the hit graphic's)
    Ref<GameObject> pointerPress;     // the object that took the press (a down or click handler)
    Ref<GameObject> rawPointerPress;  // the object hit by the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;      // the object that takes the drag

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace engine
