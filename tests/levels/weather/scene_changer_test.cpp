// The weather of a level scene: a random one of the first four presets 0.3 s after the start, a
// preset's sky tint, ambient colour, light and rain applied, the rain switched under cover only
// when the level's own preset has rain (a level without a weather falls back to preset 1), and
// the rain's flat looping sound silent while paused or with the mixer at 0.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_manager.h"
#include "engine/core/prefs.h"
#include "engine/math/random.h"
#include "engine/render/render_settings.h"
#include "framework/core/time_manager.h"
#include "framework/data/main.h"
#include "levels/weather/no_rain_trigger.h"
#include "levels/weather/scene_changer.h"
#include "levels/weather/weather_follow.h"
#include "tests/support/game_data_scene_fixture.h"

namespace {

// Builds one inactive weather object with five numbered presets and checks how they reach the
// scene. A test sets what it needs, activates the object, then either steps time for the delayed
// draw or calls the setters directly, and reads the result from the light, the sky material, the
// render settings and the rain object. The setters copy a preset into the scene and the getters
// copy the scene back into a preset, so several checks depend on what was applied just before.
// Render settings, time scale and mixer volume are shared state, put back after use.
constexpr double kFrame = 0.02;

class SceneChangerTest : public testing_support::GameDataSceneFixture {
protected:
    // The object is switched off before the component is added, so the sky, light, rain and
    // presets are all in place when a test activates it and its startup code runs.
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        sky = std::make_unique<engine::Material>();
        sky->SetColor("_Tint", engine::Color::White());
        auto* object = Create("Weather");
        object->SetActive(false);
        changer = object->AddComponent<SceneChanger>();
        changer->sky = sky.get();
        changer->light = Create("Sun")->AddComponent<engine::Light>();
        changer->rain = Create("Rain");
        // Tint, ambient colour and intensity differ from preset to preset, so a wrong index shows
        // up in a comparison. The intensities run 1.2, 1.0, 0.8, 0.6, 0.4, and only the fifth
        // preset has rain.
        for (int i = 0; i < 5; ++i) {
            WeatherData preset;
            preset.skyBoxColor = engine::Color(0.1f * static_cast<float>(i + 1), 0.5f, 0.5f, 1);
            preset.skyColor = engine::Color(0.05f * static_cast<float>(i + 1), 0.1f, 0.1f, 1);
            preset.lightColor = engine::Color(1, 0.9f, 0.8f, 1);
            preset.lightValue = 1.2f - 0.2f * static_cast<float>(i);
            preset.rain = i == 4;
            changer->weatherList.push_back(preset);
        }
    }
    // The settings hold a plain pointer to the material this fixture owns, so it is withdrawn
    // before the material is destroyed. The scale is reset here because one test pauses time.
    void TearDown() override {
        engine::RenderSettings::SetSkybox(nullptr);
        TimeManager::SetScale(1);
        GameDataSceneFixture::TearDown();
    }
    // Which preset is on: read back from the light's intensity.
    int AppliedPreset() const {
        // An intensity of 0.8 gives (1.2 - 0.8) / 0.2 = 2, and adding 1 makes it preset 3. The
        // added half rounds to the nearest step, so a quotient just below 2 does not fall to
        // preset 2. The result means something only while the light carries a preset's own
        // intensity.
        return static_cast<int>((1.2f - changer->light->intensity) / 0.2f + 0.5f) + 1;
    }
    // Writes the weather into the current level's record, counted from 1 like the SetWeather
    // methods. This changes neither the sky nor the rain by itself.
    void LevelWeather(int weather) {
        Main::Sington()->GetNowModeData(false)->GetNowLevelData()->SetWeather(weather);
    }

    std::unique_ptr<engine::Material> sky;
    SceneChanger* changer = nullptr;
};

