#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

class UITween;
namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

// An animated gauge: the shown fraction moves toward the target fraction at a bounded speed,
// drawn as fills, markers, a pointer, a colour and a text, with a warning band.
class ImageSlot : public engine::Behaviour {
    ENGINE_COMPONENT(ImageSlot, engine::Behaviour)
public:
    float maxSlot = 0;
    float targetSlot = 0;
    float currentSlot = 0;
    float targetPercent = 0;
    // The shown fraction; below zero until the gauge is given a value.
    float currentPercent = -1;

    engine::Ref<engine::Text> text;
    // Number format of the values: "f" or "F" and the digits after the point.
    std::string strFormat = "f0";
    std::string head;
    std::string middle = "/";
    std::string trail = "t";
    bool onlyShowPercent = false;
    bool onlyShowCurrent = false;
    bool onlyShowTotal = false;

    engine::Ref<engine::Image> currentImage;
    engine::Ref<engine::Image> currentTargetImage;
    engine::Ref<engine::Image> targetMaxImage;

    engine::Ref<engine::Image> targetPoleImage;
    engine::Ref<engine::Image> currentPoleImage;
    engine::Vector3 targetPoleStartLocalPosition;
    engine::Vector3 targetPoleEndLocalPosition;
    engine::Ref<engine::Transform> rotationPointer;
    engine::Vector3 targetRotationPointerStartRotation;
    engine::Vector3 targetRotationPointerEndRotation;
    engine::Ref<engine::Image> colorChangeImage;
    engine::Color normalColor = engine::Color::White();
    engine::Color warningColor = engine::Color::White();

    // Lowest and highest shown fraction of the warning band, bounds included.
    engine::Vector2 warningFillValue;
    engine::Ref<engine::Image> warningImage;
    float warningTimeLeft = 2;
    engine::Ref<UITween> warningTween;

    // Fraction per second.
    float maxDelataSpeed = 100;
    std::vector<engine::Ref<UITween>> upFillTweening;
    std::vector<engine::Ref<UITween>> downFillTweening;

    void Init(float max, float target);
    void FreshInfo(float currentValue, bool refreshImmediately);
    void FreshPercentInfo();
    void ToggleWarning(bool warnFlag);
    void ToggleFillTweening(const std::vector<engine::Ref<UITween>>& tweens, bool tweenFlag);

    void Update() override;

private:
    std::string Format(float value) const;
    // Where a marker sits at a fraction between the pole positions.
    engine::Vector3 PolePosition(float fraction) const;
};
