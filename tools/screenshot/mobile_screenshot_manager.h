#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"
#include "tools/screenshot/screenshot_data.h"

namespace engine {
class Button;
class Camera;
class Texture2D;
}  // namespace engine

namespace MobileScreenshot {

class MobileScreenshotAutoShow;
class MobileScreenshotScrollView;
class MobileScreenshotElement;

// The screenshot service: captures the screen (or chosen cameras), resizes the shot and stamps
// the logo, saves it as JPEG or PNG in the screenshot folder, hands it to the preview panel and a
// caller's callback, lists and deletes the saved shots and opens the gallery. One capture at a
// time: while one is under way (`inProcess`) further requests are dropped.
class MobileScreenshotManager : public engine::Behaviour {
    ENGINE_COMPONENT(MobileScreenshotManager, engine::Behaviour)
public:
    engine::Ref<MobileScreenshotAutoShow> screenshotAutoShow;
    engine::Ref<engine::Texture2D> screenshotLogo;
    float screenshotLogoAlpha = 1;
    int screenshotLogotAnchor = 8;  // lower right
    bool addLogo = true;
    bool limitScreenshotSize = true;
    engine::Vector2 screenshotTargetSize{1920, 1080};
    engine::Ref<MobileScreenshotScrollView> scrollViewCanvas;
    std::string pictureFormat = "jpg";
    engine::Ref<engine::Button> screenshotButton;
    std::function<void(const ScreenshotRecord&)> getScreenshotCallbackAction;

    std::vector<std::string> screenshotFilePathList;
    std::vector<ScreenshotRecord> dataList;
    ScreenshotRecord currnetScreenshotData = std::make_shared<ScreenshotData>();
    bool inProcess = false;
    bool initFlag = false;

    // The stored manager, else the scene's, else one made from the resource "MobileScreenshotManager".
    static MobileScreenshotManager* Instance();
    void Init();

    // Full-screen capture at the end of this frame.
    void GetScreenshot(engine::Button* button, std::function<void(const ScreenshotRecord&)> callback);
    void GetScreenshot() { GetScreenshot(nullptr, nullptr); }
    // Captures of cameras, at once; none when no camera is given or a capture is under way.
    ScreenshotRecord GetScreenshot(engine::Camera* camera, engine::Button* button);
    ScreenshotRecord GetScreenshot(const std::vector<engine::Camera*>& cameras, engine::Button* button);

    void Show(int index);
    void Hide();
    void ClearAllScreenshots();
    void LockScreenshotProcess(engine::Button* button);
    void UnlockScreenshotProcess();
    std::shared_ptr<engine::Texture2D> DealScreenShot(std::shared_ptr<engine::Texture2D> texture) const;
    static bool CheckPreloadScreenshotFlag(const std::vector<MobileScreenshotElement*>& pages,
                                           const ScreenshotRecord& record);

    static ScreenshotRecord TextureToFile(std::shared_ptr<engine::Texture2D> texture, const std::string& path);
    // The folder shots go to: the setting "screenshots.folder" (the data folder when empty), the
    // product name cleaned of characters no file name may hold, a separator. Computed once.
    static std::string GetScreenshotFolder();
    static std::string FolderSeparatedStr(const std::string& path);
    static std::string RemoveInvlidFileNameChar(std::string text);
    // Whether a file name is one the service writes (14 digits of time, an optional "_n" for a
    // second shot in the same second, jpg or png); only those are ever deleted.
    static bool IsOwnShotName(const std::string& fileName);
    // Forgets the computed folder, for tests and tools that change the data folder.
    static void ForgetScreenshotFolder();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine RenderScreenToTexture();
    std::string GetFullFileName(const std::string& formatStr) const;
    std::vector<std::string> LoadScreenshotPaths() const;
    void GetScreenshotResult(const ScreenshotRecord& record, bool callCallback);

    static inline engine::Ref<MobileScreenshotManager> instance;
    static inline std::string targetSaveFolderPath;
};

}  // namespace MobileScreenshot
