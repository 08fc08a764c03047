#include "tools/screenshot/mobile_screenshot_demo.h"

#include <cstdio>

#include "engine/app/application.h"
#include "engine/core/local_clock.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tools/screenshot/mobile_screenshot_manager.h"

namespace MobileScreenshot {

ENGINE_REGISTER(MobileScreenshotDemo)
void MobileScreenshotDemo::Reflect(engine::TypeBuilder<MobileScreenshotDemo>& t) {
    t.Field("screenshotSingleCameraButton", &MobileScreenshotDemo::screenshotSingleCameraButton)
        .Field("screenshotCameraListButton", &MobileScreenshotDemo::screenshotCameraListButton)
        .Field("screenshotUIButton", &MobileScreenshotDemo::screenshotUIButton)
        .Field("cameraList", &MobileScreenshotDemo::cameraList)
        .Field("timeText", &MobileScreenshotDemo::timeText)
        .Method("GetScreenshot", &MobileScreenshotDemo::GetScreenshot)
        .Method("GetScreenshotWithSingleCamera", &MobileScreenshotDemo::GetScreenshotWithSingleCamera)
        .Method("GetScreenshotWithCameraList", &MobileScreenshotDemo::GetScreenshotWithCameraList)
        .Method("ClearAllScreenshots", &MobileScreenshotDemo::ClearAllScreenshots);
}

void MobileScreenshotDemo::GetScreenshot() {
    if (auto* manager = MobileScreenshotManager::Instance()) manager->GetScreenshot(screenshotUIButton.Get(), nullptr);
}

void MobileScreenshotDemo::GetScreenshotWithSingleCamera(int index) {
    auto* manager = MobileScreenshotManager::Instance();
    if (!manager || index < 0 || index >= static_cast<int>(cameraList.size())) return;
    manager->GetScreenshot(cameraList[index].Get(), screenshotSingleCameraButton.Get());
}

void MobileScreenshotDemo::GetScreenshotWithCameraList() {
    auto* manager = MobileScreenshotManager::Instance();
    if (!manager) return;
    std::vector<engine::Camera*> cameras;
    for (auto& camera : cameraList)
        if (camera) cameras.push_back(camera.Get());
    manager->GetScreenshot(cameras, screenshotCameraListButton.Get());
}

void MobileScreenshotDemo::ClearAllScreenshots() {
    if (auto* manager = MobileScreenshotManager::Instance()) manager->ClearAllScreenshots();
}

void MobileScreenshotDemo::Update() {
    if (timeText) {
        engine::LocalTime now = engine::LocalClock::Now();
        char text[48];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d  %03d", now.hour, now.minute, now.second, now.millisecond);
        timeText->SetText(text);
    }
    if (engine::Input::GetKeyUp("Escape")) engine::Application::Quit();
}

}  // namespace MobileScreenshot
