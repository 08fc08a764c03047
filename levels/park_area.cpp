/*
 * Times how long a marker stays in the centre with no side touched, and sends one message when the
 * time is full. Update handles the delayed reset first, then stops if the bay has succeeded, and
 * otherwise advances or clears the timer. Success requests the reset itself, but it is carried out
 * only with `haveReset`.
 */
#include "levels/park_area.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"

ENGINE_REGISTER(ParkArea)
void ParkArea::Reflect(engine::TypeBuilder<ParkArea>& t) {
    t.Field("center", &ParkArea::center)
        .Field("sides", &ParkArea::sides)
        .Field("completeTime", &ParkArea::completeTime)
        .Field("SendMessageUpwards", &ParkArea::SendMessageUpwards)
        .Field("useSendMessageUpwards", &ParkArea::useSendMessageUpwards)
        .Field("haveReset", &ParkArea::haveReset)
        .Field("doReset", &ParkArea::doReset)
        .Field("waitTime", &ParkArea::waitTime)
        .Method("ResetArea", &ParkArea::ResetArea);
}

void ParkArea::ResetArea() {
    isSuccess = false;
    progress = 0;
    time = 0;
    if (center) {
        center->target = nullptr;
        center->hitCount = 0;
    }
}

void ParkArea::Update() {
    if (!center) return;
    float dt = engine::Time::deltaTime;
    if (doReset && haveReset) {
        // The empty time must be unbroken: with `waitTime` 1, a visit after 0.6 s means waiting a
        // full second again.
        idleSeconds_ = center->hitCount > 0 ? 0 : idleSeconds_ + dt;
        if (idleSeconds_ >= waitTime) {
            doReset = false;
            idleSeconds_ = 0;
            ResetArea();
        }
    }
    if (isSuccess) return;
    bool touchingSide = std::any_of(sides.begin(), sides.end(), [](const engine::Ref<ParkTriger>& s) { return s && s->hitCount > 0; });
    // Any interruption restarts the timer from zero. The target is checked too, as a marker
    // destroyed inside can leave the count positive.
    if (center->hitCount <= 0 || touchingSide || !center->target) {
        time = 0;
        progress = 0;
        return;
    }
    time += dt;
    progress = completeTime > 0 ? std::min(1.0f, time / completeTime) : 1.0f;
    if (time < completeTime) return;
    // Set before the message goes out, so a receiver that calls ResetArea is not overruled
    // afterwards.
    isSuccess = true;
    doReset = true;
    engine::Variant parked(center->target.Get());
    if (useSendMessageUpwards)
        gameObject->SendMessageUpwards(SendMessageUpwards, parked, engine::SendMessageOptions::DontRequireReceiver);
    else
        gameObject->SendMessage(SendMessageUpwards, parked, engine::SendMessageOptions::DontRequireReceiver);
}
