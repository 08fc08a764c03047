/*
 * Turns the hit counts of a centre trigger and up to four side triggers into a timed parking
 * check. The triggers write `hitCount` and `target` from physics callbacks, and Update reads them
 * every frame. It first handles the optional reset, then leaves if the bay has already succeeded
 * or the centre is empty, and otherwise checks sides, heading and speed to move `time` towards
 * `completeTime`. Once `succeed` is set, nothing more is measured until it is cleared, as
 * ResetState does.
 */
#include "levels/park/park_area.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody.h"

ENGINE_REGISTER(ParkArea)
void ParkArea::Reflect(engine::TypeBuilder<ParkArea>& t) {
    t.Field("Sides", &ParkArea::Sides)
        .Field("center", &ParkArea::center)
        .Field("angle", &ParkArea::angle)
        .Field("time", &ParkArea::time)
        .Field("completeTime", &ParkArea::completeTime)
        .Field("progress", &ParkArea::progress)
        .Field("succeed", &ParkArea::succeed)
        .Field("parkinfo", &ParkArea::parkinfo)
        .Field("needDir", &ParkArea::needDir)
        .Field("needSpeedZero", &ParkArea::needSpeedZero)
        .Field("haveReset", &ParkArea::haveReset)
        .Field("targetSpeed", &ParkArea::targetSpeed)
        .Field("bar", &ParkArea::bar)
        .Field("messageName", &ParkArea::messageName)
        .Field("useMessageUpwards", &ParkArea::useMessageUpwards)
        .Field("forceParkOK", &ParkArea::forceParkOK)
        .Field("waitTime", &ParkArea::waitTime)
        .Field("times", &ParkArea::times)
        .Field("doReset", &ParkArea::doReset)
        .Method("ResetState", &ParkArea::ResetState)
        .Method("SendParkOK", &ParkArea::SendParkOK)
        .Method("EnableTrigger", &ParkArea::EnableTrigger);
}

// Also empties the centre trigger, so a marker still standing inside is not counted until it
// enters again. The side triggers keep their counts.
void ParkArea::ResetState() {
    succeed = false;
    progress = 0;
    time = 0;
    if (center) {
        center->target = nullptr;
        center->hitCount = 0;
    }
}

// The argument holds a null object when the marker is gone, so receivers must check it, as
// ParkOKEvent::ParkOK does.
void ParkArea::SendParkOK() {
    engine::GameObject* marker = center && center->target ? center->target->gameObject : nullptr;
    engine::Variant argument(static_cast<engine::Object*>(marker));
    if (useMessageUpwards)
        gameObject->SendMessageUpwards(messageName, argument, engine::SendMessageOptions::DontRequireReceiver);
    else
        gameObject->SendMessage(messageName, argument, engine::SendMessageOptions::DontRequireReceiver);
}

void ParkArea::EnableTrigger() {
    if (center) center->gameObject->SetActive(true);
}

void ParkArea::OnDisable() { DestroyBar(); }
void ParkArea::OnDestroy() { DestroyBar(); }

// Looks at the first four entries only. The loop does not stop at the first touch because it must
// also count the sides that are set, for the warning below.
bool ParkArea::AnySideTouched() {
    size_t present = 0;
    bool touched = false;
    for (size_t i = 0; i < Sides.size() && i < 4; ++i) {
        if (!Sides[i]) continue;
        ++present;
        if (Sides[i]->hitCount != 0) touched = true;
    }
    if (present < 4 && !warnedSides_) {
        warnedSides_ = true;
        engine::Log::Warning("ParkArea " + gameObject->Name() + ": " + std::to_string(present) +
                                 " of its 4 side triggers are set; the missing sides never count as touched.",
                             gameObject);
    }
    return touched;
}

