#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"
#include "framework/ui/page_select.h"

namespace engine {
class RectTransform;
}

// What the drag pagers share: the content follows the finger, the page is read from how far it
// moved, a short fast fling turns one page, and while no finger drags the content eases to its
// page. The pagers differ in whom they tell the page and when.
class DragPager : public PageSelect,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerDownHandler {
    ENGINE_COMPONENT(DragPager, PageSelect)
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

    bool draging = false;
    engine::Vector2 vec;
    engine::Vector2 oldAnchoredPosition;
    int oldPage = 0;
    float screenScale = 1;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Update() override;

protected:
    // One drag event: reads the page from `moved` (the content's offset from page 0), then moves the content.
    void DragContent(const engine::PointerEventData& eventData, engine::Vector2 moved);
    // The fling: with the page unchanged since the press, a fast last step turns one page.
    void TurnPageByFling();
    int ClampPage(int page) const;
    // Calls `method` with nowPage on this object (and on its parents with `upwards`); a missing
    // receiver is not an error.
    void TellPage(const std::string& method, bool upwards);
};