TEST_F(SceneChangerTest, SceneChanger_AppliesOneOfTheFirstFourPresetsAfterAThirdOfASecond) {
    changer->gameObject->SetActive(true);
    EXPECT_EQ(engine::RenderSettings::Skybox(), sky.get()) << "the scene had no sky of its own";
    // Thirteen frames reach 0.26 s, short of the delay, and the three frames below reach 0.32 s,
    // just past it.
    StepSeconds(0.26, kFrame);
    EXPECT_FLOAT_EQ(changer->light->intensity, 1) << "nothing yet";
    StepSeconds(0.06, kFrame);
    int first = AppliedPreset();
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 4);
    std::set<int> seen;
    // Init draws and applies at once, with no frame in between. Fixed seeds make the 60 draws the
    // same on each run.
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        engine::Random::InitState(seed);
        changer->Init();
        seen.insert(AppliedPreset());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4})) << "the fifth preset is never drawn";
}

TEST_F(SceneChangerTest, SetWeatherData_SetsSkyAmbientLightAndRainAndGetWeatherDataReadsThemBack) {
    changer->gameObject->SetActive(true);
    changer->SetWeather5();
    EXPECT_TRUE(changer->rain->ActiveSelf());
    EXPECT_EQ(sky->GetColor("_Tint"), changer->weatherList[4].skyBoxColor);
    EXPECT_EQ(engine::RenderSettings::AmbientLight(), changer->weatherList[4].skyColor);
    EXPECT_FLOAT_EQ(changer->light->intensity, 0.4f);
    // Leaves preset 2 on the sky, which the read-back below relies on.
    changer->SetWeather2();
    EXPECT_FALSE(changer->rain->ActiveSelf()) << "a preset without rain hides it";

    changer->light->intensity = 0.77f;
    // Reads the scene into preset 5: the changed intensity 0.77 and the tint left by preset 2. The
    // rain object is hidden at this moment, yet the preset's rain flag is not overwritten.
    changer->GetWeather5();
    EXPECT_FLOAT_EQ(changer->weatherList[4].lightValue, 0.77f);
    EXPECT_EQ(changer->weatherList[4].skyBoxColor, changer->weatherList[1].skyBoxColor);
    EXPECT_TRUE(changer->weatherList[4].rain) << "the rain flag stays";

    // Heavy snow darkens the snow sky; normal and light snow the scene's current sky.
    auto other = std::make_unique<engine::Material>();
    // With a second material as the scene's sky, the checks can tell a write to the changer's own
    // sky from a write to the current one.
    engine::RenderSettings::SetSkybox(other.get());
    changer->SetBigSnow();
    EXPECT_FLOAT_EQ(sky->GetFloat("_Exposure"), 0.7f);
    changer->SetSmallSnow();
    EXPECT_FLOAT_EQ(other->GetFloat("_Exposure"), 0.87f);
    changer->SetNormal();
    EXPECT_FLOAT_EQ(other->GetFloat("_Exposure"), 1);
    // The index counts from 0 and the message from 1, so index 7 is reported as preset 8. The list
    // has five entries.
    changer->SetWeatherData(7);
    EXPECT_TRUE(Logged().Contains("no weather preset 8"));
}

TEST_F(SceneChangerTest, SetWeatherData_SetsTheScenesFogAndGetWeatherDataReadsItBack) {
    changer->gameObject->SetActive(true);
    // A reference into the list, valid as long as nothing is added to it.
    WeatherData& storm = changer->weatherList[4];
    storm.fog = true;
    storm.fogColor = engine::Color(0.4f, 0.45f, 0.5f, 1);
    storm.fogStart = 15;
    storm.fogEnd = 170;
    changer->SetWeather5();
    // A copy of the storm's fog, which keeps its colour and its enabled flag after preset 1 has
    // cleared the scene's fog.
    engine::FogSettings fog = engine::RenderSettings::Fog();
    EXPECT_TRUE(fog.enabled);
    EXPECT_EQ(fog.mode, engine::FogMode::Linear);
    EXPECT_EQ(fog.color, storm.fogColor);
    EXPECT_FLOAT_EQ(fog.start, 15);
    EXPECT_FLOAT_EQ(fog.end, 170);
    changer->SetWeather1();
    EXPECT_FALSE(engine::RenderSettings::Fog().enabled) << "a preset without fog clears it";

    // Only the end distance changes, so preset 1 must read back enabled fog in the storm's colour,
    // ending at 240.
    fog.end = 240;
    engine::RenderSettings::SetFog(fog);
    changer->GetWeather1();
    EXPECT_TRUE(changer->weatherList[0].fog);
    EXPECT_FLOAT_EQ(changer->weatherList[0].fogEnd, 240);
    EXPECT_EQ(changer->weatherList[0].fogColor, storm.fogColor);
}

