/*
 * Turns the settings in ActorData into light tweens on the actor's own object. PerformActing and
 * PerformReverseActing choose by Type among four forward and four reverse methods, which build the
 * tween, pass it through Configure and decide how it ends: once, back and forth, or starting over.
 * Forward methods fire OnStart straight away, ahead of any delay; OnStop comes from the completion
 * callbacks. Those callbacks hold an engine::Ref and test it, because the actor may be gone when
 * the tween calls back. Disabling cancels the tweens, and enabling an auto-play actor plays it
 * again.
 */
#include "framework/ui/actor.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/light_tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"

namespace Orbix::Actor {

namespace {

engine::Vector3 Xyz(engine::Vector4 v) {
    return {v.x, v.y, v.z};
}
engine::Color Rgba(engine::Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}
// Compares exactly and leaves w out: opacity is animated apart from the colour, on the canvas
// group.
bool RgbDiffers(engine::Vector4 a, engine::Vector4 b) {
    return a.x != b.x || a.y != b.y || a.z != b.z;
}

// Fractions of the screen to pixels at this moment; z stays as it is.
engine::Vector3 OnScreen(engine::Vector4 v) {
    // On a 1080 by 1920 screen (0.5, 0.25, 3) becomes (540, 480, 3). The result is not updated if
    // the screen size changes later.
    return {v.x * static_cast<float>(engine::Screen::width), v.y * static_cast<float>(engine::Screen::height),
            v.z};
}

}  // namespace

void ActorData::Reflect(engine::RecordBuilder<ActorData>& b) {
    b.Field("IsActive", &ActorData::IsActive)
        .Field("IsActing", &ActorData::IsActing)
        .Field("Time", &ActorData::Time)
        .Field("DelayTime", &ActorData::DelayTime)
        .Field("TweenCount", &ActorData::TweenCount)
        .Field("IsAutoPlay", &ActorData::IsAutoPlay)
        .Field("IsLoop", &ActorData::IsLoop)
        .Field("IsOnce", &ActorData::IsOnce)
        .Field("TweenType", &ActorData::TweenType)
        .Field("LoopType", &ActorData::LoopType)
        .Field("From", &ActorData::From)
        .Field("To", &ActorData::To);
}

}  // namespace Orbix::Actor

// Registered under the bare name "Actor", without the namespace.
ENGINE_REGISTER_AS(Orbix::Actor::Actor, "Actor")

