/*
 * Eases a local yaw toward the horizontal input axis, frame by frame.
 */
#include "vehicles/tlj_hear.h"

#include "catalogue/sr_input.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "vehicles/platform_input.h"

ENGINE_REGISTER(TLJHear)
void TLJHear::Reflect(engine::TypeBuilder<TLJHear>& t) { t.Field("nowangel", &TLJHear::nowangel); }

void TLJHear::Update() {
    float target = PlatformInput::GetAxis(SRInput::Horizontal) * 10;
    // At 0.02 s a frame the step is at most 1 degree, so 0 to 10 takes 0.2 s.
    nowangel = engine::Mathf::MoveTowards(nowangel, target, 50 * engine::Time::deltaTime);
    transform->SetLocalEulerAngles({-90, nowangel, 0});
}
