/*
 * Carries a joint's movement from request to report. BeginAction stores the callback and calls
 * SetTargetValue, which ends at once or picks a direction; Update or FixedUpdate then calls
 * StepAction until CheckEndOfRanges finds the end. EndAction clears the direction, and FinishItem
 * counts reports until the callback is due. New values pass through the virtual SetCurrentValue,
 * so a kind can move its part with them. Init has to run before values are set, because some kinds
 * read their start vector or limits there.
 */
#include "vehicles/machines/joint_item.h"

#include "engine/core/reflection.h"
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace JointItems {

void JointItemConfigure::Reflect(engine::RecordBuilder<JointItemConfigure>& r) {
    r.Field("item", &JointItemConfigure::item)
        .Field("targetPercent", &JointItemConfigure::targetPercent)
        .Field("targetTime", &JointItemConfigure::targetTime);
}

void JointItemConfigure::Init() const {
    if (item) item->Init();
}

// Without an item, `callBack` is not called. A `targetTime` near 0 keeps the joint's present
// speed; otherwise the time covers the whole range, so with limits 0..10 and 5 seconds the speed
// is 2, and going from 0 to 50 percent takes 2.5 seconds. The speed is set first because choosing
// the direction depends on it.
void JointItemConfigure::BeginAction(const std::function<void(engine::GameObject*)>& callBack) const {
    if (!item) return;
    if (!engine::Mathf::Approximately(targetTime, 0)) item->RecaculateActionSpeed(targetTime);
    item->BeginAction(targetPercent, callBack);
}

}  // namespace JointItems

ENGINE_REGISTER_AS(JointItems::JointItem, "JointItem")
void JointItems::JointItem::Reflect(engine::TypeBuilder<JointItem>& t) {
    t.Field("itemRoot", &JointItem::itemRoot)
        .Field("actionDirection", &JointItem::actionDirection)
        .Field("actionCurrentValue", &JointItem::actionCurrentValue)
        .Field("actionLimit", &JointItem::actionLimit)
        .Field("actionSpeed", &JointItem::actionSpeed)
        .Field("targetValue", &JointItem::targetValue)
        .Field("xAxis", &JointItem::xAxis)
        .Field("yAxis", &JointItem::yAxis)
        .Field("zAxis", &JointItem::zAxis)
        .Field("updateType", &JointItem::updateType)
        .Field("autoFreshItem", &JointItem::autoFreshItem)
        .Field("connectedItems", &JointItem::connectedItems)
        .Field("subJointItem", &JointItem::subJointItem)
        .Field("checkFreshRelativeList", &JointItem::checkFreshRelativeList)
        .Field("checkFreshRelativeValueList", &JointItem::checkFreshRelativeValueList)
        .Method("EndAction", &JointItem::EndAction);
}

