/*
 * Registers a screen's tween settings with reflection: the component exposes one field, and the
 * nested record behind it lists its own.
 */
#include "framework/ui/widget_tween.h"

ENGINE_REGISTER(WidgetTween)
void WidgetTween::Reflect(engine::TypeBuilder<WidgetTween>& t) { t.Field("tweens", &WidgetTween::tweens); }

void WidgetTween::Tweens::Reflect(engine::RecordBuilder<Tweens>& r) {
    // Position, rotation and scale each have their own switch, start, end and time, while a single
    // ease is listed for the whole record.
    r.Field("usePosition", &Tweens::usePosition)
        .Field("startPosition", &Tweens::startPosition)
        .Field("endPosition", &Tweens::endPosition)
        .Field("positionTime", &Tweens::positionTime)
        .Field("useRotation", &Tweens::useRotation)
        .Field("startRotation", &Tweens::startRotation)
        .Field("endRotation", &Tweens::endRotation)
        .Field("rotationTime", &Tweens::rotationTime)
        .Field("useScale", &Tweens::useScale)
        .Field("startScale", &Tweens::startScale)
        .Field("endScale", &Tweens::endScale)
        .Field("scaleTime", &Tweens::scaleTime)
        .Field("ease", &Tweens::ease);
}
