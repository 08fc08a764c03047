#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"
#include "framework/ui/page_select.h"

namespace engine {
class RectTransform;
}

// A drag pager: the content follows the finger, the page is read from how far it moved, a short
// fast fling turns one page, and when the finger lifts the content eases to its page.
class SelectType1 : public PageSelect,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerDownHandler {
    ENGINE_COMPONENT(SelectType1, PageSelect)
public:
    // The content that moves.
    engine::Ref<engine::RectTransform> rectTransfrom;
    bool moveX = true;
    bool moveY = false;
    // Layout units between two pages.
    float pageDistance = 1280;
    float moveScale = 3;
    float moveSpeed = 5;
    // Pixels per drag event above which a short fling turns the page.
    float movePageByDragSpeed = 50;
    // Keeps the content within the first and last page while dragging.
    bool fixLimit = false;
    // The method told the page when the finger lifts.
    std::string SendMessageUpwards = "DragEnd";
    bool useSendMessageUpwards = false;

    bool draging = false;
    engine::Vector2 vec;
    engine::Vector2 oldAnchoredPosition;
    int oldPage = 0;
    float screenScale = 1;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Calls SendMessageUpwards with nowPage on this object (and its parents when so set); a missing
    // receiver is not an error.
    void SendDragEnd();

    void Awake() override;
    void Update() override;

private:
    int ClampPage(int page) const;
};
