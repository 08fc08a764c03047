#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "engine/ui/pointer_event_data.h"

namespace engine {

// Sends pointer events to the user interface: each frame it reads the mouse (the primary touch),
// raycasts the canvases for the top-most target and dispatches enter/exit, down, up, click,
// select, update-selected and the drag events. The UI system runs it after Update (see
// engine/ui/README.md). One per world; the static functions act on the current world's.
//
// Tests and input scripts drive it with simulated gestures in screen pixels from the bottom left.
// A tap is dispatched at once; a drag is replayed over the coming frames on the unscaled clock.
// While a simulated gesture runs, the real mouse is ignored; afterwards it takes the pointer back
// as soon as it moves or a button changes.
class EventSystem {
public:
    static EventSystem& Current();

    // Moving further than this (in pixels) from the press starts a drag.
    int pixelDragThreshold = 10;

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Sends deselect to the old object and select to the new one.
    void SetSelectedGameObject(GameObject* object);
    // Whether the pointer is over a raycast target of the user interface.
    bool IsPointerOverGameObject();
    const PointerEventData& Pointer() const { return pointer_; }

    // Every raycast target under the point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    RaycastResult RaycastTop(Vector2 screenPoint);

    // Simulated input. ScreenPointOf gives the centre of an object's rect on screen (none for an
    // object without one, or gone). The object forms log and return false for such objects.
    static std::optional<Vector2> ScreenPointOf(GameObject* object);
    static void SimulateClickAt(Vector2 screenPoint);
    static bool SimulateClick(GameObject* object);
    static void SimulatePointerDown(Vector2 screenPoint);
    static void SimulatePointerMove(Vector2 screenPoint);
    static void SimulatePointerUp(Vector2 screenPoint);
    // Press at `from`, move by `delta` evenly over `seconds` (at least one frame), release on the
    // frame after the last move.
    static void SimulateDrag(Vector2 from, Vector2 delta, float seconds);
    static bool SimulateDrag(GameObject* object, Vector2 delta, float seconds);
    static bool IsSimulating();

    // One frame of event processing (the UI system calls it).
    void Process();
    // Drops the pointer's hold on everything (for scene changes and tests).
    void ResetPointer();

private:
    struct Gesture {
        Vector2 from;
        Vector2 delta;
        float seconds = 0;
        float elapsed = 0;
        bool pressed = false;
        bool moved = false;
    };

    void ProcessPointer(Vector2 position, bool pressed, bool releaseLeavesHover);
    void UpdateHover(GameObject* hit);
    void Press();
    void Release(bool releaseLeavesHover);
    void ProcessMove();
    void UpdateSelected();
    void ProcessScroll();
    void StepGesture();

    PointerEventData pointer_;
    Ref<GameObject> selected_;
    bool pressed_ = false;
    std::deque<Gesture> gestures_;
    Vector2 lastMouse_;
    bool lastMouseDown_ = false;
    bool mouseOwnsPointer_ = false;
    bool selecting_ = false;
};

}  // namespace engine
