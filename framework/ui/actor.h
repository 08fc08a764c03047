#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_event.h"

namespace engine {
class LightTween;
}

namespace Orbix::Actor {

enum class ActingType { Scale = 0, Rotation = 1, Position = 2, Color = 3 };
enum class LoopType { PingPong = 0, StartOver = 1 };

using ActorEvent = engine::UIEvent;

// What an actor animates and how; every field comes from content.
struct ActorData {
    bool IsActive = false;
    bool IsActing = false;
    float Time = 0;
    float DelayTime = 0;
    int TweenCount = 0;
    bool IsAutoPlay = false;
    bool IsLoop = false;
    bool IsOnce = false;
    int TweenType = 0;  // easing number of the light tween library
    Orbix::Actor::LoopType LoopType = Orbix::Actor::LoopType::PingPong;
    engine::Vector4 From;
    engine::Vector4 To;

    static void Reflect(engine::RecordBuilder<ActorData>& b);
};

// Plays a declared animation of its own object's scale, rotation, position or colour, forward or
// in reverse, on game time (it stands still while play is frozen).
class Actor : public engine::Behaviour {
    ENGINE_COMPONENT(Actor, engine::Behaviour)
public:
    ActingType Type = ActingType::Scale;
    Orbix::Actor::ActorData ActorData;
    ActorEvent OnStart;
    ActorEvent OnStop;
    bool _onFirstRun = true;
    engine::Vector3 _pos;

    void PerformActing();
    void PerformReverseActing();
    void DoPositionTween(engine::Vector3 From, engine::Vector3 To, float Time, float Delay, int Type);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The shared settings of every acting tween: time, delay and easing.
    engine::LightTween& Configure(engine::LightTween& tween) const;
    // Marks the acting as running when the tween starts and as over when it ends.
    void TrackActing(engine::LightTween& tween, bool stopEvent);

    void ScaleActing();
    void RotationActing();
    void PositionActing();
    void ColorActing();
    void ReverseScaleActing();
    void ReverseRotationActing();
    void ReversePositionActing();
    void ReverseColorActing();
    // The image and canvas-group parts of a colour acting, from `from` to `to`.
    void ColorParts(engine::Vector4 from, engine::Vector4 to, bool endless, bool stopEvent);
    void StopEvent();
};

}  // namespace Orbix::Actor
