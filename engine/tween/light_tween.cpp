/*
 * Builds tweens on one object's transform, Image or CanvasGroup and wraps them in chainable
 * handles. The factories check that the object and any component they need exist, then give Make a
 * getter, a setter and an end value, and Make turns these into a value tween in the current
 * world's LightTweenRunner. Settings pass through to the wrapped Tweener, so its rule that delay
 * and loops are fixed once a tween has started holds here too. Cancel and IsTweening search that
 * same runner by object.
 */
#include "engine/tween/light_tween.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween_core.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// The light library's own list of tweens in a world.
class LightTweenRunner final : public TweenRunner {};

// `changeFor`, when given, works out the change from start value to end value in place of the
// core's own way. The runner lives in the world, so without a world the caller gets an empty
// handle.
template <typename T>
LightTween Make(Object* target, std::function<T()> getter, std::function<void(const T&)> setter, T endValue,
                float seconds, std::function<T(const T&, const T&)> changeFor = {}) {
    if (!World::Exists()) {
        Log::Error("Light tween asked for with no running world; nothing plays");
        return {};
    }
    auto core = detail::MakeValueTween<T>(World::Current().Extension<LightTweenRunner>(), target,
                                          std::move(getter), std::move(setter), endValue, seconds);
    core->changeFor = std::move(changeFor);
    // TweenCore::EaseAt takes a custom curve before the main library's `ease`, so setting one here
    // keeps a new light tween on this library's own linear easing until SetEase replaces it.
    core->customEase = [](float t) { return EvaluateLightEase(LightEase::Linear, t); };
    return LightTween(Tweener(core));
}

// True tells the factory to return an empty handle; it has to be asked before object->transform or
// a component is read.
bool Missing(const GameObject* object, const char* what) {
    if (object) return false;
    Log::Warning(std::string("Light tween of a missing object ignored (") + what + ")");
    return true;
}

// The change on each axis, not the end value. From 350 to 10 degrees a plain subtraction gives
// -340, almost a full turn back, where the short way is +20.
Vector3 ShortestAngles(const Vector3& from, const Vector3& to) {
    return {Mathf::DeltaAngle(from.x, to.x), Mathf::DeltaAngle(from.y, to.y),
            Mathf::DeltaAngle(from.z, to.z)};
}

// The factories target a Transform, Image or CanvasGroup, not the GameObject, so a target is also
// matched through the object its component sits on. A null target gives false, since the cast
// passes null through; callers rule out a null `object` first.
bool BelongsTo(const detail::TweenCore& core, const GameObject* object) {
    Object* target = core.target.Get();
    if (target == object) return true;
    auto* component = dynamic_cast<Component*>(target);
    return component && component->gameObject == object;
}

}  // namespace

