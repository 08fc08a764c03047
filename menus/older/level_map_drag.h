#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

// Lets the finger drag the older level map inside its view (this object's rect), so that every row
// of icons can be reached. The map and the view share their top-left corner as anchor and pivot;
// the map's rect spans all its icons. A drag stops the map's own scroll toward the current level,
// and never carries the map further past an end than it already was.
class LevelMapDrag : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
    ENGINE_COMPONENT(LevelMapDrag, engine::Behaviour)
public:
    engine::Ref<engine::RectTransform> content;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    engine::RectTransform* View();
    bool dragging_ = false;
    engine::Vector2 pointerStart_;
    engine::Vector2 contentStart_;
};
