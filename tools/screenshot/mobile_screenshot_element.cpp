#include "tools/screenshot/mobile_screenshot_element.h"

#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tools/screenshot/mobile_screenshot_manager.h"
#include "tools/screenshot/mobile_screenshot_scroll_view.h"

namespace MobileScreenshot {

ENGINE_REGISTER(MobileScreenshotElement)
void MobileScreenshotElement::Reflect(engine::TypeBuilder<MobileScreenshotElement>& t) {
    t.Field("image", &MobileScreenshotElement::image)
        .Field("scrollView", &MobileScreenshotElement::scrollView)
        .Field("manager", &MobileScreenshotElement::manager)
        .Field("emptyColor", &MobileScreenshotElement::emptyColor);
}

float MobileScreenshotElement::Width() const {
    if (!image) return 0;
    auto* rect = image->GetComponent<engine::RectTransform>();
    return rect ? rect->GetRect().width : 0;
}

// Pages are user-interface rects, placed by their anchored position.
float MobileScreenshotElement::Position() const {
    if (auto* rect = GetComponent<engine::RectTransform>()) return rect->anchoredPosition.x;
    return transform->LocalPosition().x;
}

void MobileScreenshotElement::SetPosition(float x) {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition.x = x;
        return;
    }
    engine::Vector3 position = transform->LocalPosition();
    position.x = x;
    transform->SetLocalPosition(position);
}

void MobileScreenshotElement::Load(const ScreenshotRecord& targetData) {
    if (!manager) manager = MobileScreenshotManager::Instance();
    if (data && ScreenshotData::Same(data.get(), targetData.get())) {
        if (!targetData || (image && targetData->sprite && image->sprite.Get() == targetData->sprite.get())) return;
    }
    data = targetData;
    ReLoad();
}

void MobileScreenshotElement::ReLoad() {
    if (!image) return;
    if (ScreenshotData::IsNullOrEmpty(data)) {
        image->sprite = nullptr;
        image->color = emptyColor;
        return;
    }
    image->sprite = data->Load(manager.Get());
    image->color = engine::Color{1, 1, 1, 1};
}

void MobileScreenshotElement::Clear() {
    data = nullptr;
    if (!image) return;
    image->sprite = nullptr;
    image->color = emptyColor;
}

bool MobileScreenshotElement::ShowedFlag() const {
    if (!image || !scrollView || !scrollView->showPosition) return false;
    float distance = std::fabs(image->transform->Position().x - scrollView->showPosition->transform->Position().x);
    return distance <= Width() / 2;
}

}  // namespace MobileScreenshot
