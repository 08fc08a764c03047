/*
 * Drives the whole capture service in a stepped scene: taking a shot, the preview that keeps or
 * discards it, the gallery that pages through saved shots, and the badge that counts new ones. A
 * capture finishes at the end of a frame and hands its record to a callback. With auto show on,
 * the preview then holds the manager's inProcess lock and the time scale at 0 until it ends.
 * Folder, clock, badge count and screen size are shared static state, so the fixture sets or
 * restores them around each test.
 */
#include "tools/screenshot/mobile_screenshot_manager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>

#include "engine/core/local_clock.h"
#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "engine/render/image_conversion.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "framework/core/time_manager.h"
#include "tests/support/scene_fixture.h"
#include "tools/screenshot/mobile_screenshot_auto_show.h"
#include "tools/screenshot/mobile_screenshot_brower_button.h"
#include "tools/screenshot/mobile_screenshot_scroll_view.h"
#include "tools/screenshot/texture_utility.h"

namespace {

namespace fs = std::filesystem;
using MobileScreenshot::MobileScreenshotAutoShow;
using MobileScreenshot::MobileScreenshotBrowerButton;
using MobileScreenshot::MobileScreenshotManager;
using MobileScreenshot::ScreenshotRecord;

// The service made from its resource, saving under a temporary folder, at a fixed moment.
class ScreenshotServiceTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Settings::Set("screenshots.folder", DataDir() + "/shots");
        // The colon and the asterisk are dropped from the folder name, which gives the CarParkPro
        // that Folder() expects.
        engine::Settings::Set("app.productName", "Car:Park*Pro");
        // The folder is remembered once worked out, so it has to be forgotten after the setting
        // changes, or a path from an earlier test would be used.
        MobileScreenshotManager::ForgetScreenshotFolder();
        engine::LocalClock::SetFixed(engine::LocalTime{2026, 3, 3, 15, 7, 9, 0});
        MobileScreenshotBrowerButton::FreshElementCount(0);
    }
    void TearDown() override {
        // Some tests end while a preview is still up and the scale is 0; later tests need a
        // running clock.
        TimeManager::SetScale(1);
        engine::LocalClock::SetFixed(std::nullopt);
        engine::Settings::Reset();
        MobileScreenshotManager::ForgetScreenshotFolder();
        engine::Screen::SetSize(1280, 720);
        SceneFixture::TearDown();
    }

    MobileScreenshotManager* Manager() {
        auto* manager = MobileScreenshotManager::Instance();
        EXPECT_NE(manager, nullptr);
        return manager;
    }
    std::string Folder() const { return DataDir() + "/shots/CarParkPro/"; }
    // A capture through the end-of-frame form, returning what the callback got.
    ScreenshotRecord Capture(MobileScreenshotManager* manager, engine::Button* button = nullptr) {
        // The callback fills this local by reference during the Step below. If the manager drops
        // the request, the callback does not run and the record comes back null.
        ScreenshotRecord got;
        manager->GetScreenshot(button, [&](const ScreenshotRecord& record) { got = record; });
        Step();
        return got;
    }
    void WriteShots(int count) {
        fs::create_directories(Folder());
        for (int i = 0; i < count; ++i) {
            auto picture = TextureUtility::CreateColorTexture(engine::Color{0.1f * (i % 10), 0.4f, 0.6f, 1}, 32, 18);
            char name[32];
            // The index becomes the day of January 2026, so i = 0 gives 20260101120000.jpg and i =
            // 11 gives 20260112120000.jpg. Later files are newer by name, and counts up to 31 stay
            // real dates.
            std::snprintf(name, sizeof name, "202601%02d120000.jpg", i + 1);
            engine::ImageConversion::WriteFile(Folder() + name, engine::ImageConversion::EncodeToJPG(*picture, 90));
        }
    }
};

