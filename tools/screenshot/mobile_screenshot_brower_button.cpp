#include "tools/screenshot/mobile_screenshot_brower_button.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tools/screenshot/mobile_screenshot_manager.h"

namespace MobileScreenshot {

ENGINE_REGISTER(MobileScreenshotBrowerButton)
void MobileScreenshotBrowerButton::Reflect(engine::TypeBuilder<MobileScreenshotBrowerButton>& t) {
    t.Field("dotFlag", &MobileScreenshotBrowerButton::dotFlag)
        .Field("targetElementCountText", &MobileScreenshotBrowerButton::targetElementCountText)
        .Field("rootTransform", &MobileScreenshotBrowerButton::rootTransform)
        .Method("ShowScreenshotBrowser", &MobileScreenshotBrowerButton::ShowScreenshotBrowser)
        .Method("ShowScreenshotBrowserWithIndex", &MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex);
}

int MobileScreenshotBrowerButton::GetElementCount() { return engine::Prefs::GetInt(kElementCountKey, 0); }
void MobileScreenshotBrowerButton::SetElementCount(int count) { engine::Prefs::SetInt(kElementCountKey, count); }

void MobileScreenshotBrowerButton::FreshElementCount(int count) {
    elementCount = std::max(count, 0);
    SetElementCount(elementCount);
    if (instance) instance->Refresh(true);
}

void MobileScreenshotBrowerButton::Start() {
    instance = this;
    if (!rootTransform) rootTransform = GetComponent<engine::RectTransform>();
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener([self = engine::Ref<MobileScreenshotBrowerButton>(this)] {
            if (self) self->ShowScreenshotBrowser();
        });
    }
    elementCount = std::max(GetElementCount(), 0);
    Refresh(false);
}

void MobileScreenshotBrowerButton::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowser() {
    if (auto* manager = MobileScreenshotManager::Instance()) manager->Show(0);
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex() {
    int index = elementCount;
    if (auto* manager = MobileScreenshotManager::Instance()) manager->Show(index);
}

void MobileScreenshotBrowerButton::Refresh(bool animate) {
    if (targetElementCountText) targetElementCountText->SetText(std::to_string(elementCount));
    if (!dotFlag) return;
    engine::Transform* badge = dotFlag.Get();
    engine::Tweens::Kill(badge);
    if (elementCount == 0) {
        if (animate) engine::Tweens::Scale(badge, 0.0f, 0.2f).SetUpdate(true).SetTarget(badge);
        else badge->SetLocalScale(engine::Vector3{0, 0, 0});
        return;
    }
    if (!animate) {
        badge->SetLocalScale(engine::Vector3::One());
    } else if (badge->LocalScale() != engine::Vector3::One()) {
        engine::Tweens::Scale(badge, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetUpdate(true).SetTarget(badge);
    } else {
        engine::Tweens::Scale(badge, 1.2f, 0.2f).SetLoops(2, engine::LoopType::Yoyo).SetUpdate(true).SetTarget(badge);
    }
}

}  // namespace MobileScreenshot
