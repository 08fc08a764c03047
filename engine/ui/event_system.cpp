/*
 * Turns the mouse or a queued simulated drag into events on UI objects. `Process` first serves the
 * selected object and the wheel, then feeds positions and button states to `ProcessPointer`, which
 * raycasts, updates the hover and runs the press, move or release step. Those steps share the
 * single `pointer_` record, so the press and drag targets chosen at the press last until the
 * release. Handlers run in the middle of the steps and may destroy objects, which is why the
 * targets are kept as handles and read again between calls.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Clicks closer together than this count as one multi-click.
constexpr float kMultiClickSeconds = 0.3f;

// Calls `call` on every active and enabled component of `object` implementing T. Handlers may
// destroy anything, so the components are held by handle.
template <typename T, typename F>
bool Execute(GameObject* object, F&& call) {
    // The list is complete before the first call, so a handler that adds or removes components
    // cannot disturb the loop. Each entry is checked again right before its turn, since an earlier
    // handler may have destroyed or disabled it.
    if (!object) return false;
    std::vector<Ref<Component>> components;
    for (const auto& c : object->Components())
        if (c && dynamic_cast<T*>(c.get())) components.emplace_back(c.get());
    bool handled = false;
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c || c->lifecycle.destroyed || !c->IsActiveAndEnabled()) continue;
        call(*dynamic_cast<T*>(c));
        handled = true;
    }
    return handled;
}

// Must apply the same tests as `Execute`; otherwise the search could stop at an object where no
// component takes the event.
template <typename T>
bool HasHandler(GameObject* object) {
    for (const auto& c : object->Components())
        if (c && !c->lifecycle.destroyed && dynamic_cast<T*>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

// The object, from `object` up through its parents, that takes events of kind T.
template <typename T>
GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? object->transform : nullptr; t; t = t->Parent())
        if (HasHandler<T>(t->gameObject)) return t->gameObject;
    return nullptr;
}

template <typename T, typename F>
GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* handler = GetEventHandler<T>(object);
    if (handler) Execute<T>(handler, call);
    return handler;
}

// Null if either object is missing or they share no ancestor; `UpdateHover` then walks both chains
// up to the top.
Transform* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform; t; t = t->Parent())
        if (b->transform->IsChildOf(t)) return t;
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() { return UISystem::Current().Events(); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // The handlers called below can call back into this method. Refusing the nested change lets
    // the outer one finish with the object it started with.
    if (selecting_) {
        Log::Warning("EventSystem: selection changed while a selection change was being sent; ignored");
        return;
    }
    if (selected_.Get() == object) return;
    selecting_ = true;
    BaseEventData data;
    Execute<IDeselectHandler>(selected_.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Stored between the two events: deselect handlers still see the old object as selected,
    // select handlers already see the new one.
    selected_ = object;
    data.selectedObject = object;
    Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject() { return RaycastTop(pointer_.position).IsValid(); }

namespace {

// Hands the graphics under `screenPoint` to `take`, topmost first, while it asks for more.
template <typename F>
void EachHit(Vector2 screenPoint, F&& take) {
    std::vector<UIDrawItem> items = CollectUIDrawList();
    // Later items are drawn over earlier ones, so the walk starts at the end.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UIDrawItem& item = items[i];
        Graphic* graphic = item.graphic;
        // The cheap flag and the rect test come first; the group lookup, which has to look through
        // the ancestors, runs just for graphics that are really hit.
        if (!graphic->raycastTarget || !graphic->Raycast(screenPoint)) continue;
        if (!CanvasGroup::StateAt(graphic->transform).blocksRaycasts) continue;
        if (!take(RaycastResult{graphic->gameObject, graphic, item.canvas, screenPoint, i})) return;
    }
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    EachHit(screenPoint, [&](const RaycastResult& hit) {
        hits.push_back(hit);
        return true;
    });
    return hits;
}

// Runs for the pointer every frame: it stops at the topmost hit.
RaycastResult EventSystem::RaycastTop(Vector2 screenPoint) {
    RaycastResult top;
    EachHit(screenPoint, [&](const RaycastResult& hit) {
        top = hit;
        return false;
    });
    return top;
}

// Sends no up, exit or end-drag events. The selection stays, and so does the record of who owns
// the pointer.
void EventSystem::ResetPointer() {
    pointer_ = PointerEventData{};
    pressed_ = false;
    gestures_.clear();
}

void EventSystem::Process() {
    UpdateSelected();
    ProcessScroll();
    // A queued drag uses up the frame before the mouse is read. `lastMouse_` therefore keeps its
    // old value, and a mouse moved during the drag counts as changed on the first frame
    // afterwards.
    if (!gestures_.empty()) {
        StepGesture();
        return;
    }
    Vector2 mouse = Input::MousePosition();
    bool held = Input::GetMouseButton(0);
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    // A resting mouse must not claim the pointer, or it would undo the hover or press left by a
    // simulated call on the very next frame.
    if (mouse != lastMouse_ || held != lastMouseDown_ || down || up) mouseOwnsPointer_ = true;
    lastMouse_ = mouse;
    lastMouseDown_ = held;
    if (!mouseOwnsPointer_) return;
    // The final state tells the two orders apart. With `held` false the calls pass true, then
    // false: a tap. With `held` true they pass false, then true: the old press ends and a new one
    // begins.
    if (down && up) {
        // Pressed and released within one frame: a tap (or a release and a new press).
        ProcessPointer(mouse, !held, false);
        ProcessPointer(mouse, held, false);
        return;
    }
    ProcessPointer(mouse, held, false);
}

// The wheel goes to the object under the mouse (or the first of its parents that takes scrolls),
// whoever holds the pointer otherwise.
void EventSystem::ProcessScroll() {
    Vector2 turn = Input::MouseScrollDelta();
    if (turn.SqrMagnitude() == 0) return;
    // Works on a copy, so the shared record keeps its own position and raycast, even in the middle
    // of a simulated drag.
    PointerEventData data = pointer_;
    data.Reset();
    data.position = Input::MousePosition();
    data.scrollDelta = turn;
    data.pointerCurrentRaycast = RaycastTop(data.position);
    ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject,
                                     [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::UpdateSelected() {
    GameObject* selected = selected_.Get();
    if (!selected) return;
    BaseEventData data;
    data.selectedObject = selected;
    Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
}

// `pressed` is the button state wanted after this call; comparing it with `pressed_` finds the
// press and release edges. On a press the hover is updated first, so enter events arrive before
// the down event.
void EventSystem::ProcessPointer(Vector2 position, bool pressed, bool releaseLeavesHover) {
    // Must be computed before the old position is overwritten. `Press` sets it back to zero, so
    // the jump to the press point does not count as movement.
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    pointer_.pointerCurrentRaycast = RaycastTop(position);
    pointer_.Reset();
    GameObject* hit = pointer_.pointerCurrentRaycast.gameObject;
    if (pressed && !pressed_) {
        pressed_ = true;
        UpdateHover(hit);
        Press();
        return;
    }
    // Runs on the release step too, so the last movement is dragged before the drag ends. A press
    // at (100, 100) released at (150, 100) can begin, move and end a drag in this one call.
    if (pressed_) ProcessMove();
    UpdateHover(hit);
    if (!pressed && pressed_) {
        pressed_ = false;
        Release(releaseLeavesHover);
    }
}

void EventSystem::UpdateHover(GameObject* hit) {
    PointerEventData& p = pointer_;
    GameObject* previous = p.pointerEnter.Get();
    if (previous == hit && previous) return;
    // Moving from a button's label to its icon exits the label and enters the icon; the button
    // holds both and hears nothing.
    Transform* common = CommonRoot(previous, hit);
    // Exit from the old object up to (not including) the part both share, then enter the new one.
    std::vector<Ref<GameObject>> exits;
    for (Transform* t = previous ? previous->transform : nullptr; t && t != common; t = t->Parent())
        exits.emplace_back(t->gameObject);
    // The chain was gathered beforehand because a handler may destroy or reparent objects in it.
    // Events go from the child upwards, for enter as well as exit.
    for (auto& ref : exits)
        Execute<IPointerExitHandler>(ref.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    p.pointerEnter = hit;
    std::vector<Ref<GameObject>> enters;
    for (Transform* t = hit ? hit->transform : nullptr; t && t != common; t = t->Parent())
        enters.emplace_back(t->gameObject);
    for (auto& ref : enters)
        Execute<IPointerEnterHandler>(ref.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
}

void EventSystem::Press() {
    PointerEventData& p = pointer_;
    GameObject* hit = p.pointerCurrentRaycast.gameObject;
    p.eligibleForClick = true;
    p.delta = {0, 0};
    p.dragging = false;
    // Set before any handler runs: a handler may clear it on the event data to let the drag begin
    // with the first movement.
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;

    // Pressing elsewhere than the selected object's own selectable drops the selection.
    if (GetEventHandler<ISelectHandler>(hit) != selected_.Get()) SetSelectedGameObject(nullptr);

    // The down handlers may destroy the hit object. Tracking it by handle lets the lookups below
    // treat it as no hit.
    Ref<GameObject> hitRef(hit);
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    if (!hitRef) hit = nullptr;
    // Without a down handler the click handler becomes the press target, so `Release` can still
    // match it and send the click.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);

    float now = static_cast<float>(Time::unscaledTime);
    // Each gap is measured from the previous press: presses on one object at 0, 0.2 and 0.45 s
    // count 1, 2, 3, and another at 0.8 s starts again at 1.
    if (pressed && pressed == p.lastPress.Get() && now - p.clickTime < kMultiClickSeconds) ++p.clickCount;
    else p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = pressed;
    p.rawPointerPress = hit;
    if (pressed) p.lastPress = pressed;

    // Looked up separately from the press target, so the two may differ: a button can take the
    // press while the list around it takes the drag.
    p.pointerDrag = GetEventHandler<IDragHandler>(hit);
    Execute<IInitializePotentialDragHandler>(p.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(p);
    });
}

void EventSystem::ProcessMove() {
    PointerEventData& p = pointer_;
    GameObject* drag = p.pointerDrag.Get();
    if (!drag || !p.IsPointerMoving()) return;
    if (!p.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Measured from the press point, so slow movement adds up over frames. With a threshold of
        // 10, an offset of (6, 8) gives 36 + 64 = 100, which is just enough.
        bool far = (p.position - p.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (p.useDragThreshold && !far) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
    }
    // A drag taken by another object (a list behind a button) cancels the press.
    if (p.pointerPress.Get() != p.pointerDrag.Get()) {
        // On later moves of the same drag the press target is already null, so `Execute` does
        // nothing and the up event is not repeated.
        Execute<IPointerUpHandler>(p.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    // Read from the handle again instead of using `drag`, which the handlers above may have
    // destroyed.
    Execute<IDragHandler>(p.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(p); });
}

// Order matters: up, click, end of drag, and then the targets are cleared, since the earlier steps
// still need them.
void EventSystem::Release(bool releaseLeavesHover) {
    PointerEventData& p = pointer_;
    GameObject* hit = p.pointerCurrentRaycast.gameObject;
    Ref<GameObject> hitRef(hit);
    Execute<IPointerUpHandler>(p.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* clickHandler = hitRef ? GetEventHandler<IPointerClickHandler>(hitRef.Get()) : nullptr;
    // The release must resolve to the object that took the press. An object that takes both press
    // and drag keeps its click, even after being dragged.
    if (p.eligibleForClick && p.pointerPress.Get() && p.pointerPress.Get() == clickHandler)
        Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    if (p.dragging)
        Execute<IEndDragHandler>(p.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    p.dragging = false;
    p.pointerDrag = nullptr;
    // A lifted finger is over nothing.
    if (releaseLeavesHover) UpdateHover(nullptr);
}

// Advances the front gesture by one step per call. A drag of (100, 0) over 0.1 s with 0.04 s
// frames presses at 0, moves to 40, 80 and 100, then releases: five frames.
void EventSystem::StepGesture() {
    Gesture& g = gestures_.front();
    if (!g.pressed) {
        g.pressed = true;
        ProcessPointer(g.from, true, true);
        return;
    }
    if (!g.moved) {
        g.elapsed += Time::unscaledDeltaTime;
        // A zero duration goes straight to the end point without dividing, and still takes one
        // move frame.
        float t = g.seconds > 0 ? std::min(1.0f, g.elapsed / g.seconds) : 1.0f;
        // Recorded before the dispatch, because a handler may clear the queue and with it the
        // gesture `g` refers to.
        if (t >= 1) g.moved = true;
        ProcessPointer(g.from + g.delta * t, true, true);
        return;
    }
    // The end point is read first because popping ends the life of `g`. Popping before the
    // dispatch lets release handlers queue another drag behind those still waiting.
    Vector2 end = g.from + g.delta;
    gestures_.pop_front();
    ProcessPointer(end, false, true);
}

std::optional<Vector2> EventSystem::ScreenPointOf(GameObject* object) {
    if (!object) return std::nullopt;
    auto* rect = ComponentCast<RectTransform>(object->transform);
    if (!rect) return std::nullopt;
    // Brings pending layout changes into the rect before its centre is taken.
    LayoutRebuilder::RebuildAll();
    return rect->ScreenRect().Center();
}

namespace {

// The simulated pointer takes over from the mouse until the mouse moves again.
EventSystem& Simulating() {
    EventSystem& events = EventSystem::Current();
    LayoutRebuilder::RebuildAll();
    return events;
}

}  // namespace

void EventSystem::SimulatePointerDown(Vector2 screenPoint) {
    EventSystem& e = Simulating();
    e.mouseOwnsPointer_ = false;
    e.ProcessPointer(screenPoint, true, true);
}

// Passes on the current button state, so the move drags while pressed and just hovers otherwise.
void EventSystem::SimulatePointerMove(Vector2 screenPoint) {
    EventSystem& e = Simulating();
    e.mouseOwnsPointer_ = false;
    e.ProcessPointer(screenPoint, e.pressed_, true);
}

void EventSystem::SimulatePointerUp(Vector2 screenPoint) {
    EventSystem& e = Simulating();
    e.mouseOwnsPointer_ = false;
    e.ProcessPointer(screenPoint, false, true);
}

void EventSystem::SimulateClickAt(Vector2 screenPoint) {
    SimulatePointerDown(screenPoint);
    SimulatePointerUp(screenPoint);
}

bool EventSystem::SimulateClick(GameObject* object) {
    auto point = ScreenPointOf(object);
    if (!point) {
        Log::Warning(std::string("EventSystem: cannot click ") + (object ? object->Name() : "a missing object") +
                     ": it has no rect on screen");
        return false;
    }
    SimulateClickAt(*point);
    return true;
}

// Only queues the drag; `Process` plays queued drags one after another. A negative duration counts
// as zero.
void EventSystem::SimulateDrag(Vector2 from, Vector2 delta, float seconds) {
    EventSystem& e = Current();
    e.mouseOwnsPointer_ = false;
    Gesture g;
    g.from = from;
    g.delta = delta;
    g.seconds = std::max(0.0f, seconds);
    e.gestures_.push_back(g);
}

bool EventSystem::SimulateDrag(GameObject* object, Vector2 delta, float seconds) {
    auto point = ScreenPointOf(object);
    if (!point) {
        Log::Warning(std::string("EventSystem: cannot drag ") + (object ? object->Name() : "a missing object") +
                     ": it has no rect on screen");
        return false;
    }
    // The start point is fixed now, even if earlier drags play first and move the object.
    SimulateDrag(*point, delta, seconds);
    return true;
}

bool EventSystem::IsSimulating() { return !Current().gestures_.empty(); }

}  // namespace engine
