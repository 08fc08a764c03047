// The media player developer scene, headless: its buttons, its typed folder and file, the promotion
// video player and the state text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/media/video_player.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "services/promotion/views/promot_video_player.h"
#include "tests/support/field_typing.h"
#include "tests/support/scene_fixture.h"
#include "tools/demos/medai_player_test_demo.h"

namespace {

namespace fs = std::filesystem;

// Runs the demo scene frame by frame and judges it by its texts, its log lines and the video
// player behind it. SetUp loads the scene and finds the demo component; tests then call its
// methods directly or go through the scene's fields and buttons. Scanning a folder fills the file
// list and the button labels, and loading a file hands its path to the player. The state text is
// read after a step, because it reports what the player was doing in a frame.
class MediaPlayerDemoTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        LoadScene("MediaPlayerDemo");
        Step();
        demo = engine::FindObjectOfType<MedaiPlayerTestDemo>();
        // A fatal failure in SetUp makes the test body be skipped, so tests can use `demo` without
        // checking it.
        ASSERT_NE(demo, nullptr);
    }
    std::string Label(int i) const { return demo->buttons[i]->GetComponentInChildren<engine::Text>()->GetText(); }
    std::string State() const { return demo->stateInfoText->GetText(); }

    // The assertion leaves only this helper; the calling test carries on after the failure is
    // recorded. Two frames follow the click before anything is checked.
    void Tap(const std::string& control) {
        auto* object = engine::GameObject::Find("Canvas/" + control);
        ASSERT_NE(object, nullptr) << control;
        engine::EventSystem::SimulateClick(object);
        Step(2);
    }
    // Reads the text object drawn under the field, not the value the field itself stores.
    static std::string Shown(const std::string& field) {
        return engine::GameObject::Find("Canvas/" + field + "/Text")->GetComponent<engine::Text>()->GetText();
    }

    MedaiPlayerTestDemo* demo = nullptr;
    testing_support::FieldTyping keys{[this] { Step(); }};
};

TEST_F(MediaPlayerDemoTest, SampleClipsPlayThroughThePromotionPlayerAndReportTheirState) {
    // The scene scans a folder on its own at start, before the test asks for one, and finds
    // nothing there.
    EXPECT_TRUE(Logged().Contains("ScanVideoFile: 0 in Folder"));
    demo->ScanVideoFile("Resources/Videos");
    EXPECT_EQ(Label(0), "bars.mp4");
    EXPECT_EQ(Label(1), "sample.mp4");
    // Two clips fill the first two buttons, and a button without a file is labelled "Null".
    EXPECT_EQ(Label(2), "Null");

    demo->buttons[3]->Press();  // no file there: nothing
    EXPECT_FALSE(demo->scrMedia->isPlaying());
    demo->buttons[1]->Press();
    EXPECT_TRUE(Logged().Contains("LoadVideo:" + demo->videoFolder + "/sample.mp4"));
    // A button stores only a file name, so the folder of the latest scan is put in front of it.
    EXPECT_EQ(demo->videoPlayer->VideoFilePath(), demo->videoFolder + "/sample.mp4");
    StepSeconds(1.0);
    // These strings repeat the demo's wording exactly, spelling included, so a change to either
    // side needs the other. The duration is matched by its first digit only, which leaves its
    // decimals open.
    EXPECT_NE(State().find("->Szie :(320 , 180)"), std::string::npos) << State();
    EXPECT_NE(State().find("->Duration :(2"), std::string::npos) << State();
    EXPECT_NE(State().find(" / 50)"), std::string::npos) << State();
    EXPECT_NE(State().find("isPlaying True-> isPaused False-> isPrepared True"), std::string::npos) << State();

    demo->Pause();
    Step();
    EXPECT_NE(State().find("isPlaying False-> isPaused True"), std::string::npos) << State();
    demo->Play();  // after a pause: from the beginning
    Step();
    // A second of video had played before the pause, so a resumed clip would be far beyond frame
    // 1. One frame is allowed for the step just taken.
    EXPECT_LE(demo->scrMedia->frame(), 1);

    demo->ToggleInverseLoop();
    EXPECT_TRUE(demo->scrMedia->isLooping);
    demo->Stop();
    Step();
    // Stop also gives up the prepared clip, while Pause leaves it ready.
    EXPECT_NE(State().find("isPrepared False"), std::string::npos) << State();
}

