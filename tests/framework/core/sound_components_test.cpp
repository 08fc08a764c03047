// The small sound components: sources put under the switches, click sources, a scene's music and
// a named sound on request.
#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/audio/playlist_controller.h"
#include "engine/core/transform.h"
#include "framework/core/audio_group_play_sound.h"
#include "framework/core/bgm_stay_ctrl.h"
#include "framework/core/button_sound.h"
#include "framework/core/notification_center.h"
#include "framework/core/sound_open_close.h"
#include "framework/core/sound_setting.h"
#include "tests/support/scene_fixture.h"

namespace {

// The base SetUp runs before the audio manager is created, so each test body starts in a ready
// world that already has its manager.
class SoundComponentsTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Create("SoundManager")->AddComponent<engine::AudioManager>();
    }
    // Puts a source on a child object of its own. The active flag is applied last, so a child made
    // inactive still carries its source and can be switched on later in a test.
    engine::AudioSource* SourceUnder(engine::GameObject* parent, const std::string& name, bool active = true) {
        auto* object = Create(name);
        object->transform->SetParent(parent->transform);
        auto* source = object->AddComponent<engine::AudioSource>();
        object->SetActive(active);
        return source;
    }
};

TEST_F(SoundComponentsTest, SoundOpenClose_PutsItsActiveSourcesUnderTheSwitchAndSearchesAgainOnClose) {
    // The switch is muted before any source exists, so a muted source later shows that the
    // component applied the stored state to it.
    SoundSetting::SetMixerMuted(true);
    auto* root = Create("Machine");
    // The machine stays inactive until its sources and the owner are attached, so switching it on
    // presents the whole hierarchy at once.
    root->SetActive(false);
    auto* own = root->AddComponent<engine::AudioSource>();
    auto* child = SourceUnder(root, "Motor");
    auto* hidden = SourceUnder(root, "Spare", false);
    auto* owner = root->AddComponent<SoundOpenClose>();
    root->SetActive(true);
    // The machine's own source and Motor make 2. Spare is inactive, so it is neither listed nor
    // muted.
    EXPECT_EQ(owner->audioSource.size(), 2u);
    EXPECT_TRUE(own->mute);
    EXPECT_TRUE(child->mute);
    EXPECT_FALSE(hidden->mute);

    hidden->gameObject->SetActive(true);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "CloseAudioSource");
    // Spare is active by now, so the search made on the close notification finds 2 + 1 = 3
    // sources.
    EXPECT_EQ(owner->audioSource.size(), 3u);
    EXPECT_TRUE(hidden->mute);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OpenAudioSource");
    // The mixer switch is still muted, and opening follows that switch instead of unmuting
    // regardless.
    EXPECT_TRUE(hidden->mute);
}

TEST_F(SoundComponentsTest, ButtonSounds_AddAQuietClickSourceAndOnlyTheOnClickOneFollowsTheSwitch) {
    SoundSetting::SetMixerMuted(true);
    auto* plain = Create("Plain")->AddComponent<ButtonSound>();
    auto* switched = Create("Switched")->AddComponent<ButtonSoundOnClick>();
    ASSERT_NE(plain->source, nullptr);
    ASSERT_NE(switched->source, nullptr);
    EXPECT_FALSE(plain->source->loop);
    EXPECT_FALSE(plain->source->IsPlaying());
    // The mixer is muted here too, so this false shows that the plain button does not follow the
    // switch.
    EXPECT_FALSE(plain->source->mute);
    EXPECT_TRUE(switched->source->mute);
}

TEST_F(SoundComponentsTest, BGMStayCtrl_StartsItsPlaylistATenthAfterCreation) {
    auto* object = Create("Music");
    object->SetActive(false);
    // The name is set while the object is inactive, so it is in place when the component first
    // runs.
    object->AddComponent<BGMStayCtrl>()->MusicName = "InGame";
    object->SetActive(true);
    engine::PlaylistController* controller = engine::AudioManager::OnlyPlaylistController();
    // At 0.05 s the tenth has not passed; the next step brings the total to 0.15 s, which is
    // beyond it.
    StepSeconds(0.05);
    EXPECT_FALSE(controller->IsPlaying());
    StepSeconds(0.1);
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_EQ(controller->CurrentPlaylistName(), "InGame");
}

TEST_F(SoundComponentsTest, AudioGroupPlaySound_PlaysItsGroupAndIgnoresAnEmptyName) {
    auto* player = Create("Button")->AddComponent<AudioGroupPlaySound>();
    // No group name is set yet, so this call must return quietly, without a log line that mentions
    // a sound.
    player->PlaySound();
    EXPECT_FALSE(Logged().Contains("sound"));
    player->audioGroupName = "Buy";
    player->PlaySound();
    EXPECT_EQ(engine::AudioManager::PlayingSourcesOf("Buy").size(), 1u);
}

}  // namespace