TEST_F(ScreenshotServiceTest, Capture_SavesAFittedShotNamedByTheTimeInTheProductsFolder) {
    // The size has to be set before the manager is made, because the target size is worked out and
    // logged at that point: 1920 / 2400 = 0.8, and 0.8 x 1080 = 864.
    engine::Screen::SetSize(2400, 1080);
    auto* manager = Manager();
    // Without the preview nothing holds the lock after a shot, so the second capture below is
    // accepted.
    manager->screenshotAutoShow->enableAutoShow = false;
    EXPECT_TRUE(Logged().Contains("Screen Size (2400, 1080), Target Size (1920, 864)"));

    ScreenshotRecord record = Capture(manager);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->path, Folder() + "20260303150709.jpg");
    auto saved = engine::ImageConversion::LoadFile(record->path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), 1920);
    EXPECT_EQ(saved->Height(), 864);
    EXPECT_TRUE(Logged().Contains("Save Screenshot " + record->path));

    // A second shot in the same second keeps the first.
    ScreenshotRecord second = Capture(manager);
    // The clock is fixed, so both shots get the same time in their name and the second needs a
    // suffix.
    EXPECT_EQ(second->path, Folder() + "20260303150709_1.jpg");
    EXPECT_TRUE(fs::exists(record->path));
}

TEST_F(ScreenshotServiceTest, Capture_FormatFollowsThePictureSetting) {
    auto* manager = Manager();
    manager->screenshotAutoShow->enableAutoShow = false;
    manager->pictureFormat = "PNG";
    EXPECT_EQ(fs::path(Capture(manager)->path).extension(), ".png");
    // An empty format falls back to JPEG, and the change takes effect on the next capture without
    // making the manager again.
    manager->pictureFormat = "";
    EXPECT_EQ(fs::path(Capture(manager)->path).extension(), ".jpg");
}

TEST_F(ScreenshotServiceTest, Capture_LocksTheButtonUntilThePreviewEnds) {
    auto* manager = Manager();
    auto* button = Create("ShotButton")->AddComponent<engine::Button>();
    Capture(manager, button);
    EXPECT_TRUE(manager->inProcess);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(TimeManager::GetScale(), 0);

    // A tap while the preview is up is dropped.
    ScreenshotRecord dropped = Capture(manager, button);
    // Null here means the request was refused before any picture was taken, unlike a failed write,
    // which returns a record without a path.
    EXPECT_FALSE(dropped);

    manager->screenshotAutoShow->SaveCurrentScreenshot();
    // Keeping the shot does not unlock at once; the closing animation has to run out first.
    StepSeconds(1.6);
    EXPECT_FALSE(manager->inProcess);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(TimeManager::GetScale(), 1);
    EXPECT_EQ(MobileScreenshotBrowerButton::ElementCount(), 1);
    // The badge count goes to Prefs as well as to memory, which lets it outlast the process.
    EXPECT_EQ(engine::Prefs::GetInt(MobileScreenshotBrowerButton::kElementCountKey), 1);
    EXPECT_TRUE(Logged().Contains("EndShowAnimation"));
}

TEST_F(ScreenshotServiceTest, Preview_DiscardDeletesTheShotAndCountsNothing) {
    auto* manager = Manager();
    ScreenshotRecord record = Capture(manager);
    ASSERT_TRUE(fs::exists(record->path));
    manager->screenshotAutoShow->DiscardCurrentScreenshot();
    StepSeconds(1.2);
    EXPECT_FALSE(fs::exists(record->path));
    EXPECT_EQ(MobileScreenshotBrowerButton::ElementCount(), 0);
    EXPECT_FALSE(manager->inProcess);
    EXPECT_FALSE(manager->screenshotAutoShow->gameObject->ActiveSelf());
}

TEST_F(ScreenshotServiceTest, Preview_AutoHideKeepsTheShotAfterTwiceItsDuration) {
    auto* manager = Manager();
    MobileScreenshotAutoShow* preview = manager->screenshotAutoShow.Get();
    // Set before the capture, because the preview decides as it opens whether to show its buttons.
    preview->autoHide = true;
    Capture(manager);
    for (auto& button : preview->buttons) EXPECT_FALSE(button->ActiveSelf());
    // The two checks bracket the moment of closing: still up after 3.9 seconds, gone by 5.9.
    // Nobody presses anything, and the shot still counts as kept.
    StepSeconds(3.9);
    EXPECT_TRUE(preview->gameObject->ActiveSelf());
    EXPECT_TRUE(manager->inProcess);
    StepSeconds(2.0);
    EXPECT_FALSE(preview->gameObject->ActiveSelf());
    EXPECT_FALSE(manager->inProcess);
    EXPECT_EQ(TimeManager::GetScale(), 1);
    EXPECT_EQ(MobileScreenshotBrowerButton::ElementCount(), 1);
}

