#pragma once
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

// A machine joint: one value on one axis of `actionCurrentValue`, clamped to `actionLimit` and read
// as a percent 0..100 in steps of 0.01. It moves toward `targetValue` at `actionSpeed` on its
// clock, or by direction until a limit; reports the end of a movement (and of the sub-steps it
// started) through `endActionCallBack`; and refreshes `connectedItems` after it changes. Kinds
// apply the value to their part (joint_item_kinds.h).
namespace JointItems {

// The joint's clock.
enum class UpdateType : int { Normal = 0, IgnoreTimeScale = 1, Fixed = 2 };

class JointItem;

// One step: move `item` to `targetPercent` over `targetTime` seconds for the whole range.
struct JointItemConfigure {
    engine::Ref<JointItem> item;
    float targetPercent = 1;
    float targetTime = 1;

    void Init() const;
    void BeginAction(const std::function<void(engine::GameObject*)>& callBack) const;

    static void Reflect(engine::RecordBuilder<JointItemConfigure>& r);
};

class JointItem : public engine::Behaviour {
    ENGINE_COMPONENT(JointItem, engine::Behaviour)
public:
    using EndCallback = std::function<void(engine::GameObject*)>;
    // Drivers that hold a control pass direction times this, so only the limits stop the joint.
    static constexpr float kDirectionTarget = 3.4028235e38f;

    engine::Ref<engine::Transform> itemRoot;
    int actionDirection = 0;
    engine::Vector3 actionCurrentValue;
    engine::Vector2 actionLimit{0, 1};
    float actionSpeed = 1;
    float targetValue = 0;
    bool xAxis = false;
    bool yAxis = false;
    bool zAxis = false;
    UpdateType updateType = UpdateType::Normal;
    EndCallback endActionCallBack;
    bool autoFreshItem = false;
    std::vector<engine::Ref<JointItem>> connectedItems;
    std::vector<JointItemConfigure> subJointItem;
    std::vector<engine::Ref<engine::GameObject>> subJointItemFinished;
    std::vector<engine::Ref<JointItem>> checkFreshRelativeList;
    std::vector<float> checkFreshRelativeValueList;

    float Length() const;

    float GetCurrentValue() const;
    float GetPercentFromValue(float value) const;
    float GetValueFromPercent(float percent) const;
    float GetPercentValue() const { return GetPercentFromValue(GetCurrentValue()); }
    void SetTargetValue(float value) { SetTargetValue(value, true); }
    void SetPercentValue(float percent) { SetTargetValue(GetValueFromPercent(percent), true); }
    void SetPercentValue(float percent, bool immediatelyFlag) { SetTargetValue(GetValueFromPercent(percent), immediatelyFlag); }
    void SetActionDirection(int direction) { SetActionDirection(direction, targetValue); }
    void RecaculateActionSpeed(float duration);
    int CompareWithCurrentValue(float value) const;
    bool InActionState() const;
    float StepDelta() const;
    void LocalScalePositionToNormalScale(engine::Vector3& localPosition) const;

    // Editor reset: the part is the joint's own object.
    virtual void ResetItem();
    virtual void Init() {}
    virtual void FreshItem();
    void FreshItem(bool ignorePreState);
    virtual bool CheckNeedFreshItem();
    virtual void FreshConnectedItem();
    // One range end check: snaps `value` onto the nearer end it reached or passed in the
    // direction of travel, and reports that.
    virtual bool CheckEndActionFlag(float& value, float lowLimit, float highLimit);
    virtual void StepAction(float action);
    virtual void BeginAction(float percent, const EndCallback& callBack);
    virtual void EndAction();
    virtual void SetActionDirection(int targetDirection, float newTargetValue);
    virtual void FinishItem(engine::GameObject* item);
    virtual void SetTargetValue(float value, bool immediatelyFlag);
    virtual void SetCurrentValue(float value);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

protected:
    // Stores the value on the chosen axis, clamped; what every kind's SetCurrentValue starts with.
    float StoreValue(float value);
    // The world point `target` in the part's frame, scaled by the part's local scale.
    engine::Vector3 MeasureLocalPoint(const engine::Transform& target) const;
    // Logs once per joint for a content error that makes it skip its work.
    void ReportContentError(const std::string& what);
    // Hands `push` each connected joint. Linkages are trees; a loop in content would recurse
    // without end, so a push that comes back to this joint is cut here, with a log line.
    template <typename Push>
    void PushToConnectedItems(Push&& push) {
        if (refreshing_) {
            ReportContentError("its linkage leads back to itself; the loop is not refreshed.");
            return;
        }
        refreshing_ = true;
        for (auto& item : connectedItems)
            if (item) push(*item.Get());
        refreshing_ = false;
    }

private:
    bool CheckEndOfRanges(float& value);
    bool refreshing_ = false;
    bool reportedError_ = false;
};

}  // namespace JointItems