namespace JointItems {

float JointItem::Length() const { return std::fabs(actionLimit.y - actionLimit.x); }

float JointItem::GetCurrentValue() const {
    if (xAxis) return actionCurrentValue.x;
    if (yAxis) return actionCurrentValue.y;
    return actionCurrentValue.z;
}

// Truncates instead of rounding, so 100 is not read before the limit is practically reached: with
// limits 0..3, value 1 gives 33.33. An empty range reads as 0.
float JointItem::GetPercentFromValue(float value) const {
    float length = Length();
    if (length <= 0) return 0;
    float share = std::clamp((value - actionLimit.x) / length, 0.0f, 1.0f);
    return std::trunc(share * 10000.0f) / 100.0f;
}

float JointItem::GetValueFromPercent(float percent) const {
    return actionLimit.x + Length() * std::clamp(percent, 0.0f, 100.0f) / 100.0f;
}

// `duration` must not be 0. The result is never negative, so a joint set up with a negative speed
// loses its reversed sense here.
void JointItem::RecaculateActionSpeed(float duration) { actionSpeed = std::fabs(Length() / duration); }

// Returns the direction that leads to `value`, or 0 when it is within 0.01. A negative speed flips
// the sign: from 2 to 5 at speed -1 the answer is -1, and speed times direction is positive again.
int JointItem::CompareWithCurrentValue(float value) const {
    double current = GetCurrentValue();
    if (std::fabs(current - static_cast<double>(value)) <= 0.01) return 0;
    int result = current < value ? 1 : -1;
    return actionSpeed < 0 ? -result : result;
}

// A joint resting on either limit does not count as in action, even while its direction is still
// set.
bool JointItem::InActionState() const {
    float percent = GetPercentValue();
    return actionDirection != 0 && percent != 0 && percent != 100;
}

float JointItem::StepDelta() const {
    switch (updateType) {
        case UpdateType::Normal: return actionSpeed * engine::Time::deltaTime;
        case UpdateType::IgnoreTimeScale: return actionSpeed * engine::Time::unscaledDeltaTime;
        case UpdateType::Fixed: return actionSpeed * engine::Time::fixedDeltaTime;
    }
    return 0;
}

void JointItem::LocalScalePositionToNormalScale(engine::Vector3& localPosition) const {
    if (!itemRoot) return;
    engine::Vector3 scale = itemRoot->LocalScale();
    localPosition = {localPosition.x * scale.x, localPosition.y * scale.y, localPosition.z * scale.z};
}

// Needs `itemRoot`; the callers check it first. Multiplying by the local scale puts the part's own
// stretch back into the measured point.
engine::Vector3 JointItem::MeasureLocalPoint(const engine::Transform& target) const {
    engine::Vector3 point = itemRoot->InverseTransformPoint(target.Position());
    LocalScalePositionToNormalScale(point);
    return point;
}

// One flag serves all messages, so after the first error a different one from the same joint is
// not logged either.
void JointItem::ReportContentError(const std::string& what) {
    if (reportedError_) return;
    reportedError_ = true;
    engine::Log::Error("Joint " + gameObject->Name() + ": " + what, gameObject);
}

void JointItem::ResetItem() {
    itemRoot = transform;
    Init();
}

void JointItem::Start() {
    if (!itemRoot) itemRoot = transform;
    Init();
}

void JointItem::Update() {
    if (updateType == UpdateType::Fixed || actionDirection == 0) return;
    StepAction(static_cast<float>(actionDirection));
}

void JointItem::FixedUpdate() {
    if (updateType != UpdateType::Fixed || actionDirection == 0) return;
    StepAction(static_cast<float>(actionDirection));
}

void JointItem::FreshItem() { FreshConnectedItem(); }

void JointItem::FreshItem(bool ignorePreState) {
    // When one of the first two conditions holds, CheckNeedFreshItem is not called and the
    // remembered values stay as they were.
    if (ignorePreState || autoFreshItem || CheckNeedFreshItem()) FreshItem();
}

bool JointItem::CheckNeedFreshItem() {
    bool changed = false;
    for (size_t i = 0; i < checkFreshRelativeList.size(); ++i) {
        // New slots start at kDirectionTarget, which differs from ordinary joint values, so the
        // first check of a watched joint counts as a change. The loop does not stop at the first
        // difference, so one pass records all the new values.
        if (checkFreshRelativeValueList.size() < i + 1) checkFreshRelativeValueList.resize(i + 1, kDirectionTarget);
        JointItem* watched = checkFreshRelativeList[i].Get();
        if (!watched) continue;
        float value = watched->GetCurrentValue();
        if (value != checkFreshRelativeValueList[i]) {
            checkFreshRelativeValueList[i] = value;
            changed = true;
        }
    }
    return changed;
}

void JointItem::FreshConnectedItem() {
    PushToConnectedItems([](JointItem& item) { item.FreshItem(); });
}

// The limits may come in either order, since the target can lie on both sides of a limit. An end
// counts only in the direction of travel, so a joint standing on its low limit can still leave it
// upwards.
bool JointItem::CheckEndActionFlag(float& value, float lowLimit, float highLimit) {
    float low = std::min(lowLimit, highLimit);
    float high = std::max(lowLimit, highLimit);
    float step = StepDelta() * static_cast<float>(actionDirection);
    if (value <= low && step < 0) {
        value = low;
        return true;
    }
    if (value >= high && step > 0) {
        value = high;
        return true;
    }
    return false;
}

// The target splits the range in two. With limits 0..10 and target 4, rising to 4.2 ends at the
// top of 0..4, and falling to 3.9 ends at the bottom of 4..10; both snap to 4.
bool JointItem::CheckEndOfRanges(float& value) {
    if (CheckEndActionFlag(value, actionLimit.x, targetValue)) return true;
    return CheckEndActionFlag(value, targetValue, actionLimit.y);
}

void JointItem::StepAction(float action) {
    // A joint that watches others does not advance by itself; it refreshes when one of their
    // values has changed. Update and FixedUpdate get here only with a direction set, so watching
    // needs one too.
    if (!checkFreshRelativeList.empty()) {
        FreshItem(false);
        return;
    }
    float value = GetCurrentValue() + StepDelta() * action;
    // The end is reported before the snapped value is written.
    if (CheckEndOfRanges(value)) EndAction();
    SetCurrentValue(value);
}

// The finished list is cleared first because EndAction may add to it within this call. A target
// closer than one step is taken at once and reported: at speed 2 and a 0.02 second frame, anything
// nearer than 0.04. Farther away, an immediate call writes the value without reporting an end or
// touching the direction.
void JointItem::SetTargetValue(float value, bool immediatelyFlag) {
    subJointItemFinished.clear();
    targetValue = value;
    float distance = std::fabs(value - GetCurrentValue());
    float step = std::fabs(StepDelta());
    if (distance < step) {
        SetCurrentValue(targetValue);
        EndAction();
        return;
    }
    if (immediatelyFlag) {
        SetCurrentValue(targetValue);
        return;
    }
    int direction = CompareWithCurrentValue(targetValue);
    SetActionDirection(direction, targetValue);
    if (direction == 0) EndAction();
}

void JointItem::SetActionDirection(int targetDirection, float newTargetValue) {
    if (targetDirection == actionDirection && (targetDirection == 0 || targetValue == newTargetValue)) return;
    if (targetDirection == 0) {
        actionDirection = 0;
        return;
    }
    // A move further into a limit already reached is refused. The sign of the speed counts, so at
    // 100 percent with a negative speed direction 1 is allowed, as it leads down. The percent is
    // truncated: with limits 0..100 a value of 0.005 reads as 0, and moving down is refused.
    float percent = GetPercentValue();
    int speedSign = actionSpeed > 0 ? 1 : actionSpeed < 0 ? -1 : 0;
    int asked = speedSign * targetDirection;
    if ((percent == 100 && asked > 0) || (percent == 0 && asked < 0)) actionDirection = 0;
    else actionDirection = targetDirection;
    if (actionDirection != 0) targetValue = newTargetValue;
}

// The stop comes before the report, because the callback may start a new movement that a later
// stop would cancel.
void JointItem::EndAction() {
    SetActionDirection(0, targetValue);
    FinishItem(gameObject);
}

// The callback is stored first, since SetTargetValue may end the movement at once. The sub-steps
// start last, because SetTargetValue clears the finished list and would lose their reports.
void JointItem::BeginAction(float percent, const EndCallback& callBack) {
    endActionCallBack = callBack;
    SetCurrentValue(GetCurrentValue());
    SetTargetValue(GetValueFromPercent(percent), false);
    for (auto& step : subJointItem)
        step.BeginAction([this](engine::GameObject* item) { FinishItem(item); });
}

// Waits for the joint's own end plus one report per sub-step: with two sub-steps the third report
// calls back. The callback stays stored, so a later end can call it again.
void JointItem::FinishItem(engine::GameObject* item) {
    if (!endActionCallBack) return;
    subJointItemFinished.emplace_back(item);
    if (subJointItemFinished.size() >= subJointItem.size() + 1) {
        // A copy: the callback may start a new action that replaces it.
        EndCallback callBack = endActionCallBack;
        callBack(gameObject);
    }
}

// Picks the axis in the same order as GetCurrentValue, x before y and z when neither is set; the
// two must agree or a joint would read back another component.
float JointItem::StoreValue(float value) {
    value = std::max(value, actionLimit.x);
    value = std::min(value, actionLimit.y);
    if (xAxis) actionCurrentValue.x = value;
    else if (yAxis) actionCurrentValue.y = value;
    else actionCurrentValue.z = value;
    return value;
}

void JointItem::SetCurrentValue(float value) { StoreValue(value); }

}  // namespace JointItems
