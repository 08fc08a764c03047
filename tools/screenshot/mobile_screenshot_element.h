#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "tools/screenshot/screenshot_data.h"

namespace engine {
class Image;
}

namespace MobileScreenshot {

class MobileScreenshotManager;
class MobileScreenshotScrollView;

// One page of the gallery: the image of the shot it stands for.
class MobileScreenshotElement : public engine::Behaviour {
    ENGINE_COMPONENT(MobileScreenshotElement, engine::Behaviour)
public:
    engine::Ref<engine::Image> image;
    engine::Ref<MobileScreenshotScrollView> scrollView;
    engine::Ref<MobileScreenshotManager> manager;
    engine::Color emptyColor{0.5f, 0.5f, 0.5f, 1};
    ScreenshotRecord data;

    // Width of the image's rect.
    float Width() const;
    // The page's local x.
    float Position() const;
    void SetPosition(float x);

    // Shows the record, decoding it only when the page did not already show it.
    void Load(const ScreenshotRecord& targetData);
    void ReLoad();
    void Clear();
    // Whether the page stands at the gallery's centre.
    bool ShowedFlag() const;
};

}  // namespace MobileScreenshot
