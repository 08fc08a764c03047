/*
 * Gives joint values their effect on transforms. The moving, scaling and rotating kinds store the
 * clamped value, write the whole vector to `itemRoot`, then refresh their connected joints, so a
 * change runs down the linkage. That order matters because a connected joint may measure against
 * the pose just written. On a refresh the cylinder and the telescope go the other way: they
 * measure the distance to `targetConnect` and feed it through SetCurrentValue. The support kind
 * aims transforms and leaves its value alone.
 */
#include "vehicles/machines/joint_item_kinds.h"

#include "engine/core/reflection.h"
#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

ENGINE_REGISTER(MoveLocalItem)
void MoveLocalItem::Reflect(engine::TypeBuilder<MoveLocalItem>&) {}

ENGINE_REGISTER(ScaleLocalItem)
void ScaleLocalItem::Reflect(engine::TypeBuilder<ScaleLocalItem>& t) {
    t.Field("targetConnect", &ScaleLocalItem::targetConnect)
        .Field("targetPointLocalPosition", &ScaleLocalItem::targetPointLocalPosition)
        .Field("unitLength", &ScaleLocalItem::unitLength);
}

ENGINE_REGISTER_AS(JointItems::RotateLocalItem, "RotateLocalItem")
void JointItems::RotateLocalItem::Reflect(engine::TypeBuilder<RotateLocalItem>& t) {
    t.Field("unlimit", &RotateLocalItem::unlimit).Method("ToggleUnlimit", &RotateLocalItem::ToggleUnlimit);
}

ENGINE_REGISTER_AS(JointItems::LineItem, "LineItem")
void JointItems::LineItem::Reflect(engine::TypeBuilder<LineItem>& t) {
    t.Field("targetConnect", &LineItem::targetConnect)
        .Field("targetPointLocalPosition", &LineItem::targetPointLocalPosition)
        .Field("initLength", &LineItem::initLength);
}

ENGINE_REGISTER_AS(JointItems::TowardSupportItem, "TowardSupportItem")
void JointItems::TowardSupportItem::Reflect(engine::TypeBuilder<TowardSupportItem>& t) {
    t.Field("targetConnect", &TowardSupportItem::targetConnect)
        .Field("rotationAdjust", &TowardSupportItem::rotationAdjust)
        .Field("rotationAdjustValue", &TowardSupportItem::rotationAdjustValue);
}

// Takes over all three components, because SetCurrentValue writes the full vector back; without
// this the part would jump on the two axes the joint does not drive.
void MoveLocalItem::Init() {
    if (itemRoot) actionCurrentValue = itemRoot->LocalPosition();
}

void MoveLocalItem::SetCurrentValue(float value) {
    StoreValue(value);
    if (itemRoot) itemRoot->SetLocalPosition(actionCurrentValue);
    FreshConnectedItem();
}

void ScaleLocalItem::Init() {
    if (itemRoot) actionCurrentValue = itemRoot->LocalScale();
}

void ScaleLocalItem::SetCurrentValue(float value) {
    StoreValue(value);
    if (itemRoot) itemRoot->SetLocalScale(actionCurrentValue);
    FreshConnectedItem();
}

// The scale is the full distance over `unitLength`, not just the part along the axis: a target 3
// away with `unitLength` 2 gives 1.5, then clamped to the limits. Without a target or part, the
// connected joints are not refreshed either.
void ScaleLocalItem::FreshItem() {
    if (!targetConnect || !itemRoot) return;
    if (unitLength == 0) {
        ReportContentError("unitLength is 0; the cylinder is not stretched.");
        return;
    }
    // A part scaled to 0 has no frame to measure in.
    if (GetCurrentValue() == 0) SetCurrentValue(1);
    targetPointLocalPosition = MeasureLocalPoint(*targetConnect);
    SetCurrentValue(targetPointLocalPosition.Magnitude() / unitLength);
}

