#pragma once
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "vehicles/machines/crane_limit_trigger.h"

// A six-sided limit box around the spreader or a cargo box: every frame the crane hands it its
// stick values, and it zeroes each component that would push the guarded box further into a side
// that touches something. A cargo box does not turn with the crane, so its sides are first
// re-labelled by the yaw between the crane body and the box.
class CraneLimitTriggerCombos : public engine::Behaviour {
    ENGINE_COMPONENT(CraneLimitTriggerCombos, engine::Behaviour)
public:
    using ClampInputMethod = std::function<bool(engine::Vector2&, CraneLimitTrigger*, CraneLimitTrigger*, CraneLimitTrigger*,
                                                CraneLimitTrigger*, CraneLimitTrigger*, CraneLimitTrigger*)>;

    float forwardAngle = 0;
    engine::Ref<CraneLimitTrigger> forward;
    engine::Ref<CraneLimitTrigger> backward;
    engine::Ref<CraneLimitTrigger> left;
    engine::Ref<CraneLimitTrigger> right;
    engine::Ref<CraneLimitTrigger> up;
    engine::Ref<CraneLimitTrigger> down;
    engine::Vector3 limitSize;
    engine::Vector2 limitInterval{0.1f, 0.1f};
    bool inReverse = false;

    int hitCount() const;

    // x slewing, y boom.
    bool ClampBodyRotationInput(engine::Vector2& bodyRotationInput, engine::Transform* craneBaseForward);
    // x telescope, y cord.
    bool ClampStretchInput(engine::Vector2& stretchInput, engine::Transform* craneBaseForward);

    static bool CheckLimit(CraneLimitTrigger* trigger);
    bool LimitFlag() const;
    static int CaculateHitCount(const std::vector<CraneLimitTrigger*>& triggers);
    static int CaculateHitCount(const std::vector<engine::Ref<CraneLimitTriggerCombos>>& combos);
    void ClearTriggerColliderList();
    static void ClearLimitTrigger(CraneLimitTrigger* trigger);
    void SearchChildLimitTrigger();
    void GetTriggerCombosSize();
    void SetTriggerCombosSize();
    void SetInverDiretion(bool flag);

    static bool ClampBodyRotationRule(engine::Vector2& input, CraneLimitTrigger* forward, CraneLimitTrigger* backward,
                                      CraneLimitTrigger* left, CraneLimitTrigger* right, CraneLimitTrigger* up,
                                      CraneLimitTrigger* down);
    static bool ClampStretchRule(engine::Vector2& input, CraneLimitTrigger* forward, CraneLimitTrigger* backward,
                                 CraneLimitTrigger* left, CraneLimitTrigger* right, CraneLimitTrigger* up,
                                 CraneLimitTrigger* down);

private:
    bool ClampInputWithCheckRotaion(engine::Vector2& input, engine::Transform* craneBaseForward,
                                    const ClampInputMethod& method);
};