TEST_F(ScreenshotServiceTest, Preview_ADeclinedCaptureReleasesTheLockAndTheClock) {
    auto* manager = Manager();
    // The folder is looked up before the limit applies, so that the picture is what fails to be
    // written.
    manager->GetScreenshotFolder();
    // A full disk: the file cannot be written, the record comes back without a path and the
    // preview declines it.
    struct rlimit previous {};
    getrlimit(RLIMIT_FSIZE, &previous);
    // By default SIGXFSZ ends the process when a write passes the size limit; ignored, it lets the
    // write fail with an error instead.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = previous;
    // Sixteen bytes is less than any encoded picture. Only the soft limit is lowered, so the
    // process may raise it again.
    tiny.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &tiny);
    ScreenshotRecord record = Capture(manager);
    // The limit covers every file the process writes, so it is lifted before any assertion can
    // leave the test early.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(record);
    EXPECT_TRUE(MobileScreenshot::ScreenshotData::IsNullOrEmpty(record));
    EXPECT_FALSE(manager->inProcess);
    EXPECT_EQ(TimeManager::GetScale(), 1);
    EXPECT_FALSE(manager->screenshotAutoShow->gameObject->ActiveSelf());
}

TEST_F(ScreenshotServiceTest, Gallery_StepsAndLoopsAndClears) {
    WriteShots(12);
    // A count above zero, so the check after Show proves that opening the gallery clears the
    // badge.
    MobileScreenshotBrowerButton::FreshElementCount(3);
    auto* manager = Manager();
    auto* gallery = manager->scrollViewCanvas.Get();
    auto* index = gallery->pageIndexText.Get();

    manager->Show(0);
    Step();
    EXPECT_TRUE(gallery->gameObject->ActiveSelf());
    EXPECT_EQ(MobileScreenshotBrowerButton::ElementCount(), 0);
    EXPECT_EQ(manager->dataList.size(), 12u);
    // The page number is padded to the width of the total: "01 / 12" here, but "1 / 3" for a list
    // of three.
    EXPECT_EQ(index->GetText(), "01 / 12");
    EXPECT_EQ(TimeManager::GetScale(), 0);

    // Stepping back from the first page wraps round to the last.
    gallery->PageStep(-1);
    StepSeconds(1);
    EXPECT_EQ(index->GetText(), "12 / 12");
    gallery->PageStep(1);
    StepSeconds(1);
    EXPECT_EQ(index->GetText(), "01 / 12");

    // Only the pages round the current one hold decoded pictures.
    int decoded = 0;
    for (auto& record : gallery->dataList) decoded += record->tex ? 1 : 0;
    // All twelve records stay in the list, but at most five keep their pixels, so memory does not
    // grow with the number of shots.
    EXPECT_LE(decoded, 5);

    // More than sixty steps one way: the index is shifted back by whole laps.
    for (int i = 0; i < 61; ++i) gallery->PageStep(1, true);
    Step();
    // Whole laps can be taken off without changing the page. From page 1 of 12, 61 steps are five
    // laps and one more, which ends on page 2.
    EXPECT_LT(std::abs(gallery->TargetDataIndex()), 60);
    EXPECT_EQ(index->GetText(), "02 / 12");

    manager->ClearAllScreenshots();
    Step();
    EXPECT_EQ(index->GetText(), "0 / 0");
    EXPECT_TRUE(gallery->emptyListTip->ActiveSelf());
    EXPECT_FALSE(gallery->leftButton->gameObject->ActiveSelf());

    manager->Hide();
    EXPECT_EQ(TimeManager::GetScale(), 1);
    ExpectNothingLoggedAbove(engine::LogLevel::Info);
}

TEST_F(ScreenshotServiceTest, ClearAll_DeletesOnlyTheServicesOwnShots) {
    WriteShots(2);
    // The suffixed name and the other extension must both be recognised as the service's own, so
    // this file has to go too.
    std::ofstream(Folder() + "20260101120000_1.png") << "a second shot of that second";
    std::ofstream(Folder() + "notes.txt") << "not a shot";
    std::ofstream(Folder() + "holiday.jpg") << "someone else's picture";
    Manager()->ClearAllScreenshots();
    std::vector<std::string> left;
    for (auto& entry : fs::directory_iterator(Folder())) left.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"holiday.jpg", "notes.txt"}));
}

