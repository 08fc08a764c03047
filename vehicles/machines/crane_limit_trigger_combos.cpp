/*
 * Decides which stick components a limit box has to stop. Both clamp methods go through
 * ClampInputWithCheckRotaion, which orders the sides as seen from the crane and passes them to a
 * static rule; the rule asks each side for its hit count and returns true if it zeroed something.
 * The remaining methods find the six sides and convert between their placement and limitSize.
 */
#include "vehicles/machines/crane_limit_trigger_combos.h"

#include "engine/core/reflection.h"
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"

ENGINE_REGISTER(CraneLimitTriggerCombos)
void CraneLimitTriggerCombos::Reflect(engine::TypeBuilder<CraneLimitTriggerCombos>& t) {
    t.Field("forwardAngle", &CraneLimitTriggerCombos::forwardAngle, engine::ReadOnlyAttribute{})
        .Field("forward", &CraneLimitTriggerCombos::forward)
        .Field("backward", &CraneLimitTriggerCombos::backward)
        .Field("left", &CraneLimitTriggerCombos::left)
        .Field("right", &CraneLimitTriggerCombos::right)
        .Field("up", &CraneLimitTriggerCombos::up)
        .Field("down", &CraneLimitTriggerCombos::down)
        .Field("limitSize", &CraneLimitTriggerCombos::limitSize)
        .Field("limitInterval", &CraneLimitTriggerCombos::limitInterval)
        .Field("inReverse", &CraneLimitTriggerCombos::inReverse)
        .Method("SearchChildLimitTrigger", &CraneLimitTriggerCombos::SearchChildLimitTrigger)
        .Method("SetTriggerCombosSize", &CraneLimitTriggerCombos::SetTriggerCombosSize)
        .Method("ClearTriggerColliderList", &CraneLimitTriggerCombos::ClearTriggerColliderList);
}

// A side that is not set counts as free.
bool CraneLimitTriggerCombos::CheckLimit(CraneLimitTrigger* trigger) { return trigger && trigger->hitCount() > 0; }

// The sum is over sides, so a collider touching two of them counts twice.
int CraneLimitTriggerCombos::hitCount() const {
    return CaculateHitCount({forward.Get(), backward.Get(), left.Get(), right.Get(), up.Get(), down.Get()});
}

bool CraneLimitTriggerCombos::LimitFlag() const {
    for (CraneLimitTrigger* side : {forward.Get(), backward.Get(), left.Get(), right.Get(), up.Get(), down.Get()})
        if (CheckLimit(side)) return true;
    return false;
}

int CraneLimitTriggerCombos::CaculateHitCount(const std::vector<CraneLimitTrigger*>& triggers) {
    int sum = 0;
    for (CraneLimitTrigger* trigger : triggers)
        if (trigger) sum += trigger->hitCount();
    return sum;
}

int CraneLimitTriggerCombos::CaculateHitCount(const std::vector<engine::Ref<CraneLimitTriggerCombos>>& combos) {
    int sum = 0;
    for (auto& box : combos)
        if (box) sum += box->hitCount();
    return sum;
}

void CraneLimitTriggerCombos::ClearLimitTrigger(CraneLimitTrigger* trigger) {
    if (trigger) trigger->colliderList.clear();
}

// The lists fill again from enter events, so something still touching a side is not counted until
// it enters anew.
void CraneLimitTriggerCombos::ClearTriggerColliderList() {
    for (CraneLimitTrigger* side : {forward.Get(), backward.Get(), left.Get(), right.Get(), up.Get(), down.Get()})
        ClearLimitTrigger(side);
}

bool CraneLimitTriggerCombos::ClampBodyRotationInput(engine::Vector2& bodyRotationInput, engine::Transform* craneBaseForward) {
    return ClampInputWithCheckRotaion(bodyRotationInput, craneBaseForward, &ClampBodyRotationRule);
}

bool CraneLimitTriggerCombos::ClampStretchInput(engine::Vector2& stretchInput, engine::Transform* craneBaseForward) {
    return ClampInputWithCheckRotaion(stretchInput, craneBaseForward, &ClampStretchRule);
}