namespace Orbix::Actor {

// _onFirstRun and _pos are left out because they are run-time state, not settings.
void Actor::Reflect(engine::TypeBuilder<Actor>& t) {
    t.Field("Type", &Actor::Type)
        .Field("ActorData", &Actor::ActorData)
        .Field("OnStart", &Actor::OnStart)
        .Field("OnStop", &Actor::OnStop)
        .Method("PerformActing", &Actor::PerformActing)
        .Method("PerformReverseActing", &Actor::PerformReverseActing);
}

void Actor::Start() {
    if (ActorData.IsAutoPlay) PerformActing();
}

void Actor::OnEnable() {
    // The first enabling is left to Start.
    if (ActorData.IsAutoPlay && !_onFirstRun) PerformActing();
}

void Actor::OnDisable() {
    // Cancels by object, since no acting keeps a handle to its tween. This is also what ends the
    // endless actings.
    engine::LightTween::Cancel(gameObject);
}

void Actor::PerformActing() {
    // An inactive actor neither moves nor fires events. Leaving here also keeps _onFirstRun set,
    // so OnEnable will not auto-play it until one PerformActing has got past this test.
    if (!ActorData.IsActive) return;
    switch (Type) {
        case ActingType::Scale:
            ScaleActing();
            break;
        case ActingType::Rotation:
            RotationActing();
            break;
        case ActingType::Position:
            PositionActing();
            break;
        case ActingType::Color:
            ColorActing();
            break;
    }
    // From now on OnEnable may replay the acting. Without the flag an auto-play actor would play
    // twice at first, once from OnEnable and once from Start.
    _onFirstRun = false;
}

// Reverse actings do not fire OnStart. OnStop follows just for a scale or rotation acting that
// runs once.
void Actor::PerformReverseActing() {
    if (!ActorData.IsActive) return;
    switch (Type) {
        case ActingType::Scale:
            ReverseScaleActing();
            break;
        case ActingType::Rotation:
            ReverseRotationActing();
            break;
        case ActingType::Position:
            ReversePositionActing();
            break;
        case ActingType::Color:
            ReverseColorActing();
            break;
    }
}

// Works from its arguments alone: IsActive is not tested, OnStart is not fired, and the positions
// are used as given, not as fractions of the screen. Type here is an easing number that hides the
// member of the same name.
void Actor::DoPositionTween(engine::Vector3 From, engine::Vector3 To, float Time, float Delay, int Type) {
    transform->SetPosition(From);
    engine::Ref<Actor> self(this);
    engine::LightTween::Move(gameObject, To, Time)
        .SetDelay(Delay)
        .SetEase(Type)
        .SetOnce()
        .SetOnComplete([self] {
            if (self) self->StopEvent();
        });
}

// The duration is not set here because each tween already gets it when it is created. The tween is
// returned so that callers can go on chaining.
engine::LightTween& Actor::Configure(engine::LightTween& tween) const {
    return tween.SetDelay(ActorData.DelayTime).SetEase(ActorData.TweenType);
}

void Actor::StopEvent() {
    OnStop.Invoke();
}

// Takes over both the start and the completion callback of the tween. With stopEvent false the
// acting is marked as over without firing OnStop, as the reverse actings need.
void Actor::TrackActing(engine::LightTween& tween, bool stopEvent) {
    engine::Ref<Actor> self(this);
    tween.SetOnStart([self] {
        if (self) self->ActorData.IsActing = true;
    });
    tween.SetOnComplete([self, stopEvent] {
        if (!self) return;
        if (stopEvent) self->StopEvent();
        // Tested a second time because a handler of OnStop may have destroyed the actor.
        if (self) self->ActorData.IsActing = false;
    });
}

// ---- Forward ----

void Actor::ScaleActing() {
    OnStart.Invoke();
    engine::LightTween tween = engine::LightTween::Scale(gameObject, Xyz(ActorData.To), ActorData.Time);
    Configure(tween).SetFrom(Xyz(ActorData.From));
    // IsLoop plays no part in scaling: without IsOnce the tween goes back and forth as TweenCount
    // says.
    if (ActorData.IsOnce) {
        engine::Ref<Actor> self(this);
        tween.SetOnce().SetOnComplete([self] {
            if (self) self->StopEvent();
        });
    } else {
        tween.SetPingPong(ActorData.TweenCount);
        TrackActing(tween, true);
    }
}

void Actor::RotationActing() {
    OnStart.Invoke();
    engine::Ref<Actor> self(this);
    // IsLoop is tested first, so it wins when IsOnce is set too. The loops repeat with -1, without
    // end, and so have no completion callback and no OnStop.
    if (ActorData.IsLoop) {
        engine::Vector3 from = Xyz(ActorData.From);
        // Runs when the tween starts, not now. `from` is copied, so a later change to
        // ActorData.From does not reach a spin already set up.
        auto atStart = [self, from] {
            if (!self) return;
            self->transform->SetEulerAngles(from);
            self->ActorData.IsActing = true;
        };
        // From.z has two uses in this branch: the starting angle in degrees and the number of
        // turns per round. With From.z = 2 the object starts at 2 degrees and turns by -720
        // degrees in each Time seconds.
        if (ActorData.LoopType == LoopType::StartOver) {
            // The start rotation is set before the spin takes its own start, so it turns from there.
            engine::LightTween tween = engine::LightTween::RotateAroundLocal(
                gameObject, {0, 0, 1}, -360.0f * ActorData.From.z, ActorData.Time);
            Configure(tween).SetRepeat(-1).SetOnStart(atStart);
        } else {
            engine::LightTween tween =
                engine::LightTween::Rotate(gameObject, Xyz(ActorData.To), ActorData.Time);
            Configure(tween).SetPingPong(-1).SetOnStart(atStart);
        }
        return;
    }
    if (ActorData.IsOnce) {
        engine::LightTween tween = engine::LightTween::Rotate(gameObject, Xyz(ActorData.To), ActorData.Time);
        Configure(tween).SetOnce().SetFrom(Xyz(ActorData.From)).SetOnComplete([self] {
            if (self) self->StopEvent();
        });
    }
}

void Actor::PositionActing() {
    OnStart.Invoke();
    engine::Vector3 start = OnScreen(ActorData.From);
    engine::Vector3 end = OnScreen(ActorData.To);
    // The jump to the start happens at once, so the object waits there during the delay.
    transform->SetPosition(start);
    // Kept for ReversePositionActing, which returns here when the acting runs once.
    _pos = start;
    engine::Ref<Actor> self(this);
    engine::LightTween tween = engine::LightTween::Move(gameObject, end, ActorData.Time);
    Configure(tween);
    // IsLoop is not read for positions: without IsOnce, LoopType alone chooses between going back
    // and forth and starting over.
    if (ActorData.IsOnce) {
        tween.SetOnce().SetOnComplete([self] {
            if (self) self->StopEvent();
        });
    } else if (ActorData.LoopType == LoopType::PingPong) {
        tween.SetPingPong(ActorData.TweenCount);
        TrackActing(tween, true);
    } else {
        // Starting over runs the whole acting again, start event and jump included, until the
        // actor is disabled.
        tween.SetOnce().SetOnComplete([self] {
            // Calls the method directly, so IsActive is not tested between rounds. Both ends are
            // worked out again, so a new screen size counts from the next round on.
            if (self) self->PositionActing();
        });
    }
}

void Actor::ColorActing() {
    OnStart.Invoke();
    // As with rotation, IsLoop wins over IsOnce.
    if (ActorData.IsLoop)
        ColorParts(ActorData.From, ActorData.To, true, true);
    else if (ActorData.IsOnce)
        ColorParts(ActorData.From, ActorData.To, false, true);
}

void Actor::ColorParts(engine::Vector4 from, engine::Vector4 to, bool endless, bool stopEvent) {
    engine::Ref<Actor> self(this);
    auto atEnd = [self, stopEvent] {
        if (!self) return;
        if (stopEvent) self->StopEvent();
        // The reference is tested again because OnStop may have destroyed the actor.
        if (self) self->ActorData.IsActing = false;
    };
    // A pure fade, such as (1, 1, 1, 0) to (1, 1, 1, 1), makes no image tween; the canvas group
    // below does all the work.
    if (GetComponent<engine::Image>() && RgbDiffers(from, to)) {
        engine::LightTween tween = engine::LightTween::ColorTo(gameObject, Rgba(to), ActorData.Time);
        Configure(tween).SetFrom(Rgba(from));
        if (endless)
            tween.SetPingPong(-1);
        else
            tween.SetOnce().SetOnComplete(atEnd);
    }
    // An actor without a canvas group has no opacity to animate; the image part stands alone.
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) return;
    // The alpha tween is given no start value, so the opacity is set first. This takes effect at
    // once, even with a delay, and is all that is needed when both ends have the same w.
    group->SetAlpha(from.w);
    if (to.w == from.w) return;
    engine::LightTween tween = engine::LightTween::Alpha(gameObject, to.w, ActorData.Time);
    Configure(tween);
    if (endless)
        tween.SetPingPong(-1);
    else
        tween.SetOnce().SetOnComplete(atEnd);
}