LightTween LightTween::Scale(GameObject* object, Vector3 localScale, float seconds) {
    if (Missing(object, "scale")) return {};
    Transform* t = object->transform;
    // The lambdas hold the plain Transform pointer. The same Transform is handed over as the
    // tween's target, and TweenCore::Goto returns before applying a value once the target is lost.
    return Make<Vector3>(
        t, [t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, localScale,
        seconds);
}

LightTween LightTween::Move(GameObject* object, Vector3 position, float seconds) {
    if (Missing(object, "position")) return {};
    Transform* t = object->transform;
    return Make<Vector3>(
        t, [t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, position, seconds);
}

LightTween LightTween::Rotate(GameObject* object, Vector3 eulerDegrees, float seconds) {
    if (Missing(object, "rotation")) return {};
    Transform* t = object->transform;
    return Make<Vector3>(
        t, [t] { return t->EulerAngles(); }, [t](const Vector3& v) { t->SetEulerAngles(v); }, eulerDegrees,
        seconds, ShortestAngles);
}

LightTween LightTween::RotateAroundLocal(GameObject* object, Vector3 axis, float degrees, float seconds) {
    if (Missing(object, "rotation")) return {};
    Transform* t = object->transform;
    Vector3 unit = axis.Normalized();
    // An axis of no length gives no direction to turn about, so the forward axis is used instead.
    if (unit == Vector3::Zero()) unit = Vector3::Forward();
    // The tweened value is the angle turned so far; the rotation it turns from is the one the
    // object has when the start value is read.
    auto base = std::make_shared<Quaternion>();
    // Getter and setter share `base`: the first writes it, the second reads it at each step.
    // Multiplying the turn on the right applies it in the object's own frame. The change is `end`
    // itself, so 720 degrees stays two whole turns and is not shortened as in Rotate.
    return Make<float>(
        t,
        [t, base] {
            *base = t->Rotation();
            return 0.0f;
        },
        [t, base, unit](const float& angle) { t->SetRotation(*base * Quaternion::AngleAxis(angle, unit)); },
        degrees, seconds, [](const float&, const float& end) { return end; });
}

LightTween LightTween::ColorTo(GameObject* object, Color color, float seconds) {
    if (Missing(object, "colour")) return {};
    auto* image = object->GetComponent<Image>();
    if (!image) {
        Log::Warning("Light colour tween ignored: " + object->Name() + " has no Image");
        return {};
    }
    return Make<Color>(
        image, [image] { return image->GetColor(); }, [image](const Color& v) { image->SetColor(v); }, color,
        seconds);
}

LightTween LightTween::Alpha(GameObject* object, float alpha, float seconds) {
    if (Missing(object, "opacity")) return {};
    auto* group = object->GetComponent<CanvasGroup>();
    if (!group) {
        Log::Warning("Light opacity tween ignored: " + object->Name() + " has no CanvasGroup");
        return {};
    }
    return Make<float>(
        group, [group] { return group->GetAlpha(); }, [group](const float& v) { group->SetAlpha(v); }, alpha,
        seconds);
}

int LightTween::Cancel(GameObject* object) {
    if (!object || !World::Exists()) return 0;
    return World::Current().Extension<LightTweenRunner>().KillWhere(
        [object](const detail::TweenCore& core) { return BelongsTo(core, object); }, false);
}

bool LightTween::IsTweening(GameObject* object) {
    if (!object || !World::Exists()) return false;
    return World::Current().Extension<LightTweenRunner>().AnyWhere(
        [object](const detail::TweenCore& core) { return BelongsTo(core, object); });
}

LightTween& LightTween::SetDelay(float seconds) {
    tween_.SetDelay(seconds);
    return *this;
}

LightTween& LightTween::SetEase(LightEase ease) {
    tween_.SetEase([ease](float t) { return EvaluateLightEase(ease, t); });
    return *this;
}

// Numbers 35 to 38 only choose a linear ease here: 37 does not make the tween go back and forth,
// SetPingPong does.
LightTween& LightTween::SetEase(int number) {
    return SetEase(LightEaseFromNumber(number));
}

LightTween& LightTween::SetOnce() {
    // Leaving out the loop type also puts it back to Restart, which undoes an earlier SetPingPong.
    tween_.SetLoops(1);
    return *this;
}

LightTween& LightTween::SetPingPong(int cycles) {
    // One cycle is two plays, out and back: 3 cycles become 6 plays, and the tween ends on its
    // start value.
    tween_.SetLoops(cycles > 0 ? cycles * 2 : -1, LoopType::Yoyo);
    return *this;
}

LightTween& LightTween::SetRepeat(int plays) {
    tween_.SetLoops(plays > 0 ? plays : -1, LoopType::Restart);
    return *this;
}

// The cast succeeds only when T is exactly the tween's value type, so a Color given to a Move
// tween is refused with a log line. An empty or finished handle has no core and is passed over
// silently.
template <typename T>
LightTween& LightTween::From(const T& value) {
    auto* core = dynamic_cast<detail::ValueTweenCore<T>*>(tween_.Core());
    if (core)
        core->from = value;
    else if (tween_.Core())
        Log::Warning("Light tween start value ignored: it is not of the tween's kind");
    return *this;
}

LightTween& LightTween::SetFrom(Vector3 value) {
    return From(value);
}
LightTween& LightTween::SetFrom(Color value) {
    return From(value);
}
LightTween& LightTween::SetFrom(float value) {
    return From(value);
}

LightTween& LightTween::SetOnStart(TweenCallback call) {
    tween_.OnStart(std::move(call));
    return *this;
}

LightTween& LightTween::SetOnComplete(TweenCallback call) {
    tween_.OnComplete(std::move(call));
    return *this;
}

}  // namespace engine
