#pragma once
#include <functional>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Transform;

// The tween library: tweens of engine objects' properties and of any value, sequences, delayed
// calls, and killing by target. Every tween starts playing by itself, eases with OutQuad unless
// told otherwise and runs on scaled game time unless SetUpdate(true). Tweens step once a frame,
// after Update and the due routines; the first step covers the time since the tween was made, so
// a delayed call fires with an Invoke of the same delay made at the same moment.
// A property tween's target is the object it changes; once that object is destroyed the tween
// stops silently. A missing object logs a line and gives an empty handle.
class Tweens {
public:
    // Any value through a getter and a setter; give the tween a target (SetTarget) when they touch
    // an engine object, so that it stops when the object goes.
    static Tweener To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                      float seconds);
    static Tweener To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                      float seconds);
    static Tweener To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                      float seconds);
    static Tweener To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue,
                      float seconds);
    static Tweener To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                      float seconds);

    // Transforms. Rotations go to Euler angles the short way round on each axis (never a full
    // turn); relative rotations add the angles as given, so they may turn further.
    static Tweener Move(Transform* transform, Vector3 position, float seconds);
    static Tweener LocalMove(Transform* transform, Vector3 position, float seconds);
    static Tweener Rotate(Transform* transform, Vector3 eulerDegrees, float seconds);
    static Tweener LocalRotate(Transform* transform, Vector3 eulerDegrees, float seconds);
    static Tweener Scale(Transform* transform, Vector3 localScale, float seconds);
    static Tweener Scale(Transform* transform, float localScale, float seconds);

    // User interface.
    static Tweener AnchorPos(RectTransform* rect, Vector2 anchoredPosition, float seconds);
    // The anchored position with the local z.
    static Tweener AnchorPos3D(RectTransform* rect, Vector3 anchoredPosition, float seconds);
    static Tweener SizeDelta(RectTransform* rect, Vector2 sizeDelta, float seconds);
    static Tweener Fade(CanvasGroup* group, float alpha, float seconds);
    static Tweener ColorTo(Graphic* graphic, Color color, float seconds);
    // The alpha of the graphic's colour only.
    static Tweener Fade(Graphic* graphic, float alpha, float seconds);
    static Tweener FillAmount(Image* image, float fillAmount, float seconds);

    static Sequence NewSequence();
    // Calls `call` after `seconds` of game time (real time when `unscaled`); Kill cancels it. With
    // an `owner`, the call is dropped once the owner is destroyed (so `call` may hold it plainly).
    static Tween DelayedCall(float seconds, TweenCallback call, bool unscaled = false,
                             Object* owner = nullptr);

    // Kills every top-level tween whose target is `target` (completing it first when `complete`);
    // returns how many.
    static int Kill(const Object* target, bool complete = false);
    // Every tween and delayed call of the library.
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
};

}  // namespace engine
