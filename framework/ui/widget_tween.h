#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"

// Show and hide motions of a screen kept as content (positions as fractions of the screen's width
// and height). Nothing plays them; the record only travels with the screens that carry it.
class WidgetTween : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetTween, engine::Behaviour)
public:
    struct Tweens {
        bool usePosition = false;
        engine::Vector2 startPosition;
        engine::Vector2 endPosition;
        float positionTime = 0;
        bool useRotation = false;
        engine::Vector3 startRotation;
        engine::Vector3 endRotation;
        float rotationTime = 0;
        bool useScale = false;
        engine::Vector3 startScale{1, 1, 1};
        engine::Vector3 endScale{1, 1, 1};
        float scaleTime = 0;
        engine::Ease ease = engine::Ease::OutBounce;

        static void Reflect(engine::RecordBuilder<Tweens>& r);
    };

    Tweens tweens;
};
