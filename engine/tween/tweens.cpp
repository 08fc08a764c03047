/*
 * Builds tweens from a getter, a setter and an end value, and hands each one to the current
 * world's TweenRunner, which owns and steps it. The property functions check their object, wrap
 * its accessors in lambdas and go through Make; the To overloads pass through MakeFree, which has
 * no target. Nothing is read or written here: the getter first runs when the tween starts, after
 * its delay. Without a world, creation logs an error and gives an empty handle, while killing and
 * querying quietly find nothing.
 */
#include "engine/tween/tweens.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/tween/core_storage.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween_core.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Creation goes through here so that the lack of a world is logged; callers must test for null.
// Kill, KillAll and IsTweening check the world themselves, because having nothing to kill is no
// error.
TweenRunner* Runner() {
    if (!World::Exists()) {
        Log::Error("Tween asked for with no running world; nothing plays");
        return nullptr;
    }
    return &World::Current().Extension<TweenRunner>();
}

bool Missing(const void* object, const char* what) {
    if (object) return false;
    Log::Warning(std::string("Tween of a missing ") + what + " ignored");
    return true;
}

// The target is passed on beside the accessors so that the runner can tell when the object they
// capture is gone. An empty changeFor leaves the change as the plain difference, end minus start.
template <typename T>
Tweener Make(Object* target, std::function<T()> getter, std::function<void(const T&)> setter, T endValue,
             float seconds, std::function<T(const T&, const T&)> changeFor = {}) {
    TweenRunner* runner = Runner();
    if (!runner) return {};
    auto core =
        detail::MakeValueTween<T>(*runner, target, std::move(getter), std::move(setter), endValue, seconds);
    // Setting this after the core has joined the runner's list is in time, because it is read only
    // in Startup, when the tween starts.
    core->changeFor = std::move(changeFor);
    return Tweener(core);
}

template <typename T>
Tweener MakeFree(std::function<T()> getter, std::function<void(T)> setter, T endValue, float seconds) {
    // Calling an empty std::function throws, and that would happen later, inside the runner's
    // walk, so it is caught here. The wrapper below only adapts a setter taking its value by copy
    // to the const reference the core stores.
    if (!getter || !setter) {
        Log::Warning("Tween without a getter or a setter ignored");
        return {};
    }
    return Make<T>(
        nullptr, std::move(getter), [setter = std::move(setter)](const T& v) { setter(v); }, endValue,
        seconds);
}

// The change per axis, not the end angle: from 350 to 10 it is 20 rather than -340, so the tween
// runs up to 370, the same direction as 10. A relative tween never calls this; it adds its angles
// as given.
Vector3 ShortestAngles(const Vector3& from, const Vector3& to) {
    return {Mathf::DeltaAngle(from.x, to.x), Mathf::DeltaAngle(from.y, to.y),
            Mathf::DeltaAngle(from.z, to.z)};
}

}  // namespace

Tweener Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                   float seconds) {
    return MakeFree<float>(std::move(getter), std::move(setter), endValue, seconds);
}
Tweener Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                   float seconds) {
    return MakeFree<Vector2>(std::move(getter), std::move(setter), endValue, seconds);
}
Tweener Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                   float seconds) {
    return MakeFree<Vector3>(std::move(getter), std::move(setter), endValue, seconds);
}
Tweener Tweens::To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue,
                   float seconds) {
    return MakeFree<Vector4>(std::move(getter), std::move(setter), endValue, seconds);
}
Tweener Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                   float seconds) {
    return MakeFree<Color>(std::move(getter), std::move(setter), endValue, seconds);
}

// The lambdas hold a plain pointer. For a top-level tween the runner checks the target before each
// step, so the setter is not called once the transform is destroyed. The start position is the one
// found when the tween starts, so moves made during a delay are kept.
Tweener Tweens::Move(Transform* transform, Vector3 position, float seconds) {
    if (Missing(transform, "Transform")) return {};
    return Make<Vector3>(
        transform, [transform] { return transform->Position(); },
        [transform](const Vector3& v) { transform->SetPosition(v); }, position, seconds);
}

Tweener Tweens::LocalMove(Transform* transform, Vector3 position, float seconds) {
    if (Missing(transform, "Transform")) return {};
    return Make<Vector3>(
        transform, [transform] { return transform->LocalPosition(); },
        [transform](const Vector3& v) { transform->SetLocalPosition(v); }, position, seconds);
}

// Each Euler angle is interpolated on its own, so a turn on several axes need not follow the
// single shortest arc between the two orientations.
Tweener Tweens::Rotate(Transform* transform, Vector3 eulerDegrees, float seconds) {
    if (Missing(transform, "Transform")) return {};
    return Make<Vector3>(
        transform, [transform] { return transform->EulerAngles(); },
        [transform](const Vector3& v) { transform->SetEulerAngles(v); }, eulerDegrees, seconds,
        ShortestAngles);
}

Tweener Tweens::LocalRotate(Transform* transform, Vector3 eulerDegrees, float seconds) {
    if (Missing(transform, "Transform")) return {};
    return Make<Vector3>(
        transform, [transform] { return transform->LocalEulerAngles(); },
        [transform](const Vector3& v) { transform->SetLocalEulerAngles(v); }, eulerDegrees, seconds,
        ShortestAngles);
}

Tweener Tweens::Scale(Transform* transform, Vector3 localScale, float seconds) {
    if (Missing(transform, "Transform")) return {};
    return Make<Vector3>(
        transform, [transform] { return transform->LocalScale(); },
        [transform](const Vector3& v) { transform->SetLocalScale(v); }, localScale, seconds);
}

