// The event-sound component answering the interface's show and hide messages.
#include "engine/audio/event_sounds.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "tests/engine/audio/audio_fixture.h"

using namespace engine;

namespace {

using EventSoundsTest = audiotest::AudioFixture;

// Drives one panel through hide, show and hide again, and reads each result from the manager's
// list of playing sources per group. The component's settings are changed between the messages, so
// the last hide also shows that they are read when a message arrives, not when the component is
// added.
TEST_F(EventSoundsTest, EventSounds_PlayTheConfiguredSoundOnShowAndHide) {
    UseContent(R"({"soundGroups": {
        "Open":  {"volume": 0.4, "variations": ["Audio/beep"]},
        "Close": {"variations": ["Audio/click_01"]} }})");
    Create("SoundManager")->AddComponent<AudioManager>();
    auto* panel = Create("Panel");
    auto* sounds = panel->AddComponent<EventSounds>();
    sounds->showSound = {true, "Open", 0.5f, 0};
    sounds->hideSound = {false, "Close", 1, 0};

    panel->SendMessage("ZEKOUIHide", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(AudioManager::PlayingSourcesOf("Close").empty()) << "switched off";
    panel->SendMessage("ZEKOUIShow", {}, SendMessageOptions::DontRequireReceiver);
    auto playing = AudioManager::PlayingSourcesOf("Open");
    ASSERT_EQ(playing.size(), 1u);
    // The group's volume times the component's own: 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(playing[0]->volume, 0.2f);

    sounds->hideSound.use = true;
    sounds->hideSound.delaySeconds = 0.1f;
    panel->SendMessage("ZEKOUIHide", {}, SendMessageOptions::DontRequireReceiver);
    ASSERT_EQ(AudioManager::PlayingSourcesOf("Close").size(), 1u);
    // With a delay of 0.1 s the source already counts as playing, but its position stays at 0.
    EXPECT_FLOAT_EQ(AudioManager::PlayingSourcesOf("Close")[0]->PlaybackSeconds(), 0);
    EXPECT_TRUE(Logged().Entries().empty());
}

}  // namespace
