/*
 * Drives a list of joints together, by a shared percent or a shared direction. The slider handler
 * only writes `targetPercentValue`; Update notices that it differs from `currentPercentValue` and
 * passes it on. The latter is the percent last handed out, not where the joints are, so joints
 * driven by direction are not pulled back.
 */
#include "vehicles/machines/joint_item_target_percent_control.h"

#include "engine/core/reflection.h"
ENGINE_REGISTER_AS(JointItems::JointItemTargetPercentControl, "JointItemTargetPercentControl")
void JointItems::JointItemTargetPercentControl::Reflect(engine::TypeBuilder<JointItemTargetPercentControl>& t) {
    t.Field("targetPercentValue", &JointItemTargetPercentControl::targetPercentValue)
        .Field("currentPercentValue", &JointItemTargetPercentControl::currentPercentValue)
        .Field("itemList", &JointItemTargetPercentControl::itemList)
        .Field("immediatelyFlag", &JointItemTargetPercentControl::immediatelyFlag)
        .Field("reverseSliderValue", &JointItemTargetPercentControl::reverseSliderValue)
        .Method("GetJointItems", &JointItemTargetPercentControl::GetJointItems)
        .Method("SetTargetPercentValue",
                static_cast<void (JointItemTargetPercentControl::*)()>(&JointItemTargetPercentControl::SetTargetPercentValue))
        .Method("OnSliderValueControl", &JointItemTargetPercentControl::OnSliderValueControl)
        .Method("SetSpeedByTime", &JointItemTargetPercentControl::SetSpeedByTime)
        .Method("SetActionDirection", &JointItemTargetPercentControl::SetActionDirection);
}

namespace JointItems {

void JointItemTargetPercentControl::GetJointItems() {
    itemList.clear();
    for (JointItem* item : gameObject->GetComponentsInChildren<JointItem>()) itemList.emplace_back(item);
}

void JointItemTargetPercentControl::SetTargetPercentValue(float percent, bool immediately) {
    currentPercentValue = percent;
    for (auto& item : itemList)
        if (item) item->SetTargetValue(item->GetValueFromPercent(percent), immediately);
}

// Joints of different length get different speeds and cover their full ranges in the same time:
// with 4 seconds, ranges of 2 and 10 give 0.5 and 2.5. `time` must not be 0.
void JointItemTargetPercentControl::SetSpeedByTime(float time) {
    for (auto& item : itemList)
        if (item) item->RecaculateActionSpeed(time);
}

// The slider's value is used directly as a percent. Reversed, a slider with maximum 100 standing
// at 30 gives 70.
void JointItemTargetPercentControl::OnSliderValueControl(engine::Slider* slider) {
    if (!slider) return;
    targetPercentValue = reverseSliderValue ? slider->maxValue - slider->Value() : slider->Value();
}

// The huge target lies beyond both limits, so the clamp in StoreValue holds the joint there.
// Stopping passes the joint's own target, which leaves a rotating joint's `unlimit` as it is.
void JointItemTargetPercentControl::SetActionDirection(int direction) {
    for (auto& item : itemList) {
        if (!item) continue;
        if (direction != 0) item->SetActionDirection(direction, static_cast<float>(direction) * JointItem::kDirectionTarget);
        else item->SetActionDirection(0, item->targetValue);
    }
}

void JointItemTargetPercentControl::Start() {
    for (auto& item : itemList) {
        if (!item) continue;
        // Init comes first: it can overwrite the current value from the part, and a telescope
        // computes there the limits that the percent is converted with.
        item->Init();
        item->SetTargetValue(item->GetValueFromPercent(targetPercentValue), true);
    }
}

void JointItemTargetPercentControl::Update() {
    if (targetPercentValue != currentPercentValue) SetTargetPercentValue(targetPercentValue, immediatelyFlag);
}

}  // namespace JointItems