TEST_F(SceneChangerTest, CoveredArea_SwitchesTheRainOnlyWhenTheLevelsPresetHasRain) {
    changer->gameObject->SetActive(true);
    changer->rain->SetActive(true);
    struct Case {
        int weather;
        bool switches;
    };
    // No frame is stepped here, so no preset has been drawn yet and the level's record decides.
    // Weather 0 falls back to preset 1, which is dry, and so behaves like weather 2.
    for (const Case& c : {Case{5, true}, Case{2, false}, Case{0, false}}) {
        LevelWeather(c.weather);
        changer->rain->SetActive(true);
        changer->StopRain();
        EXPECT_EQ(changer->rain->ActiveSelf(), !c.switches) << c.weather;
        EXPECT_EQ(changer->startRain, c.switches) << c.weather;
        changer->StartRain();
        EXPECT_TRUE(changer->rain->ActiveSelf()) << c.weather;
        EXPECT_FALSE(changer->startRain);
    }
    EXPECT_TRUE(Logged().Contains("has weather 0; preset 1 is used"));
}

TEST_F(SceneChangerTest, CoveredArea_FollowsThePresetOnTheSkyNotTheLevelsRecord) {
    // A rainy level record under a drawn clear sky keeps the rain off when the cover is left,
    // and a rainy sky over a clear record still loses its rain under cover.
    changer->gameObject->SetActive(true);
    struct Case {
        int weather, applied;
        bool rainAfterCover;
    };
    // With record 5 and preset 1 applied, the rain is off before, under and after the cover. With
    // record 2 and preset 5 it goes on, off and on again.
    for (const Case& c : {Case{5, 1, false}, Case{5, 3, false}, Case{2, 5, true}, Case{5, 5, true}}) {
        LevelWeather(c.weather);
        // The table counts presets from 1, the method from 0.
        changer->SetWeatherData(c.applied - 1);
        EXPECT_EQ(changer->rain->ActiveSelf(), c.applied == 5) << c.weather << " " << c.applied;
        changer->StopRain();
        EXPECT_FALSE(changer->rain->ActiveSelf()) << c.weather << " " << c.applied;
        changer->StartRain();
        EXPECT_EQ(changer->rain->ActiveSelf(), c.rainAfterCover) << c.weather << " " << c.applied;
    }
}

TEST_F(SceneChangerTest, WeatherFollow_KeepsAboveItsTargetAndIsSilentWhilePausedOrMuted) {
    auto* target = Create("Camera")->transform;
    target->SetPosition({10, 1, 20});
    auto* follow = Create("RainFollow")->AddComponent<weatherFollow>();
    follow->target = target;
    follow->offset = {0, 5, 0};
    Step(2, kFrame);
    EXPECT_EQ(follow->transform->Position(), (engine::Vector3{10, 6, 20}));
    ASSERT_NE(follow->rainaudio, nullptr);
    EXPECT_TRUE(follow->rainaudio->loop);
    EXPECT_FLOAT_EQ(follow->rainaudio->spatialBlend, 0);
    EXPECT_FLOAT_EQ(follow->rainaudio->volume, 1) << "no saved mixer volume";
    TimeManager::SetScale(0);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(follow->rainaudio->volume, 0) << "paused";
    // Time runs again before the mixer is muted, so the second silence can come only from the
    // saved volume.
    TimeManager::SetScale(1);
    engine::AudioManager::SetPersistentMixerVolume(0);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(follow->rainaudio->volume, 0) << "the mixer saved at 0";
    engine::AudioManager::SetPersistentMixerVolume(1);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(follow->rainaudio->volume, 1);
}

}  // namespace
