#pragma once
#include "vehicles/machines/joint_item.h"

// The joint kinds: how each applies its value to its part or derives it from other parts.

// Moves its part: the value vector is the part's local position.
class MoveLocalItem : public JointItems::JointItem {
    ENGINE_COMPONENT(MoveLocalItem, JointItems::JointItem)
public:
    void Init() override;
    void SetCurrentValue(float value) override;
};

// Scales its part: the value vector is the part's local scale; a refresh stretches the part so it
// reaches `targetConnect` (a hydraulic cylinder), `unitLength` being the length at scale 1.
class ScaleLocalItem : public JointItems::JointItem {
    ENGINE_COMPONENT(ScaleLocalItem, JointItems::JointItem)
public:
    engine::Ref<engine::Transform> targetConnect;
    engine::Vector3 targetPointLocalPosition;
    float unitLength = 1;

    void Init() override;
    void FreshItem() override;
    void SetCurrentValue(float value) override;
};

namespace JointItems {

// Turns its part: the value vector is the part's local Euler angles. With a 360-degree range and
// `unlimit`, it turns endlessly while driven by direction.
class RotateLocalItem : public JointItem {
    ENGINE_COMPONENT(RotateLocalItem, JointItem)
public:
    bool unlimit = false;

    void ToggleUnlimit(bool flag) { unlimit = flag; }
    bool CheckRotationLoop() const { return unlimit && Length() == 360; }

    bool CheckEndActionFlag(float& value, float lowLimit, float highLimit) override;
    void SetActionDirection(int targetDirection, float newTargetValue) override;
    void SetTargetValue(float value, bool immediatelyFlag) override;
    void SetCurrentValue(float value) override;
    using JointItem::SetActionDirection;
    using JointItem::SetTargetValue;

private:
    float Wrap(float value) const;
};

// A telescope: its value is the total length from `initLength` up to the sum of its sections
// (`connectedItems`), each of which moves to the same percent of its own range. A refresh measures
// the length to `targetConnect`.
class LineItem : public JointItem {
    ENGINE_COMPONENT(LineItem, JointItem)
public:
    engine::Ref<engine::Transform> targetConnect;
    engine::Vector3 targetPointLocalPosition;
    float initLength = 0;

    void CaculateLineItemLimit();

    void Init() override;
    void FreshItem() override;
    void SetCurrentValue(float value) override;
};

// A support aimed at its counterpart (a cylinder's barrel at its rod): it looks at
// `targetConnect` and gives it the same world rotation.
class TowardSupportItem : public JointItem {
    ENGINE_COMPONENT(TowardSupportItem, JointItem)
public:
    engine::Ref<engine::Transform> targetConnect;
    bool rotationAdjust = false;
    engine::Vector3 rotationAdjustValue;

    void TowardLookAtForward();

    void ResetItem() override;
    void Init() override;
    void FreshItem() override;
};

}  // namespace JointItems