TEST_F(ScreenshotServiceTest, Capture_ARelativeFolderIsJoinedByThePlatformsSeparator) {
    // "shots" without any separator, from the data folder as the working directory: the shot is
    // a file in the product's folder under it, not one file named with backslashes.
    const fs::path before = fs::current_path();
    fs::create_directories(DataDir());
    fs::current_path(DataDir());
    engine::Settings::Set("screenshots.folder", "shots");
    // The fixture's SetUp chose another folder; this makes the new relative setting count.
    MobileScreenshotManager::ForgetScreenshotFolder();
    auto* manager = Manager();
    manager->screenshotAutoShow->enableAutoShow = false;
    ScreenshotRecord record = Capture(manager);
    // The working directory belongs to the whole process, so it is put back before an assertion
    // can end the test.
    fs::current_path(before);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->path, "shots/CarParkPro/20260303150709.jpg");
    EXPECT_TRUE(fs::is_regular_file(Folder() + "20260303150709.jpg"));
    for (auto& entry : fs::directory_iterator(DataDir()))
        EXPECT_EQ(entry.path().filename().string().find('\\'), std::string::npos) << entry.path();
}

TEST_F(ScreenshotServiceTest, Gallery_ListsOnlyTheServicesOwnShotsNewestFirst) {
    WriteShots(2);
    std::ofstream(Folder() + "20260102120000_1.png") << "a second shot of that second";
    std::ofstream(Folder() + "notes.txt") << "not a shot";
    std::ofstream(Folder() + "holiday.jpg") << "someone else's picture";
    auto* manager = Manager();
    auto* index = manager->scrollViewCanvas->pageIndexText.Get();
    manager->Show(0);
    Step();
    std::vector<std::string> names;
    for (auto& record : manager->dataList) names.push_back(fs::path(record->path).filename().string());
    // Within one second the suffixed file is the later shot, so it comes before the plain name.
    EXPECT_EQ(names, (std::vector<std::string>{"20260102120000_1.png", "20260102120000.jpg", "20260101120000.jpg"}));
    EXPECT_EQ(index->GetText(), "1 / 3");
    manager->ClearAllScreenshots();
    Step();
    EXPECT_EQ(index->GetText(), "0 / 0");
    // Opening again looks at the folder afresh, where holiday.jpg and notes.txt still lie after
    // the clearing.
    manager->Show(0);
    Step();
    EXPECT_TRUE(manager->dataList.empty()) << "the other files are no shots";
    EXPECT_EQ(index->GetText(), "0 / 0");
}

TEST_F(ScreenshotServiceTest, BrowerButton_BadgeCountSurvivesARestartAndNeverGoesNegative) {
    MobileScreenshotBrowerButton::FreshElementCount(-4);
    // The negative count is stored as 0, so adding 2 below gives 2 and not -2.
    EXPECT_EQ(MobileScreenshotBrowerButton::GetElementCount(), 0);
    MobileScreenshotBrowerButton::AddElementCount(2);
    // The store is closed and opened again on the same folder, so the count checked below has to
    // outlive it.
    engine::Prefs::Close();
    engine::Prefs::Open(DataDir());
    auto* owner = Create("GalleryButton");
    auto* badge = Create("Badge");
    badge->transform->SetParent(owner->transform);
    auto* count = Create("Count")->AddComponent<engine::Text>();
    auto* button = owner->AddComponent<MobileScreenshotBrowerButton>();
    button->dotFlag = badge->transform;
    button->targetElementCountText = count;
    Step();
    EXPECT_EQ(MobileScreenshotBrowerButton::ElementCount(), 2);
    EXPECT_EQ(count->GetText(), "2");
    // The badge is shown and hidden by its scale, full size while there is something to count and
    // zero otherwise; the way down takes a moment, hence the wait below.
    EXPECT_EQ(badge->transform->LocalScale(), engine::Vector3::One());
    MobileScreenshotBrowerButton::ClearElementCount();
    StepSeconds(0.3);
    EXPECT_EQ(badge->transform->LocalScale(), (engine::Vector3{0, 0, 0}));
}

}  // namespace
