/*
 * Animates a gauge whose shown fraction trails behind its target fraction. FreshInfo stores a
 * value and derives targetPercent from it, Update moves currentPercent toward that each frame, and
 * FreshPercentInfo draws currentPercent into whichever text, fill, marker, pointer and tint are
 * assigned. Fractions are relative to maxSlot, so Init or the serialized field has to set it
 * before FreshInfo is called. Update also drives the warning mark and the tweens that accompany a
 * moving gauge.
 */
#include "framework/ui/image_slot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_tween.h"

ENGINE_REGISTER(ImageSlot)
void ImageSlot::Reflect(engine::TypeBuilder<ImageSlot>& t) {
    t.Field("maxSlot", &ImageSlot::maxSlot)
        .Field("targetSlot", &ImageSlot::targetSlot)
        .Field("currentSlot", &ImageSlot::currentSlot)
        .Field("targetPercent", &ImageSlot::targetPercent)
        .Field("text", &ImageSlot::text)
        .Field("strFormat", &ImageSlot::strFormat)
        .Field("head", &ImageSlot::head)
        .Field("middle", &ImageSlot::middle)
        .Field("trail", &ImageSlot::trail)
        .Field("onlyShowPercent", &ImageSlot::onlyShowPercent)
        .Field("onlyShowCurrent", &ImageSlot::onlyShowCurrent)
        .Field("onlyShowTotal", &ImageSlot::onlyShowTotal)
        .Field("currentImage", &ImageSlot::currentImage)
        .Field("currentTargetImage", &ImageSlot::currentTargetImage)
        .Field("targetMaxImage", &ImageSlot::targetMaxImage)
        .Field("targetPoleImage", &ImageSlot::targetPoleImage)
        .Field("currentPoleImage", &ImageSlot::currentPoleImage)
        .Field("targetPoleStartLocalPosition", &ImageSlot::targetPoleStartLocalPosition)
        .Field("targetPoleEndLocalPosition", &ImageSlot::targetPoleEndLocalPosition)
        .Field("rotationPointer", &ImageSlot::rotationPointer)
        .Field("targetRotationPointerStartRotation", &ImageSlot::targetRotationPointerStartRotation)
        .Field("targetRotationPointerEndRotation", &ImageSlot::targetRotationPointerEndRotation)
        .Field("colorChangeImage", &ImageSlot::colorChangeImage)
        .Field("normalColor", &ImageSlot::normalColor)
        .Field("warningColor", &ImageSlot::warningColor)
        .Field("warningFillValue", &ImageSlot::warningFillValue)
        .Field("warningImage", &ImageSlot::warningImage)
        .Field("warningTimeLeft", &ImageSlot::warningTimeLeft)
        .Field("warningTween", &ImageSlot::warningTween)
        .Field("maxDelataSpeed", &ImageSlot::maxDelataSpeed)
        .Field("upFillTweening", &ImageSlot::upFillTweening)
        .Field("downFillTweening", &ImageSlot::downFillTweening);
}

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// A gauge without a maximum reads as empty rather than as not-a-number.
float Fraction(float value, float max) {
    // 0 / 0 gives not-a-number, and std::clamp would hand that on because its comparisons with it
    // are false. It therefore has to be caught before clamping.
    float fraction = value / max;
    return std::isnan(fraction) ? 0.0f : fraction;
}

// Does not limit t itself; callers clamp it first, so the result stays between the two ends.
engine::Vector3 Blend(engine::Vector3 from, engine::Vector3 to, float t) { return from + (to - from) * t; }

}  // namespace

std::string ImageSlot::Format(float value) const {
    // "f2" gives two decimals, a bare "f" gives none, and a count above 9 is cut to 9. An empty
    // format or one starting with another letter also means no decimals.
    int decimals = 0;
    if (!strFormat.empty() && (strFormat[0] == 'f' || strFormat[0] == 'F'))
        decimals = std::clamp(std::atoi(strFormat.c_str() + 1), 0, 9);
    // Halves away from zero, as the menus' number texts show them.
    double scale = std::pow(10.0, decimals);
    // Rounding happens before printing because snprintf commonly rounds exact ties to even: 2.5
    // with "f0" would print as "2", while here it becomes 3. With "f2", 0.125 turns into 12.5,
    // then 13, then 0.13.
    double rounded = std::round(static_cast<double>(value) * scale) / scale;
    // Rounding -0.3 to no decimals yields negative zero, which compares equal to 0 and is replaced
    // by the positive one.
    if (rounded == 0) rounded = 0;  // no "-0"
    // Large enough for any finite float: a sign, 39 digits, the point and 9 decimals make 50
    // characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    return buffer;
}

engine::Vector3 ImageSlot::PolePosition(float fraction) const {
    return Blend(targetPoleStartLocalPosition, targetPoleEndLocalPosition, Clamp01(fraction));
}