// Example: a box yawed 90 degrees clockwise from the crane has its left side facing the crane's
// forward, so the rule receives left, right, backward, forward in place of forward, backward,
// left, right. Without a base the angle is 0 and the labels stay as they are.
bool CraneLimitTriggerCombos::ClampInputWithCheckRotaion(engine::Vector2& input, engine::Transform* craneBaseForward,
                                                         const ClampInputMethod& method) {
    forwardAngle = 0;
    if (craneBaseForward) {
        engine::Vector3 from = craneBaseForward->Forward();
        engine::Vector3 to = transform->Forward();
        // Dropping the height leaves pure yaw, so a tilt of either transform does not affect the
        // choice of side.
        from.y = 0;
        to.y = 0;
        // Clockwise seen from above is positive about the world vertical.
        forwardAngle = engine::Vector3::SignedAngle(from, to, engine::Vector3::Up());
        // A box set at exactly 45 degrees reads back a hair off it: compare to a thousandth.
        forwardAngle = std::round(forwardAngle * 1000) / 1000;
    }
    float a = forwardAngle;
    CraneLimitTrigger* f = forward.Get();
    CraneLimitTrigger* b = backward.Get();
    CraneLimitTrigger* l = left.Get();
    CraneLimitTrigger* r = right.Get();
    // Exactly 45 degrees still counts as facing forward and exactly 135 as facing backward; the
    // two lines after these handle what lies between, by sign.
    if (std::fabs(a) <= 45) return method(input, f, b, l, r, up.Get(), down.Get());
    if (std::fabs(a) >= 135) return method(input, b, f, r, l, up.Get(), down.Get());
    if (a > 45) return method(input, l, r, b, f, up.Get(), down.Get());
    return method(input, r, l, f, b, up.Get(), down.Get());
}

// Lowering the boom (y < 0) carries the load outward and down, so forward and down stop it;
// raising it brings the load inward and up, so backward and up stop it. With only forward touched,
// (0.4, -0.8) becomes (0.4, 0) and slewing goes on.
bool CraneLimitTriggerCombos::ClampBodyRotationRule(engine::Vector2& input, CraneLimitTrigger* forward,
                                                    CraneLimitTrigger* backward, CraneLimitTrigger* left,
                                                    CraneLimitTrigger* right, CraneLimitTrigger* up, CraneLimitTrigger* down) {
    bool clamped = false;
    auto zero = [&clamped](float& v) {
        v = 0;
        clamped = true;
    };
    // Something touching two opposite sides at once (the ground or a roof under the box, which
    // reaches the foot of every side) is not in the way of either: blocking both would leave a
    // hooked container unable to move at all.
    bool forwardHit = CheckLimit(forward), backwardHit = CheckLimit(backward);
    bool leftHit = CheckLimit(left), rightHit = CheckLimit(right);
    if (forwardHit && !backwardHit && input.y < 0) zero(input.y);
    if (backwardHit && !forwardHit && input.y > 0) zero(input.y);
    // Up and down do not cancel each other here: with both touched, the boom is held in both
    // directions.
    if (CheckLimit(up) && input.y > 0) zero(input.y);
    if (CheckLimit(down) && input.y < 0) zero(input.y);
    if (leftHit && !rightHit && input.x < 0) zero(input.x);
    if (rightHit && !leftHit && input.x > 0) zero(input.x);
    return clamped;
}

