#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Camera;
class Text;
}  // namespace engine

namespace MobileScreenshot {

// A test screen that drives the screenshot module from its buttons.
class MobileScreenshotDemo : public engine::Behaviour {
    ENGINE_COMPONENT(MobileScreenshotDemo, engine::Behaviour)
public:
    engine::Ref<engine::Button> screenshotSingleCameraButton;
    engine::Ref<engine::Button> screenshotCameraListButton;
    engine::Ref<engine::Button> screenshotUIButton;
    std::vector<engine::Ref<engine::Camera>> cameraList;
    engine::Ref<engine::Text> timeText;

    void GetScreenshot();
    void GetScreenshotWithSingleCamera(int index);
    void GetScreenshotWithCameraList();
    void ClearAllScreenshots();

    void Update() override;
};

}  // namespace MobileScreenshot
