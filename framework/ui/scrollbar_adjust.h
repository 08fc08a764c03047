#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Scrollbar;
}  // namespace engine

// Placed on a scroll bar: replaces the bar's handle by a copy that follows the finger directly
// (the bar's value then follows the copy's offset from the centre) and adds an invisible touch
// area, wider than the bar, around it.
class ScrollbarAdjust : public engine::Behaviour,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerDownHandler {
    ENGINE_COMPONENT(ScrollbarAdjust, engine::Behaviour)
public:
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::ScrollRect> scrollRect;  // not used
    engine::Ref<engine::RectTransform> scrollBarRect;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> targetCloneHandle;
    engine::Vector2 targetAnchorPosition;
    engine::Ref<engine::RectTransform> expandArea;
    float expandScrollBarAreaValue = 1;
    bool drag = false;

    // Content-tool set-up: the bar on the object, then its handle and rectangle.
    void Reset();
    void CloneHandle();
    void SetExpandArea();
    void SetAnchor();
    void AdjustRect();
    void AdjustScrollValue();
    void ClampHandle();
    // The bar value for a copy offset along a bar of `length`; the current value when the bar
    // leaves the handle no room (size 1 or more).
    float OffsetValue(float offset, float length) const;
    float OffsetPercent() const;
    float MaxOffsetValue() const;
    void UpDateScrollRect() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    bool IsVertical() const;
    // Directions right-to-left and top-to-bottom count offsets the other way.
    bool IsReversed() const;
    float BarLength() const;
    void PlaceCloneAt(engine::Vector2 screenPoint);
};