// The Vector3 overload does the check for a missing transform.
Tweener Tweens::Scale(Transform* transform, float localScale, float seconds) {
    return Scale(transform, Vector3{localScale, localScale, localScale}, seconds);
}

Tweener Tweens::AnchorPos(RectTransform* rect, Vector2 anchoredPosition, float seconds) {
    if (Missing(rect, "RectTransform")) return {};
    return Make<Vector2>(
        rect, [rect] { return rect->anchoredPosition; },
        [rect](const Vector2& v) { rect->SetAnchoredPosition(v); }, anchoredPosition, seconds);
}

Tweener Tweens::AnchorPos3D(RectTransform* rect, Vector3 anchoredPosition, float seconds) {
    if (Missing(rect, "RectTransform")) return {};
    return Make<Vector3>(
        rect,
        [rect] {
            // x and y are anchored coordinates but z is the transform's local one, so the setter
            // has to write them through two different calls.
            Vector2 xy = rect->anchoredPosition;
            return Vector3{xy.x, xy.y, rect->LocalPosition().z};
        },
        [rect](const Vector3& v) {
            // Moving the transform shifts the anchored position, so the anchored position goes last.
            Vector3 local = rect->LocalPosition();
            // Local x and y are written back as they were, so that only z changes; a tween that
            // keeps z constant skips this write altogether.
            if (local.z != v.z) rect->SetLocalPosition({local.x, local.y, v.z});
            rect->SetAnchoredPosition({v.x, v.y});
        },
        anchoredPosition, seconds);
}

Tweener Tweens::SizeDelta(RectTransform* rect, Vector2 sizeDelta, float seconds) {
    if (Missing(rect, "RectTransform")) return {};
    return Make<Vector2>(
        rect, [rect] { return rect->sizeDelta; }, [rect](const Vector2& v) { rect->SetSizeDelta(v); },
        sizeDelta, seconds);
}

Tweener Tweens::Fade(CanvasGroup* group, float alpha, float seconds) {
    if (Missing(group, "CanvasGroup")) return {};
    return Make<float>(
        group, [group] { return group->GetAlpha(); }, [group](const float& v) { group->SetAlpha(v); }, alpha,
        seconds);
}

Tweener Tweens::ColorTo(Graphic* graphic, Color color, float seconds) {
    if (Missing(graphic, "Graphic")) return {};
    return Make<Color>(
        graphic, [graphic] { return graphic->GetColor(); },
        [graphic](const Color& v) { graphic->SetColor(v); }, color, seconds);
}

Tweener Tweens::Fade(Graphic* graphic, float alpha, float seconds) {
    if (Missing(graphic, "Graphic")) return {};
    return Make<float>(
        graphic, [graphic] { return graphic->GetColor().a; },
        [graphic](const float& v) {
            // The colour is read afresh at each step, so changes made to red, green or blue while
            // the fade runs are kept; only alpha is overwritten.
            Color c = graphic->GetColor();
            c.a = v;
            graphic->SetColor(c);
        },
        alpha, seconds);
}

Tweener Tweens::FillAmount(Image* image, float fillAmount, float seconds) {
    if (Missing(image, "Image")) return {};
    return Make<float>(
        image, [image] { return image->FillAmount(); }, [image](const float& v) { image->SetFillAmount(v); },
        fillAmount, seconds);
}

// The sequence joins the runner at once, still empty, and is filled through the returned handle.
// It is stepped as a top-level tween unless it gets nested in another sequence.
Sequence Tweens::NewSequence() {
    TweenRunner* runner = Runner();
    if (!runner) return {};
    auto core = detail::MakeCore<detail::SequenceCore>();
    runner->Add(core);
    return Sequence(core);
}

// A sequence holding nothing but an interval, with the call as its OnComplete. A plain kill
// therefore drops the call, while KillAll(true) jumps to the end and fires it early. The owner is
// set as callback owner, not as target, so Kill(owner) does not find the call.
Tween Tweens::DelayedCall(float seconds, TweenCallback call, bool unscaled, Object* owner) {
    Sequence sequence = NewSequence();
    sequence.AppendInterval(seconds).SetUpdate(unscaled).SetCallbackOwner(owner).OnComplete(std::move(call));
    return sequence;
}

// Null is turned away first, as it would otherwise compare equal to the unset target of free
// tweens and sequences. Tweens inside a sequence are skipped by the runner and not counted.
int Tweens::Kill(const Object* target, bool complete) {
    if (!target || !World::Exists()) return 0;
    return World::Current().Extension<TweenRunner>().KillWhere(
        [target](const detail::TweenCore& core) { return core.target.Get() == target; }, complete);
}

// With `complete`, callbacks run during the walk; tweens they create are not in the runner's
// snapshot and survive.
int Tweens::KillAll(bool complete) {
    if (!World::Exists()) return 0;
    return World::Current().Extension<TweenRunner>().KillWhere([](const detail::TweenCore&) { return true; },
                                                               complete);
}

// Paused tweens and those still waiting out their delay count too; ones nested in a sequence do
// not.
bool Tweens::IsTweening(const Object* target) {
    if (!target || !World::Exists()) return false;
    return World::Current().Extension<TweenRunner>().AnyWhere(
        [target](const detail::TweenCore& core) { return core.target.Get() == target; });
}

}  // namespace engine
