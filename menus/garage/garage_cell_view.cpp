/*
 * Carries a click on a garage cell through to the list. JumpToCentre turns the cell's index into a
 * scroll target, and the list calls JumpOver when the glide ends.
 */
#include "menus/garage/garage_cell_view.h"

#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "framework/ui/recycling_scroller.h"
#include "menus/garage/garage.h"

ENGINE_REGISTER(GarageCellView)
void GarageCellView::Reflect(engine::TypeBuilder<GarageCellView>& t) {
    t.Field("view", &GarageCellView::view)
        .Field("lockObj", &GarageCellView::lockObj)
        .Field("garage", &GarageCellView::garage)
        .Field("number", &GarageCellView::number)
        .Method("SetLock", &GarageCellView::SetLock)
        .Method("JumpOver", &GarageCellView::JumpOver);
}

void GarageCellView::SetLock(bool locked) {
    if (lockObj) lockObj->SetActive(locked);
}

void GarageCellView::JumpToCentre() {
    RecyclingScroller* list = parentScroller.Get();
    if (!list) return;
    // A jump puts its target at the start edge, so the target lies centerNumber cells earlier.
    // With 12 cells and centerNumber 2, clicking cell 1 gives -1, wrapped to 11.
    int target = dataIndex - list->centerNumber;
    if (target < 0) target += list->NumberOfCells();
    // Kept apart because a recycled cell can get another `number` during the glide.
    _number = number;
    // The glide outlasts this call, so the callback tests whether the cell still exists.
    engine::Ref<GarageCellView> self(this);
    list->JumpToDataIndex(target, 0, 0, true, RecyclingScroller::TweenType::linear, kJumpSeconds, [self] {
        if (self) self->JumpOver();
    });
}