// The left and right sides are unnamed because neither telescope nor cord moves the load sideways.
// A positive y pays cord out and lowers the load, so the sign is opposite to the boom's in the
// body rule.
bool CraneLimitTriggerCombos::ClampStretchRule(engine::Vector2& input, CraneLimitTrigger* forward,
                                               CraneLimitTrigger* backward, CraneLimitTrigger*, CraneLimitTrigger*,
                                               CraneLimitTrigger* up, CraneLimitTrigger* down) {
    bool clamped = false;
    auto zero = [&clamped](float& v) {
        v = 0;
        clamped = true;
    };
    bool upHit = CheckLimit(up);
    bool downHit = CheckLimit(down);
    // As in the body rule, a pair of opposite sides both touched holds neither way.
    bool forwardHit = CheckLimit(forward), backwardHit = CheckLimit(backward);
    if (forwardHit && !backwardHit && input.x > 0) zero(input.x);
    if (backwardHit && !forwardHit && input.x < 0) zero(input.x);
    // On a raised boom, extending also lifts the load and retracting also lowers it, so up and
    // down act on the telescope too. With both touched they leave the telescope free, but the cord
    // is held both ways.
    if (upHit) {
        if (input.x > 0 && !downHit) zero(input.x);
        if (input.y < 0) zero(input.y);
    }
    if (downHit) {
        if (input.x < 0 && !upHit) zero(input.x);
        if (input.y > 0) zero(input.y);
    }
    return clamped;
}

// Searches direct children only and takes the first with a matching name. A side without such a
// child, or whose child lacks the component, becomes null, replacing an earlier reference.
void CraneLimitTriggerCombos::SearchChildLimitTrigger() {
    auto find = [this](const char* name) -> CraneLimitTrigger* {
        for (int i = 0; i < transform->ChildCount(); ++i) {
            engine::Transform* child = transform->GetChild(i);
            if (child->gameObject->Name() == name) return child->gameObject->GetComponent<CraneLimitTrigger>();
        }
        return nullptr;
    };
    forward = find("Forward");
    backward = find("Backward");
    left = find("Left");
    right = find("Right");
    up = find("Up");
    down = find("Down");
    GetTriggerCombosSize();
}

// The reverse of SetTriggerCombosSize, assuming opposite sides lie symmetrically: right at x =
// 1.35 with a gap of 0.1 gives a width of (1.35 - 0.1) * 2 = 2.5. The absolute value makes it work
// with swapped sides as well. A missing side leaves its size component unchanged.
void CraneLimitTriggerCombos::GetTriggerCombosSize() {
    float gap = limitInterval.x;
    if (right) limitSize.x = (std::fabs(right->transform->LocalPosition().x) - gap) * 2;
    if (up) limitSize.y = (std::fabs(up->transform->LocalPosition().y) - gap) * 2;
    if (forward) limitSize.z = (std::fabs(forward->transform->LocalPosition().z) - gap) * 2;
}

void CraneLimitTriggerCombos::SetTriggerCombosSize() {
    bool wasReversed = inReverse;
    // Positions are assigned by label, so a reversed box is put back to its normal labels first
    // and reversed again at the end; otherwise the slabs themselves would change places.
    if (wasReversed) SetInverDiretion(false);
    // limitInterval.x is the gap between the guarded box and a slab's centre, limitInterval.y the
    // slab's thickness. A width of 2.5 and a gap of 0.1 put left and right at x = -1.35 and 1.35.
    float w = limitSize.x, h = limitSize.y, l = limitSize.z, g = limitInterval.x, t = limitInterval.y;
    auto place = [](const engine::Ref<CraneLimitTrigger>& side, engine::Vector3 position, engine::Vector3 scale) {
        if (!side) return;
        side->transform->SetLocalPosition(position);
        side->transform->SetLocalScale(scale);
    };
    place(forward, {0, 0, l / 2 + g}, {w, h, t});
    place(backward, {0, 0, -(l / 2 + g)}, {w, h, t});
    place(left, {-(w / 2 + g), 0, 0}, {t, h, l});
    place(right, {w / 2 + g, 0, 0}, {t, h, l});
    place(up, {0, h / 2 + g, 0}, {w, t, l});
    place(down, {0, -(h / 2 + g), 0}, {w, t, l});
    if (wasReversed) SetInverDiretion(true);
}

// Swaps the references and leaves the slabs where they are, which matches turning the box by 180
// degrees about its vertical; up and down are unaffected. The early return keeps a repeated call
// from undoing the swap.
void CraneLimitTriggerCombos::SetInverDiretion(bool flag) {
    if (flag == inReverse) return;
    std::swap(forward, backward);
    std::swap(left, right);
    inReverse = flag;
}