// Reads the body on the marker's root object and drops the vertical part, so bouncing on the
// suspension does not count as moving. A velocity of (0.6, 3, 0.8) gives a speed of about 1.
float ParkArea::MeasureSpeed(engine::Transform* marker) {
    auto* body = marker->Root()->gameObject->GetComponent<engine::Rigidbody>();
    if (!body) {
        if (!warnedBody_) {
            warnedBody_ = true;
            engine::Log::Warning("ParkArea " + gameObject->Name() + ": the vehicle of " + marker->gameObject->Name() +
                                     " has no Rigidbody on its root; its speed reads 0.",
                                 gameObject);
        }
        return 0;
    }
    engine::Vector3 velocity = body->Velocity();
    velocity.y = 0;
    return velocity.Magnitude();
}

void ParkArea::ShowBar() {
    // Update calls this on every frame of parking, so an existing bar is kept.
    if (bar) return;
    if (!parkinfo) {
        if (!warnedBar_) {
            warnedBar_ = true;
            engine::Log::Warning("ParkArea " + gameObject->Name() + ": no progress-bar template (parkinfo); parking shows no bar.",
                                 gameObject);
        }
        return;
    }
    engine::GameObject* copy = engine::Instantiate(parkinfo.Get());
    bar = copy ? copy->GetComponent<ParkInfo>() : nullptr;
    if (copy && !bar) {
        engine::Log::Warning("ParkArea " + gameObject->Name() + ": the progress-bar template " + parkinfo->Name() +
                                 " has no ParkInfo.",
                             gameObject);
        // Without a ParkInfo the copy cannot be driven, and it would otherwise stay in the scene
        // with nothing holding it.
        engine::Destroy(copy);
    }
}

void ParkArea::DestroyBar() {
    if (bar) engine::Destroy(bar->gameObject);
    bar = nullptr;
}

void ParkArea::Update() {
    float dt = engine::Time::deltaTime;
    if (!center) {
        if (!warnedCenter_) {
            warnedCenter_ = true;
            engine::Log::Warning("ParkArea " + gameObject->Name() + ": no centre trigger is set; the bay never counts.", gameObject);
        }
        return;
    }

    // The countdown runs only while the centre is empty, and a visit pauses it without starting it
    // over. With `times` at 1, 0.6 s empty, a visit and another 0.4 s empty bring the reset.
    // `waitTime` is loaded only afterwards, so the first countdown uses the initial value of
    // `times`.
    if (haveReset && doReset && center->hitCount <= 0) {
        times -= dt;
        if (times <= 0) {
            doReset = false;
            ResetState();
            times = waitTime;
        }
    }
    if (succeed) return;

    // A marker destroyed without leaving (its vehicle removed by a tool) is an empty centre.
    if (center->hitCount > 0 && !center->target) center->hitCount = 0;
    // `time` is not cleared here: a marker that comes back goes on from the earlier count, unless
    // a side was touched or the bay was reset in between.
    if (center->hitCount <= 0) {
        DestroyBar();
        return;
    }
    engine::Transform* marker = center->target.Get();
    targetSpeed = needSpeedZero ? MeasureSpeed(marker) : 0;

    if (AnySideTouched()) {
        time = 0;
        ShowBar();
        if (bar) bar->SetBar(0);
    } else {
        if (needDir) {
            angle = engine::Vector3::Angle(transform->Forward(), marker->Forward());
            // A wrong heading pauses the count, leaving `time` and `progress` as they are. Exactly
            // 45 degrees still passes.
            if (angle > kMaxHeadingDegrees) return;
        }
        // Skips the timer and the speed limit, but the side and heading checks above still apply.
        if (forceParkOK) {
            succeed = true;
            SendParkOK();
        } else {
            ShowBar();
            time += dt;
            // Must come before the completion test, so that a moving marker cannot finish. With
            // `completeTime` 2 and a speed of 1.5, `time` is held at 1, and a count that had
            // reached 1.8 falls back to 1.
            if (targetSpeed > kMaxParkSpeed && time > completeTime * 0.5f) time = completeTime * 0.5f;
            if (time >= completeTime) {
                succeed = true;
                time = completeTime;
                DestroyBar();
                SendParkOK();
            }
            if (bar) bar->SetBar(progress);
        }
    }
    // A `completeTime` of zero or less reads as full, which avoids dividing by zero.
    progress = completeTime > 0 ? time / completeTime : 1.0f;
}