TEST_F(MediaPlayerDemoTest, ATypedFolderIsScannedAndATypedFileIsPlayed) {
    // Checks that the scene has both fields connected, since the demo is driven through them from
    // here on.
    ASSERT_TRUE(demo->folderInputField && demo->videoFileInputField);
    EXPECT_EQ(Shown("Folder"), demo->videoFolder) << "the folder scanned at start shows in its field";
    EXPECT_EQ(Shown("File"), "sample.mp4");

    const std::string clips = engine::World::Current().ContentDir() + "/Resources/Videos";
    ASSERT_TRUE(keys.TypeInto(engine::GameObject::Find("Canvas/Folder"), clips + "/"));
    Tap("Scan");
    EXPECT_EQ(demo->videoFiles, (std::vector<std::string>{"bars.mp4", "sample.mp4"})) << "the typed folder is scanned";
    EXPECT_EQ(Label(0), "bars.mp4");
    EXPECT_EQ(demo->videoFolder, clips) << "scanned without its trailing slash";

    // A full path is typed this time. It must reach the player as it is, without the scanned
    // folder in front.
    ASSERT_TRUE(keys.Enter(engine::GameObject::Find("Canvas/File"), clips + "/bars.mp4"));
    EXPECT_EQ(demo->currentVideoName, clips + "/bars.mp4") << "the end of editing stores the file";
    Tap("Load");
    EXPECT_EQ(demo->videoPlayer->VideoFilePath(), clips + "/bars.mp4");
    StepSeconds(0.5);
    EXPECT_NE(State().find("isPlaying True"), std::string::npos) << State();

    // Typed paths outside the game's folders are neither scanned nor played.
    ASSERT_TRUE(keys.Enter(engine::GameObject::Find("Canvas/Folder"), "/etc"));
    Tap("Scan");
    // A refused scan also empties the list, so the two names found earlier do not stay on offer.
    EXPECT_TRUE(demo->videoFiles.empty());
    EXPECT_TRUE(Logged().Contains("ScanVideoFile: /etc is not one of the game's folders; not scanned"));
    // The name has a video ending, so it is the folder that gets it refused.
    ASSERT_TRUE(keys.Enter(engine::GameObject::Find("Canvas/File"), "/etc/hosts.mp4"));
    Tap("Load");
    // A refused load leaves the player with the clip it had.
    EXPECT_EQ(demo->videoPlayer->VideoFilePath(), clips + "/bars.mp4");
    EXPECT_TRUE(Logged().Contains("LoadVideo: /etc/hosts.mp4 is not in one of the game's folders; not played"));
}

TEST_F(MediaPlayerDemoTest, SpeedCyclesThroughItsListAndMuteFollowsTheToggle) {
    // Starting from 1, the speeds go up to 4 and wrap round to 0.5, which makes 0.5 the first
    // entry of the list.
    const float kCycle[] = {2, 4, 0.5f, 1};
    for (float expected : kCycle) {
        demo->NextSpeed();
        EXPECT_FLOAT_EQ(demo->currentSpeed, expected);
    }
    demo->SetSpeed(3);
    demo->NextSpeed();
    EXPECT_FLOAT_EQ(demo->currentSpeed, 0.5f) << "a speed not in the list goes to the first";

    demo->ScanVideoFile("Resources/Videos");
    demo->buttons[1]->Press();
    Step();
    EXPECT_GT(demo->scrMedia->deliveredAudioFrames(0), 0) << "the clip's tone plays";
    demo->videoSoundMute->SetIsOn(true);
    Step();
    ASSERT_NE(demo->scrMedia->GetTargetAudioSource(0), nullptr);
    EXPECT_TRUE(demo->scrMedia->GetTargetAudioSource(0)->mute);
    EXPECT_EQ(demo->infoText->GetText(), " -> mute :True");
    EXPECT_TRUE(Logged().Contains("ChangeMuteStateTrue"));
    // The count is a running total, so mute has to freeze it and unmuting has to make it grow
    // again. All steps together take under half a second, well within the clip of about two
    // seconds, so its end cannot be what stops the count.
    const std::int64_t heard = demo->scrMedia->deliveredAudioFrames(0);
    StepSeconds(0.2);
    EXPECT_EQ(demo->scrMedia->deliveredAudioFrames(0), heard);
    demo->videoSoundMute->SetIsOn(false);
    StepSeconds(0.2);
    EXPECT_EQ(demo->infoText->GetText(), " -> mute :False");
    EXPECT_GT(demo->scrMedia->deliveredAudioFrames(0), heard);
}

TEST_F(MediaPlayerDemoTest, ScansOnlyTheGamesFoldersForVideoNames) {
    const std::string folder = DataDir() + "/clips";
    fs::create_directories(folder);
    // Names alone decide: the files hold one letter, yet the upper-case ending is accepted, while
    // a name without an ending and an audio file are left out.
    std::ofstream(folder + "/HOLIDAY.MP4") << "x";
    std::ofstream(folder + "/notes") << "x";
    std::ofstream(folder + "/song.mp3") << "x";
    demo->ScanVideoFile(folder + "/");
    EXPECT_EQ(demo->videoFolder, folder);
    EXPECT_EQ(demo->videoFiles, (std::vector<std::string>{"HOLIDAY.MP4"}));
    EXPECT_EQ(demo->folderInputField->GetText(), folder);

    demo->ScanVideoFile(DataDir() + "/missing");
    EXPECT_TRUE(demo->videoFiles.empty());
    EXPECT_EQ(Label(0), "Null");
    // A missing folder inside the game's data is scanned and reported as holding 0 files, unlike a
    // folder outside, which is refused with a different message.
    EXPECT_TRUE(Logged().Contains("ScanVideoFile: 0 in Folder" + DataDir() + "/missing"));

    demo->ScanVideoFile("/etc");
    EXPECT_TRUE(demo->videoFiles.empty());
    EXPECT_TRUE(Logged().Contains("/etc is not one of the game's folders"));
    demo->LoadVideo("/etc/passwd");
    // No clip was loaded in this test, so an empty path shows that the direct call was refused as
    // well, not just text typed into a field.
    EXPECT_TRUE(demo->videoPlayer->VideoFilePath().empty());
}

}  // namespace