namespace JointItems {

// Maps a value into the range from its low limit up to, but not including, the high one: with
// limits -180..180, 190 becomes -170 and 180 becomes -180.
float RotateLocalItem::Wrap(float value) const {
    return actionLimit.x + engine::Mathf::Repeat(value - actionLimit.x, Length());
}

// While looping there is no end to report, so the joint turns until its direction is set to 0.
bool RotateLocalItem::CheckEndActionFlag(float& value, float lowLimit, float highLimit) {
    if (!CheckRotationLoop()) return JointItem::CheckEndActionFlag(value, lowLimit, highLimit);
    value = Wrap(value);
    return false;
}

// On a full circle a new target turns looping on. SetTargetValue stores its target before it gets
// here, so the two are equal and a movement to a fixed angle keeps the limit it has just restored.
void RotateLocalItem::SetActionDirection(int targetDirection, float newTargetValue) {
    if (Length() == 360 && targetValue != newTargetValue) unlimit = true;
    JointItem::SetActionDirection(targetDirection, newTargetValue);
}

void RotateLocalItem::SetTargetValue(float value, bool immediatelyFlag) {
    if (!immediatelyFlag) unlimit = false;
    JointItem::SetTargetValue(value, immediatelyFlag);
}

// The angles are not read from the part, as this kind has no Init; the other two axes come from
// `actionCurrentValue` as configured.
void RotateLocalItem::SetCurrentValue(float value) {
    if (CheckRotationLoop()) value = Wrap(value);
    StoreValue(value);
    if (itemRoot) itemRoot->SetLocalRotation(engine::Quaternion::Euler(actionCurrentValue));
    FreshConnectedItem();
}

// With `initLength` 2 and sections of length 1.5 and 3 the limits become 2..6.5. Init calls this,
// so a later change to a section's limits needs another call.
void LineItem::CaculateLineItemLimit() {
    actionLimit = {initLength, initLength};
    for (auto& section : connectedItems)
        if (section) actionLimit.y += section->Length();
}

void LineItem::Init() { CaculateLineItemLimit(); }

// Turns the total length into one share for all sections: with limits 2..6.5, a length of 4.25 is
// 50 percent, so each section goes to the middle of its range at once.
void LineItem::SetCurrentValue(float value) {
    float stored = StoreValue(value);
    float percent = GetPercentFromValue(stored);
    PushToConnectedItems(
        [percent](JointItem& section) { section.SetTargetValue(section.GetValueFromPercent(percent), true); });
}

void LineItem::FreshItem() {
    if (!targetConnect || !itemRoot) return;
    targetPointLocalPosition = MeasureLocalPoint(*targetConnect);
    SetCurrentValue(targetPointLocalPosition.Magnitude());
}

void TowardSupportItem::ResetItem() {
    targetConnect = nullptr;
    if (engine::Transform* parent = transform->Parent()) {
        // The search resumes 6 characters on, past the inserted "Target". The first sibling with
        // the resulting name is taken, so "BoomRoot" finds "BoomTarget". This precedes the base
        // reset, whose Init already aims at the target.
        std::string name = gameObject->Name();
        // Every "Root" in the name becomes "Target".
        for (size_t at = name.find("Root"); at != std::string::npos; at = name.find("Root", at + 6))
            name.replace(at, 4, "Target");
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (parent->GetChild(i)->gameObject->Name() == name) {
                targetConnect = parent->GetChild(i);
                break;
            }
    }
    JointItem::ResetItem();
}

void TowardSupportItem::Init() { FreshItem(); }

void TowardSupportItem::FreshItem() {
    TowardLookAtForward();
    FreshConnectedItem();
}

// The part's own up vector is passed in to keep its roll. The adjustment comes before the copy, so
// the target receives the corrected rotation.
void TowardSupportItem::TowardLookAtForward() {
    if (!itemRoot || !targetConnect) return;
    itemRoot->LookAt(targetConnect.Get(), itemRoot->Up());
    if (rotationAdjust) itemRoot->Rotate(rotationAdjustValue, engine::Space::Self);
    targetConnect->SetRotation(itemRoot->Rotation());
}

}  // namespace JointItems
