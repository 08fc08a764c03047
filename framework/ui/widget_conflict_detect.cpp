/*
 * Keeps a group of interface items matched to the screens that are open. Update calls CheckState
 * every frame, which compares a fresh answer with preStateFlag and applies the look only on a
 * change. Empty entries in the item lists are skipped, and without a WidgetManager nothing counts
 * as a conflict.
 */
#include "framework/ui/widget_conflict_detect.h"

#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/widget_manager.h"

using Orbix::Widget::WidgetManager;
using Orbix::Widget::WidgetName;

namespace {

// Changes only the objects whose own active state differs, so their OnEnable/OnDisable run only
// on a real change.
void ToggleObjectsActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
    for (auto& item : items)
        if (item && item->ActiveSelf() != flag) item->SetActive(flag);
}

}  // namespace

ENGINE_REGISTER(WidgetConflictDetect)
void WidgetConflictDetect::Reflect(engine::TypeBuilder<WidgetConflictDetect>& t) {
    t.Field("conflictWidgets", &WidgetConflictDetect::conflictWidgets)
        .Field("requireTopWidget", &WidgetConflictDetect::requireTopWidget)
        .Field("setActiveItems", &WidgetConflictDetect::setActiveItems)
        .Field("setInverseActiveItems", &WidgetConflictDetect::setInverseActiveItems)
        .Field("scaleItems", &WidgetConflictDetect::scaleItems)
        .Field("availableStateScale", &WidgetConflictDetect::availableStateScale)
        .Field("unAvailableStateScale", &WidgetConflictDetect::unAvailableStateScale)
        .Field("positionItems", &WidgetConflictDetect::positionItems)
        .Field("availableStatePosition", &WidgetConflictDetect::availableStatePosition)
        .Field("unAvailableStatePosition", &WidgetConflictDetect::unAvailableStatePosition)
        .Method("CheckState", &WidgetConflictDetect::CheckState)
        .Method("SetState", static_cast<void (WidgetConflictDetect::*)(bool)>(&WidgetConflictDetect::SetState));
}

// Applies the first look directly: preStateFlag starts as true, so CheckState alone would see no
// change when the items are available from the start and would leave them untouched.
void WidgetConflictDetect::Start() { SetState(!CheckWidgetContainInList(conflictWidgets, requireTopWidget)); }

bool WidgetConflictDetect::CheckAvailable() { return !CheckWidgetContainInList(conflictWidgets, requireTopWidget); }

void WidgetConflictDetect::CheckState() {
    stateFlag = CheckAvailable();
    if (stateFlag != preStateFlag) {
        // Recorded before the look is applied, so a CheckState call made from a toggled object's
        // OnEnable or OnDisable does not apply the same state again.
        preStateFlag = stateFlag;
        SetState(stateFlag);
    }
}

// Reapplies the last computed answer without computing a new one. Before the first CheckState that
// answer is false, the unavailable look.
void WidgetConflictDetect::SetState() {
    SetState(stateFlag);
    preStateFlag = stateFlag;
}

// Does not touch preStateFlag, so a look forced through this overload stays until the computed
// availability next differs from the recorded one.
void WidgetConflictDetect::SetState(bool flag) {
    ToggleObjectsActive(setActiveItems, flag);
    ToggleObjectsActive(setInverseActiveItems, !flag);
    SetScale(flag ? availableStateScale : unAvailableStateScale);
    SetPosition(flag ? availableStatePosition : unAvailableStatePosition);
}

void WidgetConflictDetect::SetScale(engine::Vector3 scale) {
    for (auto& item : scaleItems)
        if (item) item->SetLocalScale(scale);
}

void WidgetConflictDetect::SetPosition(engine::Vector3 anchoredPosition3D) {
    for (auto& item : positionItems) {
        if (!item) continue;
        // Moving the transform shifts the anchored position, so the anchored position goes last.
        engine::Vector3 local = item->LocalPosition();
        // Only z is taken from the target here. With a local position of (10, 20, 0) and a target
        // of (5, 6, 3), this sets (10, 20, 3) and the next call sets the anchored position to (5,
        // 6).
        if (local.z != anchoredPosition3D.z) item->SetLocalPosition({local.x, local.y, anchoredPosition3D.z});
        item->SetAnchoredPosition({anchoredPosition3D.x, anchoredPosition3D.y});
    }
}

// One matching id is enough; an empty list gives false, which means available.
bool WidgetConflictDetect::CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTopWidget) {
    for (WidgetName id : ids)
        if (CheckIsTargetWidgetState(id, requireTopWidget)) return true;
    return false;
}

bool WidgetConflictDetect::CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget) {
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) return false;
    // CheckTopWidget also accepts the current tab of a composite, while GetWidget compares only
    // the ids of the stack entries themselves.
    return manager->CheckTopWidget(id) || (!requireTopWidget && manager->GetWidget(id) != nullptr);
}
