#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "tools/screenshot/screenshot_data.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace MobileScreenshot {

class MobileScreenshotBrowerButton;
class MobileScreenshotElement;

// The preview of a new shot: shown over the game (play frozen by default), then kept (the shot
// flies into the gallery button) or discarded (the file is deleted and the shot slides away), or
// kept by itself after a while with `autoHide`. When done it releases the capture lock. All its
// timing is real time, so it plays while the game is frozen.
class MobileScreenshotAutoShow : public engine::Behaviour {
    ENGINE_COMPONENT(MobileScreenshotAutoShow, engine::Behaviour)
public:
    bool enableAutoShow = true;
    bool autoHide = false;
    float autoHideShowDuration = 2;
    float hideTweenDuration = 0.5f;
    float delayShow = -1;
    bool setTimeScale = true;
    float intervalLeft = 0;
    engine::Ref<MobileScreenshotElement> showElement;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<MobileScreenshotBrowerButton> browerButton;
    float maxAnimationLocalScale = 0.25f;
    engine::Ref<engine::RectTransform> animationRoot;
    engine::Ref<engine::RectTransform> animationHidePosition;
    engine::Ref<engine::RectTransform> animationSavePosition;
    engine::Ref<engine::RectTransform> animationSaveInitPosition;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    engine::Ref<engine::Image> bgMask;
    engine::Vector3 saveAnimationDurationVector{0.4f, 0.25f, 0.75f};
    engine::Vector3 saveAnimationRotationValueVector{20, -45, -405};
    int saveMoveTweenType = 1;  // linear
    engine::Vector3 initLocalPosition;
    engine::Color initBgMaskColor;

    // Shows the record; false when previews are off or the record is empty.
    bool ShowWithCheck(const ScreenshotRecord& data);
    void Hide(bool withoutTween);
    void SaveCurrentScreenshot();
    void DiscardCurrentScreenshot();
    void BeginSaveAnimation();
    void BeginHideAnimation(bool saveFlag);
    void EndAnimation(bool addElementFlag);

    void Start() override;
    void Update() override;

private:
    void HideBackgroundAndButtons();
    void KillAnimations();
    void ActivatePanel();

    engine::Vector3 initLocalScale_ = engine::Vector3::One();
    bool started_ = false;
};

}  // namespace MobileScreenshot
