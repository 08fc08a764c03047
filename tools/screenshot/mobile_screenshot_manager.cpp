/*
 * Turns the screen or a set of cameras into a saved picture, and builds the gallery's list from
 * the folder on disk. Both capture paths run the same chain: take the lock, grab the pixels,
 * DealScreenShot, GetFullFileName, TextureToFile, then GetScreenshotResult, which offers the
 * record to the auto-show panel. A shot the panel declines gives the lock back there; for an
 * accepted one that step leaves the lock alone. Listing and deleting go by file name, whose
 * 14-digit stamp is both the sort key and the mark of a shot that may be deleted.
 */
#include "tools/screenshot/mobile_screenshot_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <utility>

#include "engine/app/application.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/local_clock.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/settings.h"
#include "engine/render/camera.h"
#include "engine/render/image_conversion.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/button.h"
#include "engine/ui/screen.h"
#include "framework/core/time_manager.h"
#include "tools/screenshot/mobile_screenshot_auto_show.h"
#include "tools/screenshot/mobile_screenshot_brower_button.h"
#include "tools/screenshot/mobile_screenshot_element.h"
#include "tools/screenshot/mobile_screenshot_scroll_view.h"
#include "tools/screenshot/texture_utility.h"

namespace MobileScreenshot {

namespace {

namespace fs = std::filesystem;

const engine::SettingDefault kScreenshotFolder{
    "screenshots.folder", "", "folder that holds the screenshot folder (the data folder when empty)"};

// Each entry must stay one character long, because RemoveInvlidFileNameChar erases one character
// per hit.
const char* const kInvalidCharList[] = {"\\", "/", ":", "*", "?", "\"", "|", "<", ">"};

}  // namespace

ENGINE_REGISTER(MobileScreenshotManager)
void MobileScreenshotManager::Reflect(engine::TypeBuilder<MobileScreenshotManager>& t) {
    // GetScreenshot has four overloads, so the cast picks the one without parameters for
    // registration.
    t.Field("screenshotAutoShow", &MobileScreenshotManager::screenshotAutoShow)
        .Field("screenshotLogo", &MobileScreenshotManager::screenshotLogo)
        .Field("screenshotLogoAlpha", &MobileScreenshotManager::screenshotLogoAlpha)
        .Field("screenshotLogotAnchor", &MobileScreenshotManager::screenshotLogotAnchor)
        .Field("addLogo", &MobileScreenshotManager::addLogo)
        .Field("limitScreenshotSize", &MobileScreenshotManager::limitScreenshotSize)
        .Field("screenshotTargetSize", &MobileScreenshotManager::screenshotTargetSize)
        .Field("scrollViewCanvas", &MobileScreenshotManager::scrollViewCanvas)
        .Field("pictureFormat", &MobileScreenshotManager::pictureFormat)
        .Field("screenshotButton", &MobileScreenshotManager::screenshotButton)
        .Method("GetScreenshot", static_cast<void (MobileScreenshotManager::*)()>(&MobileScreenshotManager::GetScreenshot))
        .Method("Show", &MobileScreenshotManager::Show)
        .Method("Hide", &MobileScreenshotManager::Hide)
        .Method("ClearAllScreenshots", &MobileScreenshotManager::ClearAllScreenshots)
        .Method("UnlockScreenshotProcess", &MobileScreenshotManager::UnlockScreenshotProcess);
}

MobileScreenshotManager* MobileScreenshotManager::Instance() {
    if (instance) return instance.Get();
    if (auto* found = engine::FindObjectOfType<MobileScreenshotManager>(true)) {
        instance = found;
        return found;
    }
    auto* original = engine::Resources::Load<engine::GameObject>("MobileScreenshotManager");
    if (!original) return nullptr;
    auto* copy = engine::Instantiate(original);
    auto* made = copy ? copy->GetComponent<MobileScreenshotManager>() : nullptr;
    if (!made) {
        engine::Log::Error("The resource MobileScreenshotManager has no MobileScreenshotManager");
        return nullptr;
    }
    instance = made;
    // Init returns at once if Awake has already run it on the copy, so calling it here is harmless
    // and the caller gets a prepared manager either way.
    made->Init();
    return made;
}

void MobileScreenshotManager::Awake() {
    // The first manager to wake takes the slot; a later one still prepares itself but does not
    // replace it.
    if (!instance) instance = this;
    Init();
}

void MobileScreenshotManager::OnDestroy() {
    // The test keeps a second manager, when destroyed, from clearing the slot of the one in use.
    if (instance.Get() == this) instance = nullptr;
}

// Runs once per manager: a second pass would hide a gallery or preview that has been opened since.
void MobileScreenshotManager::Init() {
    if (initFlag) return;
    if (scrollViewCanvas) scrollViewCanvas->gameObject->SetActive(false);
    if (screenshotAutoShow) screenshotAutoShow->gameObject->SetActive(false);
    // The fitted size replaces the configured one, and DealScreenShot scales to it.
    screenshotTargetSize = TextureUtility::GetFitScreenshotSize(screenshotTargetSize);
    initFlag = true;
}

// A null button is allowed: it replaces the button of an earlier capture, and unlocking then just
// clears the flag.
void MobileScreenshotManager::LockScreenshotProcess(engine::Button* button) {
    screenshotButton = button;
    if (button) button->interactable = false;
    inProcess = true;
}

void MobileScreenshotManager::UnlockScreenshotProcess() {
    if (screenshotButton) screenshotButton->interactable = true;
    inProcess = false;
}

// Returns before the picture exists; the record arrives through the callback once the frame has
// ended. A request dropped here does not get its callback called.
void MobileScreenshotManager::GetScreenshot(engine::Button* button,
                                            std::function<void(const ScreenshotRecord&)> callback) {
    if (inProcess) return;
    LockScreenshotProcess(button);
    // Stored after the inProcess test, so a dropped request cannot replace the callback of the
    // capture under way.
    getScreenshotCallbackAction = std::move(callback);
    // Play stops before the wait for the frame's end. If the panel declines the shot,
    // GetScreenshotResult sets the scale back to 1.
    if (screenshotAutoShow && screenshotAutoShow->enableAutoShow && screenshotAutoShow->setTimeScale)
        TimeManager::SetScale(0);
    StartCoroutine(RenderScreenToTexture());
}

engine::Routine MobileScreenshotManager::RenderScreenToTexture() {
    // The capture reads the finished picture, so it has to wait until the frame is drawn.
    co_await engine::WaitForEndOfFrame{};
    std::shared_ptr<engine::Texture2D> captured = engine::ScreenCapture::CaptureScreenshotAsTexture();
    // A null capture runs through the whole chain too: TextureToFile still returns a record, so
    // GetScreenshotResult is reached and can release the lock.
    auto dealt = DealScreenShot(captured);
    currnetScreenshotData = TextureToFile(dealt, GetFullFileName(pictureFormat));
    GetScreenshotResult(currnetScreenshotData, true);
}

// Null is turned away before the lock is taken, so the button and inProcess stay untouched.
ScreenshotRecord MobileScreenshotManager::GetScreenshot(engine::Camera* camera, engine::Button* button) {
    if (!camera) return nullptr;
    return GetScreenshot(std::vector<engine::Camera*>{camera}, button);
}

// Draws, reads back and saves within the call, so the caller gets the record as the return value
// and getScreenshotCallbackAction is not run. Returns null while another capture holds the lock.
ScreenshotRecord MobileScreenshotManager::GetScreenshot(const std::vector<engine::Camera*>& cameras,
                                                        engine::Button* button) {
    if (inProcess) return nullptr;
    LockScreenshotProcess(button);
    const int width = engine::Screen::width, height = engine::Screen::height;
    // Owned by this function and freed when it returns; the cameras get just a raw pointer to it.
    auto target = std::make_unique<engine::RenderTexture>(width, height, 24);
    // Later cameras draw over earlier ones.
    for (engine::Camera* camera : cameras) {
        if (!camera) continue;
        camera->targetTexture = target.get();
        if (auto* device = engine::RenderDevice::Current()) device->RenderCamera(*camera);
    }
    engine::RenderTexture* previous = engine::RenderTexture::Active();
    // The target is active for the read alone. The previous one is put back below, so later
    // drawing does not go to a texture about to be freed.
    engine::RenderTexture::SetActive(target.get());
    auto captured = TextureUtility::CreateTexture(width, height);
    engine::ScreenCapture::ReadPixels(*captured, engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    captured->Apply();
    // Each camera must let go of the target here, or it would keep a dangling pointer after the
    // return.
    for (engine::Camera* camera : cameras)
        if (camera) camera->targetTexture = nullptr;
    engine::RenderTexture::SetActive(previous);

    currnetScreenshotData = TextureToFile(DealScreenShot(captured), GetFullFileName(pictureFormat));
    GetScreenshotResult(currnetScreenshotData, false);
    return currnetScreenshotData;
}

// Settles lock and time after a capture. With no panel, or one that declines, the lock is
// released; otherwise it stays as the panel left it. callCallback is true for the screen capture
// and false for the camera capture.
void MobileScreenshotManager::GetScreenshotResult(const ScreenshotRecord& record, bool callCallback) {
    bool shown = screenshotAutoShow && screenshotAutoShow->ShowWithCheck(record);
    if (!shown) {
        UnlockScreenshotProcess();
        // A declined shot must not leave play frozen by the capture.
        if (screenshotAutoShow && screenshotAutoShow->setTimeScale) TimeManager::SetScale(1);
    } else if (!callCallback && screenshotAutoShow->setTimeScale) {
        // The camera capture has not stopped play yet, unlike the screen capture, which did so in
        // GetScreenshot.
        TimeManager::SetScale(0);
    }
    // Comes last, so the lock and the time scale are settled before the caller's code runs,
    // whether the shot was shown or declined.
    if (callCallback && getScreenshotCallbackAction) getScreenshotCallbackAction(record);
}

// Scales first and stamps second, so the logo is laid on the picture at its final size instead of
// being scaled with it. With both options off the same texture comes back, and null passes
// through.
std::shared_ptr<engine::Texture2D> MobileScreenshotManager::DealScreenShot(std::shared_ptr<engine::Texture2D> texture) const {
    if (!texture) return texture;
    auto result = texture;
    if (limitScreenshotSize) result = TextureUtility::ScaleTexture(*result, screenshotTargetSize);
    if (addLogo && screenshotLogo)
        result = TextureUtility::CombineTexture(result, screenshotLogo.Get(), screenshotLogotAnchor, screenshotLogoAlpha);
    return result;
}

bool MobileScreenshotManager::CheckPreloadScreenshotFlag(const std::vector<MobileScreenshotElement*>& pages,
                                                         const ScreenshotRecord& record) {
    return std::any_of(pages.begin(), pages.end(), [&](MobileScreenshotElement* page) {
        return page && ScreenshotData::Same(page->data.get(), record.get());
    });
}

// The returned record is never null; how far it is filled tells the outcome. Without a texture it
// has neither picture nor path, after a failed write it has the picture alone, and after a
// successful one both.
ScreenshotRecord MobileScreenshotManager::TextureToFile(std::shared_ptr<engine::Texture2D> texture,
                                                        const std::string& path) {
    auto record = std::make_shared<ScreenshotData>();
    if (path.empty()) {
        engine::Log::Info("invalid file path");
        return record;
    }
    std::error_code error;
    // Any older file goes first, so a failed save does not leave a previous picture under this
    // name. A file that does not exist is no error here.
    fs::remove(path, error);
    if (!texture) {
        engine::Log::Error("Screenshot has no picture to save to " + path);
        return record;
    }
    auto bytes = path.find("png") != std::string::npos ? engine::ImageConversion::EncodeToPNG(*texture)
                                                       : engine::ImageConversion::EncodeToJPG(*texture, 100);
    // Set before the write, so the shot can still be shown when the disk refuses it.
    record->tex = texture;
    const fs::path folder = fs::path(path).parent_path();
    // The folder's path is remembered between shots, so the folder itself may have been deleted
    // since it was worked out.
    if (!folder.empty()) fs::create_directories(folder, error);
    if (bytes.empty() || !engine::ImageConversion::WriteFile(path, bytes)) {
        engine::Log::Error("Screenshot could not be written to " + path);
        return record;
    }
    engine::Log::Info("Save Screenshot " + path);
    record->path = path;
    return record;
}

// The result depends on the platform alone, not on the argument: a backslash on Windows, a slash
// elsewhere.
std::string MobileScreenshotManager::FolderSeparatedStr(const std::string&) {
    return std::string(1, fs::path::preferred_separator);
}

// Searches again from the start after each erasure until no listed character is left: "A/B: C"
// becomes "AB C". Separators are among them, so a product name cannot add a folder level.
std::string MobileScreenshotManager::RemoveInvlidFileNameChar(std::string text) {
    for (const char* bad : kInvalidCharList) {
        for (size_t at = text.find(bad); at != std::string::npos; at = text.find(bad)) text.erase(at, 1);
    }
    return text;
}

// Must agree with the names GetFullFileName builds, or new shots would be missing from the
// gallery. "12345678901234_2.png" matches; "12345678901234_.png" does not, since the underscore
// needs a digit after it.
bool MobileScreenshotManager::IsOwnShotName(const std::string& fileName) {
    static const std::regex kOwnName(R"(^\d{14}(_\d+)?\.(jpg|png)$)");
    return std::regex_match(fileName, kOwnName);
}

void MobileScreenshotManager::ForgetScreenshotFolder() { targetSaveFolderPath.clear(); }

std::string MobileScreenshotManager::GetScreenshotFolder() {
    // An empty string means not yet worked out, which is the state ForgetScreenshotFolder
    // restores.
    if (!targetSaveFolderPath.empty()) return targetSaveFolderPath;
    std::string dataFolder = engine::Application::PersistentDataPath();
    if (dataFolder.empty()) dataFolder = engine::Prefs::DataDir();
    std::string base = engine::Settings::GetString("screenshots.folder");
    if (base.empty()) base = dataFolder;
    // The platform's own separator joins the parts, whatever the setting ends with.
    std::string folder = (fs::path(base) / RemoveInvlidFileNameChar(engine::Application::ProductName())).string();
    // GetFullFileName appends the stamp directly, so without this separator the file would land
    // beside the folder with the folder's name in front.
    folder += FolderSeparatedStr(folder);
    std::error_code error;
    fs::create_directories(folder, error);
    // Creating a folder that already exists reports no error, so opening it is the test that it
    // can be read.
    if (!error) fs::directory_iterator(folder, error);
    if (error) {
        // Joining with an empty part adds the trailing separator, so the fallback keeps the same
        // form as the normal folder.
        std::string fallback = (fs::path(dataFolder) / "").string();
        engine::Log::Error("ScreenShot --> Save Folder:" + folder +
                           " Access Denied! --> Use Self persistentDataPath Folder:" + dataFolder);
        folder = fallback;
    }
    engine::Log::Info("ScreenShot Folder: " + folder);
    // The fallback is remembered as well, so a changed setting has no effect until
    // ForgetScreenshotFolder is called.
    targetSaveFolderPath = folder;
    return folder;
}

std::string MobileScreenshotManager::GetFullFileName(const std::string& formatStr) const {
    engine::LocalTime now = engine::LocalClock::Now();
    // An empty format or "jpg" gives .jpg; every other text gives .png.
    std::string extension = formatStr.empty() || formatStr == "jpg" ? ".jpg" : ".png";
    char stamp[32];
    // Zero padding gives each field a fixed width. That makes the 14 digits IsOwnShotName expects
    // and lets text order follow time order.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                  now.second);
    std::string folder = GetScreenshotFolder();
    std::string path = folder + stamp + extension;
    // A second shot in the same second gets a suffix instead of replacing the first.
    std::error_code error;
    // Stops at the first free name: with stamp.jpg and stamp_1.jpg present, the result ends in
    // _2.jpg. A failed test counts as free, so the loop ends on an error too.
    for (int suffix = 1; fs::exists(path, error); ++suffix)
        path = folder + stamp + "_" + std::to_string(suffix) + extension;
    return path;
}

std::vector<std::string> MobileScreenshotManager::LoadScreenshotPaths() const {
    std::vector<std::string> paths;
    std::error_code error;
    std::string folder = GetScreenshotFolder();
    // Makes a folder deleted in the meantime list as empty instead of failing.
    fs::create_directories(folder, error);
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Only the service's own shots: other files in the folder are no pages of the gallery.
        if (it->is_regular_file(error) && IsOwnShotName(it->path().filename().string()))
            paths.push_back(it->path().string());
    }
    if (error) engine::Log::Error("Search screenshots path error :" + error.message());
    // Newest first: by the time in the name, then by the number of a later shot of that second.
    auto order = [](const std::string& path) {
        const std::string name = fs::path(path).filename().string();
        const size_t suffix = name.find('_');
        // Reading stops at the dot, so "_10.jpg" gives 10 and ranks above 9; compared as text,
        // "_9" would come out on top.
        const int number = suffix == std::string::npos ? 0 : std::atoi(name.c_str() + suffix + 1);
        return std::make_pair(name.substr(0, 14), number);
    };
    std::sort(paths.begin(), paths.end(), [&](const std::string& a, const std::string& b) { return order(a) > order(b); });
    return paths;
}

void MobileScreenshotManager::Show(int index) {
    MobileScreenshotBrowerButton::ClearElementCount();
    screenshotFilePathList = LoadScreenshotPaths();
    if (screenshotFilePathList.size() != dataList.size()) {
        // Records whose file is still there stay the same objects, along with any picture they
        // already hold.
        std::erase_if(dataList, [&](const ScreenshotRecord& record) {
            return std::find(screenshotFilePathList.begin(), screenshotFilePathList.end(), record->path) ==
                   screenshotFilePathList.end();
        });
        // Both lists run newest first, so one walk merges them. With files C, B, A and records B,
        // A, step 0 finds B where C belongs and inserts C; steps 1 and 2 then match.
        for (size_t i = 0; i < screenshotFilePathList.size(); ++i) {
            if (i >= dataList.size() || dataList[i]->path != screenshotFilePathList[i])
                dataList.insert(dataList.begin() + static_cast<long>(i),
                                std::make_shared<ScreenshotData>(screenshotFilePathList[i]));
        }
    }
    if (!scrollViewCanvas) {
        engine::Log::Warning("MobileScreenshotManager has no gallery to show", this);
        return;
    }
    // Filled before it is switched on, so the gallery does not open on its old pages.
    scrollViewCanvas->Load(dataList, index);
    scrollViewCanvas->gameObject->SetActive(true);
}

void MobileScreenshotManager::Hide() {
    if (!scrollViewCanvas) return;
    // The gallery's Update sets the scale to 0 on each run when setTimeScale is on, so it is
    // switched off before play resumes.
    scrollViewCanvas->gameObject->SetActive(false);
    if (scrollViewCanvas->setTimeScale) TimeManager::SetScale(1);
}

void MobileScreenshotManager::ClearAllScreenshots() {
    std::error_code error;
    for (const std::string& path : LoadScreenshotPaths()) {
        // Only the service's own shots: whatever else shares the folder is not ours to delete.
        if (!IsOwnShotName(fs::path(path).filename().string())) continue;
        fs::remove(path, error);
        // The first failure ends the deletion; the files after it stay on disk.
        if (error) {
            engine::Log::Error("Clear Screenshot Error : " + error.message());
            break;
        }
    }
    if (scrollViewCanvas && scrollViewCanvas->gameObject->ActiveInHierarchy()) {
        dataList.clear();
        // The index -1 leaves the strip where it stands, while the empty list clears the pages and
        // brings up the empty-list tip.
        scrollViewCanvas->Load(dataList, -1);
    }
    MobileScreenshotBrowerButton::ClearElementCount();
}

}  // namespace MobileScreenshot
