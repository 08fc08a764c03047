#pragma once
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/light_ease.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;

// The light tween library: tweens of one object's local scale, world position, world rotation,
// image colour and canvas-group opacity, always on scaled game time, with its own easing numbers
// (LightEase). It keeps its own tweens apart from the main library (Tweens::KillAll leaves them
// alone). A tween plays once unless set to ping-pong or repeat, and steps as the main library's do.
// A missing object or element logs a line and gives an empty handle, on which every call is a
// no-op.
class LightTween {
public:
    LightTween() = default;

    static LightTween Scale(GameObject* object, Vector3 localScale, float seconds);
    static LightTween Move(GameObject* object, Vector3 position, float seconds);
    // To world Euler angles, the short way round on each axis.
    static LightTween Rotate(GameObject* object, Vector3 eulerDegrees, float seconds);
    // Turns about the object's own `axis` by `degrees` per play, from the rotation it has when
    // the tween starts; any amount, whole turns included.
    static LightTween RotateAroundLocal(GameObject* object, Vector3 axis, float degrees, float seconds);
    // The colour of the object's Image.
    static LightTween ColorTo(GameObject* object, Color color, float seconds);
    // The opacity of the object's CanvasGroup.
    static LightTween Alpha(GameObject* object, float alpha, float seconds);

    // Stops every tween of the object (its transform, image, canvas group) at once, without
    // completion callbacks; returns how many.
    static int Cancel(GameObject* object);
    static bool IsTweening(GameObject* object);

    LightTween& SetDelay(float seconds);
    LightTween& SetEase(LightEase ease);
    // By the number content stores (0 to 38).
    LightTween& SetEase(int number);
    // One play (the default).
    LightTween& SetOnce();
    // There and back `cycles` times; -1 (or 0) goes on endlessly.
    LightTween& SetPingPong(int cycles);
    // `plays` plays, each from the start; -1 (or 0) goes on endlessly.
    LightTween& SetRepeat(int plays);
    // The value jumped to when the tween starts (after its delay); of the tween's own kind: a
    // vector for scale, position and rotation (Euler degrees), a colour for ColorTo, a number for
    // Alpha and RotateAroundLocal (degrees already turned). Another kind logs a line.
    LightTween& SetFrom(Vector3 value);
    LightTween& SetFrom(Color value);
    LightTween& SetFrom(float value);
    // When the delay has passed (and before the start value is taken).
    LightTween& SetOnStart(TweenCallback call);
    // When every play is over; never for endless tweens or cancelled ones.
    LightTween& SetOnComplete(TweenCallback call);

    bool IsActive() const { return tween_.IsActive(); }
    // Stops this tween without its completion callback.
    void Cancel() { tween_.Kill(); }

    // Engine internals: the tween behind the handle.
    explicit LightTween(Tweener tween) : tween_(std::move(tween)) {}

private:
    template <typename T>
    LightTween& From(const T& value);
    Tweener tween_;
};

}  // namespace engine