void ImageSlot::Init(float max, float target) {
    maxSlot = max;
    currentSlot = 0;
    targetSlot = target;
    float fraction = Fraction(target, max);
    if (targetMaxImage) targetMaxImage->SetFillAmount(fraction);
    if (currentPoleImage) currentPoleImage->transform->SetLocalPosition(PolePosition(fraction));
    // Must follow the assignment of maxSlot, which FreshInfo divides by. It is immediate so that a
    // reused gauge jumps to its start instead of sliding there from the old fraction.
    FreshInfo(0, true);
}

void ImageSlot::FreshInfo(float currentValue, bool refreshImmediately) {
    currentSlot = currentValue;
    // A value of 30 with a maximum of 120 gives 0.25; a value of 150 is held at 1. The target fill
    // and target marker jump there at once, while the current ones follow through Update.
    targetPercent = Clamp01(Fraction(currentValue, maxSlot));
    if (currentTargetImage) currentTargetImage->SetFillAmount(targetPercent);
    if (targetPoleImage) targetPoleImage->transform->SetLocalPosition(PolePosition(targetPercent));
    // When not immediate, currentPercent is left alone and Update closes the gap over the
    // following frames.
    if (refreshImmediately) {
        currentPercent = targetPercent;
        FreshPercentInfo();
    }
}

void ImageSlot::FreshPercentInfo() {
    if (text) {
        std::string shown;
        // The flags are tested in this order, so the first one set wins. With none set, the
        // default middle and trail and an empty head, 3 of 10 reads "3/10t".
        if (onlyShowPercent) shown = Format(currentPercent) + trail;
        else if (onlyShowCurrent) shown = Format(currentSlot) + trail;
        else if (onlyShowTotal) shown = Format(targetSlot) + trail;
        else shown = head + Format(currentSlot) + middle + Format(targetSlot) + trail;
        text->SetText(shown);
    }
    if (currentImage) currentImage->SetFillAmount(currentPercent);
    if (currentPoleImage) currentPoleImage->transform->SetLocalPosition(PolePosition(currentPercent));
    // The tint blends over the whole gauge, from normalColor at 0 to warningColor at 1,
    // independently of the warning band.
    if (colorChangeImage) colorChangeImage->SetColor(engine::Color::Lerp(normalColor, warningColor, currentPercent));
    if (rotationPointer)
        rotationPointer->SetLocalEulerAngles(
            Blend(targetRotationPointerStartRotation, targetRotationPointerEndRotation, Clamp01(currentPercent)));
}

void ImageSlot::ToggleWarning(bool warnFlag) {
    if (!warningImage) return;
    engine::Transform* mark = warningImage->transform;
    engine::Vector3 wanted = warnFlag ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0};
    // The mark is hidden by scaling it to zero. This runs every frame, so the scale is written
    // only when it differs.
    if (mark->LocalScale() != wanted) mark->SetLocalScale(wanted);
    if (!warnFlag || warningTimeLeft <= 0) return;
    // Counts only frames spent inside the band, and leaving the band pauses the countdown without
    // resetting it: with 2 s set, 1.5 s inside, a break and another 0.5 s use it up. After that
    // the check above returns early, so the tween is started here at most once per countdown.
    warningTimeLeft -= engine::Time::deltaTime;
    if (warningTimeLeft <= 0 && warningTween && !warningTween->isTweening) warningTween->Show();
}

void ImageSlot::ToggleFillTweening(const std::vector<engine::Ref<UITween>>& tweens, bool tweenFlag) {
    for (auto& tween : tweens) {
        if (!tween) continue;
        // Called every frame with the same flag, so isTweening is consulted to avoid starting or
        // hiding a tween again.
        if (tweenFlag && !tween->isTweening) tween->Show();
        else if (!tweenFlag && tween->isTweening) tween->SetHide();
    }
}

void ImageSlot::Update() {
    // Tested before the move below, so it judges the fraction already on screen. The initial -1
    // lies outside any band that starts at 0 or higher.
    ToggleWarning(warningFillValue.x <= currentPercent && currentPercent <= warningFillValue.y);
    // The exact comparison relies on MoveTowards returning the target itself once it is within one
    // step.
    if (currentPercent == targetPercent) {
        ToggleFillTweening(upFillTweening, false);
        ToggleFillTweening(downFillTweening, false);
        return;
    }
    // At a speed of 0.5 and a frame of 0.02 s the step is 0.01, so going from 0.2 to 0.7 takes one
    // second. The default of 100 crosses the whole gauge in any frame of 0.01 s or longer.
    currentPercent = engine::Mathf::MoveTowards(currentPercent, targetPercent, maxDelataSpeed * engine::Time::deltaTime);
    FreshPercentInfo();
    if (targetPercent < currentPercent) ToggleFillTweening(downFillTweening, true);
    else ToggleFillTweening(upFillTweening, true);
}
