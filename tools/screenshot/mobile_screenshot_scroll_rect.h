#pragma once
#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace MobileScreenshot {

// Forwards the drags of the gallery's strip as plain events the scene connects to the gallery.
class MobileScreenshotScrollRect : public engine::Behaviour,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
    ENGINE_COMPONENT(MobileScreenshotScrollRect, engine::Behaviour)
public:
    engine::UIEvent onBeginDragEvent;
    engine::UIEvent onDragEvent;
    engine::UIEvent onEndDragEvent;

    void OnBeginDrag(engine::PointerEventData&) override { onBeginDragEvent.Invoke(); }
    void OnDrag(engine::PointerEventData&) override { onDragEvent.Invoke(); }
    void OnEndDrag(engine::PointerEventData&) override { onEndDragEvent.Invoke(); }
};

}  // namespace MobileScreenshot
