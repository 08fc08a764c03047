/*
 * Places a rect at its start rotation and builds the tween that turns it to the end angles.
 * ApplyStart has to run before MakeTween: it stores the start angles in angles_ and the start
 * rotation in base_, and the custom tweens read both.
 */
#include "framework/ui/rotation_animation.h"

#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(RotationAnimation)
void RotationAnimation::Reflect(engine::TypeBuilder<RotationAnimation>& t) {
    t.Field("rotateMode", &RotationAnimation::rotateMode);
}

void RotationAnimation::ApplyStart(engine::RectTransform& rect) {
    rect.SetLocalEulerAngles(startValue);
    angles_ = startValue;
    // Taken after the start angles are set, so it includes them; mode 2 needs the world rotation
    // because it writes one back.
    base_ = rotateMode == 2 ? rect.Rotation() : rect.LocalRotation();
}

engine::Tweener RotationAnimation::MakeTween(engine::RectTransform& rect) {
    if (rotateMode == 0) return engine::Tweens::LocalRotate(&rect, endValue, duration);
    // The other modes tween the angles themselves, as numbers, so they may pass a whole turn.
    engine::Ref<RotationAnimation> self(this);
    // The tween can outlive the component or the rect, so the setter checks both handles before
    // writing.
    engine::Ref<engine::RectTransform> handle(&rect);
    // Modes 2 and 3 tween the angles added to the start rotation.
    if (rotateMode != 1) angles_ = engine::Vector3::Zero();
    int mode = rotateMode;
    engine::Tweener tween =
        engine::Tweens::To([self] { return self ? self->angles_ : engine::Vector3{}; },
                           [self, handle, mode](engine::Vector3 angles) {
                               if (!self || !handle) return;
                               self->angles_ = angles;
                               // With start z 30 and end z 360, mode 1 turns from 30 to 360, while
                               // mode 3 makes one whole turn and finishes back at 30.
                               if (mode == 1)
                                   handle->SetLocalEulerAngles(angles);
                               else if (mode == 2)
                                   handle->SetRotation(engine::Quaternion::Euler(angles) * self->base_);
                               else
                                   handle->SetLocalRotation(self->base_ * engine::Quaternion::Euler(angles));
                           },
                           endValue, duration);
    tween.SetTarget(&rect);
    return tween;
}