// ---- Reverse ----

void Actor::ReverseScaleActing() {
    engine::LightTween tween = engine::LightTween::Scale(gameObject, Xyz(ActorData.From), ActorData.Time);
    Configure(tween).SetFrom(Xyz(ActorData.To));
    if (ActorData.IsOnce) {
        engine::Ref<Actor> self(this);
        tween.SetOnce().SetOnComplete([self] {
            if (self) self->StopEvent();
        });
    } else {
        tween.SetPingPong(ActorData.TweenCount);
        TrackActing(tween, false);
    }
}

void Actor::ReverseRotationActing() {
    // Mirrors RotationActing, where IsLoop wins: an acting that loops forward has no end to come
    // back from.
    if (!ActorData.IsOnce || ActorData.IsLoop) return;
    engine::Ref<Actor> self(this);
    engine::LightTween tween = engine::LightTween::Rotate(gameObject, Xyz(ActorData.From), ActorData.Time);
    Configure(tween).SetOnce().SetFrom(Xyz(ActorData.To)).SetOnComplete([self] {
        if (self) self->StopEvent();
    });
}

void Actor::ReversePositionActing() {
    // Returns to _pos, so PositionActing must have run before. The target is the pixel position
    // worked out then, not a fresh one for the present screen.
    if (ActorData.IsOnce) {
        engine::LightTween tween = engine::LightTween::Move(gameObject, _pos, ActorData.Time);
        Configure(tween).SetOnce();
        return;
    }
    engine::LightTween tween = engine::LightTween::Move(gameObject, OnScreen(ActorData.To), ActorData.Time);
    Configure(tween).SetPingPong(ActorData.TweenCount);
    TrackActing(tween, false);
}

void Actor::ReverseColorActing() {
    if (!ActorData.IsOnce || ActorData.IsLoop) return;
    engine::Ref<Actor> self(this);
    auto atEnd = [self] {
        if (self) self->ActorData.IsActing = false;
    };
    // The image starts again from To, whatever colour it has now, whereas the opacity below is
    // given just its target, From.w.
    if (GetComponent<engine::Image>() && RgbDiffers(ActorData.From, ActorData.To)) {
        engine::LightTween tween =
            engine::LightTween::ColorTo(gameObject, Rgba(ActorData.From), ActorData.Time);
        Configure(tween).SetOnce().SetFrom(Rgba(ActorData.To)).SetOnComplete(atEnd);
    }
    if (ActorData.To.w != ActorData.From.w && GetComponent<engine::CanvasGroup>()) {
        engine::LightTween tween = engine::LightTween::Alpha(gameObject, ActorData.From.w, ActorData.Time);
        Configure(tween).SetOnce().SetOnComplete(atEnd);
    }
}

}  // namespace Orbix::Actor
