/*
 * Places the guide arrow on its anchor each frame, turns it towards the target and shows or hides
 * it by scale. The tilt worked out at the end of LateUpdate is kept in angleOffset and applied on
 * the next run.
 */
#include "levels/rule/mission_arrow.h"

#include <cmath>

#include "engine/core/reflection.h"

ENGINE_REGISTER(MissionArrow)
void MissionArrow::Reflect(engine::TypeBuilder<MissionArrow>& t) {
    t.Field("target", &MissionArrow::target)
        .Field("lookTarget", &MissionArrow::lookTarget)
        .Field("angleOffset", &MissionArrow::angleOffset)
        .Field("value1", &MissionArrow::value1)
        .Field("value2", &MissionArrow::value2)
        .Field("show", &MissionArrow::show)
        .Field("arrowMat", &MissionArrow::arrowMat);
}

ENGINE_REGISTER(MissionArrowTrigger)
void MissionArrowTrigger::Reflect(engine::TypeBuilder<MissionArrowTrigger>& t) {
    t.Field("show", &MissionArrowTrigger::show);
}

namespace {

constexpr float kNearestShown = 20;
constexpr float kFarthestShown = 5000;

// Dropping the height keeps the arrow's own tilt out of the heading comparison.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v.Normalized();
}

}  // namespace

void MissionArrow::ChangeColor(engine::Color color) {
    if (arrowMat) arrowMat->SetColor("_Color", color);
}

void MissionArrow::LateUpdate() {
    engine::Transform* self = transform;
    engine::Transform* look = lookTarget.Get();
    // Without a live target (or an anchor to sit on) there is nothing to point at.
    if (!look || !target) {
        self->SetLocalScale(engine::Vector3::Zero());
        return;
    }
    self->SetPosition(target->Position());
    self->LookAt(look->Position());
    // Only the heading of LookAt is kept, so a higher or lower target does not pitch the arrow;
    // the tilt is added afterwards.
    self->SetEulerAngles({0, self->EulerAngles().y, 0});
    self->Rotate(angleOffset);

    point = self->Position();
    point2 = look->Position();
    point2.y = point.y;
    float distance = engine::Vector3::Distance(point, point2);
    bool inRange = distance >= kNearestShown && distance <= kFarthestShown;
    self->SetLocalScale(inRange && show ? engine::Vector3::One() : engine::Vector3::Zero());

    // Along the anchor's heading the arrow tilts forward, across it sideways.
    float angle = engine::Vector3::Angle(Flat(target->Forward()), Flat(self->Forward()));
    // k is 1 along or against the anchor's heading and 0 at right angles. With value1 15 and
    // value2 20, 0 degrees gives x 15 and z 0, 45 gives 7.5 and 10, and 90 gives 0 and 20.
    float k = std::fabs(angle - 90) / 90;
    angleOffset.x = k * value1;
    angleOffset.z = (1 - k) * value2;
}
