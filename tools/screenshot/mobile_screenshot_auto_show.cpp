#include "tools/screenshot/mobile_screenshot_auto_show.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/time_manager.h"
#include "tools/screenshot/mobile_screenshot_brower_button.h"
#include "tools/screenshot/mobile_screenshot_element.h"
#include "tools/screenshot/mobile_screenshot_manager.h"

namespace MobileScreenshot {

ENGINE_REGISTER(MobileScreenshotAutoShow)
void MobileScreenshotAutoShow::Reflect(engine::TypeBuilder<MobileScreenshotAutoShow>& t) {
    t.Field("enableAutoShow", &MobileScreenshotAutoShow::enableAutoShow)
        .Field("autoHide", &MobileScreenshotAutoShow::autoHide)
        .Field("autoHideShowDuration", &MobileScreenshotAutoShow::autoHideShowDuration)
        .Field("hideTweenDuration", &MobileScreenshotAutoShow::hideTweenDuration)
        .Field("delayShow", &MobileScreenshotAutoShow::delayShow)
        .Field("setTimeScale", &MobileScreenshotAutoShow::setTimeScale)
        .Field("showElement", &MobileScreenshotAutoShow::showElement)
        .Field("canvasGroup", &MobileScreenshotAutoShow::canvasGroup)
        .Field("browerButton", &MobileScreenshotAutoShow::browerButton)
        .Field("maxAnimationLocalScale", &MobileScreenshotAutoShow::maxAnimationLocalScale)
        .Field("animationRoot", &MobileScreenshotAutoShow::animationRoot)
        .Field("animationHidePosition", &MobileScreenshotAutoShow::animationHidePosition)
        .Field("animationSavePosition", &MobileScreenshotAutoShow::animationSavePosition)
        .Field("animationSaveInitPosition", &MobileScreenshotAutoShow::animationSaveInitPosition)
        .Field("buttons", &MobileScreenshotAutoShow::buttons)
        .Field("bgMask", &MobileScreenshotAutoShow::bgMask)
        .Field("saveAnimationDurationVector", &MobileScreenshotAutoShow::saveAnimationDurationVector)
        .Field("saveAnimationRotationValueVector", &MobileScreenshotAutoShow::saveAnimationRotationValueVector)
        .Field("saveMoveTweenType", &MobileScreenshotAutoShow::saveMoveTweenType)
        .Method("SaveCurrentScreenshot", &MobileScreenshotAutoShow::SaveCurrentScreenshot)
        .Method("DiscardCurrentScreenshot", &MobileScreenshotAutoShow::DiscardCurrentScreenshot)
        .Method("ActivatePanel", &MobileScreenshotAutoShow::ActivatePanel);
}

void MobileScreenshotAutoShow::Start() {
    if (started_) return;
    started_ = true;
    if (animationRoot) {
        initLocalPosition = animationRoot->transform->LocalPosition();
        initLocalScale_ = animationRoot->transform->LocalScale();
        if (autoHide) {
            initLocalPosition = engine::Vector3{};
            animationRoot->transform->SetLocalPosition(initLocalPosition);
        }
    }
    if (bgMask) initBgMaskColor = bgMask->color;
}

void MobileScreenshotAutoShow::ActivatePanel() { gameObject->SetActive(true); }

void MobileScreenshotAutoShow::KillAnimations() {
    if (animationRoot) engine::Tweens::Kill(animationRoot->transform);
    if (bgMask) engine::Tweens::Kill(bgMask.Get());
}

bool MobileScreenshotAutoShow::ShowWithCheck(const ScreenshotRecord& data) {
    if (!browerButton) browerButton = MobileScreenshotBrowerButton::Instance();
    if (!enableAutoShow || ScreenshotData::IsNullOrEmpty(data)) return false;
    // The layout is recorded before the first show, while it still stands where the scene put it.
    Start();
    // A previous show's animation must not end this one (and release the lock under it).
    KillAnimations();
    if (animationRoot) {
        animationRoot->transform->SetLocalPosition(initLocalPosition);
        animationRoot->transform->SetLocalScale(initLocalScale_);
        animationRoot->transform->SetLocalRotation(engine::Quaternion::Identity());
    }
    if (bgMask) bgMask->color = initBgMaskColor;
    if (delayShow > 0) {
        engine::Tweens::DelayedCall(delayShow, [self = engine::Ref<MobileScreenshotAutoShow>(this)] {
            if (self) self->ActivatePanel();
        }, true);
    } else {
        ActivatePanel();
    }
    if (canvasGroup) canvasGroup->alpha = 1;
    if (showElement) showElement->Load(data);
    intervalLeft = autoHideShowDuration;
    if (autoHide) {
        intervalLeft = autoHideShowDuration * 2;
        for (auto& button : buttons)
            if (button) button->SetActive(false);
    } else {
        for (auto& button : buttons)
            if (button) button->SetActive(true);
    }
    return true;
}

void MobileScreenshotAutoShow::Update() {
    if (setTimeScale) TimeManager::SetScale(0);
    if (!autoHide) return;
    if (intervalLeft > 0) {
        intervalLeft -= engine::Time::unscaledDeltaTime;
        if (intervalLeft <= 0) Hide(false);
        return;
    }
    if (canvasGroup && canvasGroup->alpha > 0) {
        float step = std::clamp(static_cast<float>(engine::Time::unscaledDeltaTime), 0.0f, 0.02f);
        canvasGroup->alpha = std::max(0.0f, canvasGroup->alpha - step / hideTweenDuration);
        if (canvasGroup->alpha <= 0) Hide(true);
    }
}

void MobileScreenshotAutoShow::Hide(bool withoutTween) {
    if (withoutTween) {
        if (canvasGroup) canvasGroup->alpha = 0;
        gameObject->SetActive(false);
        if (setTimeScale) TimeManager::SetScale(1);
        if (auto* manager = MobileScreenshotManager::Instance()) manager->UnlockScreenshotProcess();
        return;
    }
    if (autoHide) BeginSaveAnimation();
    else intervalLeft = -1;
}

void MobileScreenshotAutoShow::SaveCurrentScreenshot() { BeginSaveAnimation(); }

void MobileScreenshotAutoShow::DiscardCurrentScreenshot() {
    if (showElement && showElement->data && !showElement->data->path.empty()) {
        std::error_code error;
        std::filesystem::remove(showElement->data->path, error);
        if (error) engine::Log::Warning("Screenshot could not be deleted: " + error.message(), this);
    }
    BeginHideAnimation(false);
}

void MobileScreenshotAutoShow::HideBackgroundAndButtons() {
    if (bgMask) engine::Tweens::Fade(bgMask.Get(), 0, autoHideShowDuration * 0.25f).SetUpdate(true);
    for (auto& button : buttons)
        if (button) button->SetActive(false);
}

namespace {

float Diagonal(engine::RectTransform* rect) {
    engine::Rect r = rect->GetRect();
    return std::sqrt(r.width * r.width + r.height * r.height);
}

}  // namespace

void MobileScreenshotAutoShow::BeginSaveAnimation() {
    if (!animationRoot) {
        EndAnimation(true);
        return;
    }
    engine::Transform* root = animationRoot->transform;
    const float x = saveAnimationDurationVector.x, y = saveAnimationDurationVector.y, z = saveAnimationDurationVector.z;
    float endScale = maxAnimationLocalScale;
    engine::Vector3 destination;
    if (browerButton && browerButton->gameObject->ActiveInHierarchy() && browerButton->rootTransform) {
        destination = browerButton->rootTransform->transform->Position();
        float own = Diagonal(animationRoot.Get());
        float ratio = own > 0 ? Diagonal(browerButton->rootTransform.Get()) / own : 0;
        endScale = std::clamp(2 * ratio, 0.01f, maxAnimationLocalScale);
    } else if (animationSavePosition) {
        destination = animationSavePosition->transform->Position();
    }
    engine::Vector3 start = animationSaveInitPosition ? animationSaveInitPosition->transform->Position() : root->Position();
    engine::Tweens::Scale(root, endScale, x).SetUpdate(true).SetTarget(root);
    engine::Tweens::LocalRotate(root, {0, 0, saveAnimationRotationValueVector.x}, x).SetRelative().SetUpdate(true).SetTarget(root);
    engine::Tweens::Move(root, start, x).SetUpdate(true).SetTarget(root);

    const float second = x + 0.2f;
    engine::Tweens::Move(root, destination, z).SetEase(saveMoveTweenType).SetDelay(second).SetUpdate(true).SetTarget(root);
    engine::Tweens::Scale(root, endScale * 0.125f, z).SetEase(saveMoveTweenType).SetDelay(second).SetUpdate(true).SetTarget(root);
    engine::Tweens::LocalRotate(root, {0, 0, saveAnimationRotationValueVector.y}, y)
        .SetRelative().SetEase(saveMoveTweenType).SetDelay(second).SetUpdate(true).SetTarget(root);
    engine::Tweens::LocalRotate(root, {0, 0, saveAnimationRotationValueVector.z}, z - y)
        .SetRelative().SetEase(saveMoveTweenType).SetDelay(second + y).SetUpdate(true).SetTarget(root)
        .OnComplete([self = engine::Ref<MobileScreenshotAutoShow>(this)] {
            if (self) self->EndAnimation(true);
        });
    HideBackgroundAndButtons();
}

void MobileScreenshotAutoShow::BeginHideAnimation(bool saveFlag) {
    if (!animationRoot) {
        EndAnimation(saveFlag);
        return;
    }
    engine::Transform* root = animationRoot->transform;
    engine::Vector3 destination = animationHidePosition ? animationHidePosition->transform->Position() : root->Position();
    engine::Tweens::Move(root, destination, autoHideShowDuration * 0.5f).SetUpdate(true).SetTarget(root)
        .OnComplete([self = engine::Ref<MobileScreenshotAutoShow>(this), saveFlag] {
            if (self) self->EndAnimation(saveFlag);
        });
    HideBackgroundAndButtons();
}

void MobileScreenshotAutoShow::EndAnimation(bool addElementFlag) {
    engine::Log::Info("EndShowAnimation");
    if (addElementFlag) MobileScreenshotBrowerButton::AddElementCount(1);
    Hide(true);
    for (auto& button : buttons)
        if (button) button->SetActive(true);
    if (bgMask) bgMask->color = initBgMaskColor;
    if (animationRoot) {
        engine::Transform* root = animationRoot->transform;
        root->SetLocalPosition(initLocalPosition);
        root->SetLocalScale(initLocalScale_);
        root->SetLocalRotation(engine::Quaternion::Identity());
    }
}

}  // namespace MobileScreenshot
