/*
 * Measures how far a drag has moved the content, hands that offset to the pager, and on release
 * sends the page message before letting a fling turn the page.
 */
#include "menus/garage_old/car_button_drag.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"

ENGINE_REGISTER(CarButtonDrag)
void CarButtonDrag::Reflect(engine::TypeBuilder<CarButtonDrag>& t) {
    t.Field("dragEndMessage", &CarButtonDrag::dragEndMessage)
        .Field("sendToParents", &CarButtonDrag::sendToParents)
        .Field("_movePosition", &CarButtonDrag::_movePosition)
        .Method("SendDragEnd", &CarButtonDrag::SendDragEnd);
}

void CarButtonDrag::OnDrag(engine::PointerEventData& eventData) {
    if (!rectTransfrom) return;
    // An anchored x of -250 against an old position of -100 gives -150, a move to the left.
    _movePosition = rectTransfrom->anchoredPosition - oldAnchoredPosition;
    DragContent(eventData, _movePosition);
}

void CarButtonDrag::OnEndDrag(engine::PointerEventData&) {
    SendDragEnd();
    TurnPageByFling();
}

void CarButtonDrag::SendDragEnd() {
    TellPage(dragEndMessage, sendToParents);
}
