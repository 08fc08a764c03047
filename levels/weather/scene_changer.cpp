/*
 * Applies weather presets to the render settings, water, light and rain object, and can read the
 * current look back into a preset. Awake makes sure there is a sky material and schedules Init,
 * which picks an index and hands it to SetWeatherData. That method remembers the index, and
 * StopRain and StartRain later use it to decide whether the rain may be switched at all.
 */
#include "levels/weather/scene_changer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/settings.h"
#include "engine/math/random.h"
#include "engine/render/render_settings.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"

void WeatherData::Reflect(engine::RecordBuilder<WeatherData>& b) {
    b.Field("skyBoxColor", &WeatherData::skyBoxColor)
        .Field("skyColor", &WeatherData::skyColor)
        .Field("waterColor", &WeatherData::waterColor)
        .Field("lightColor", &WeatherData::lightColor)
        .Field("lightValue", &WeatherData::lightValue)
        .Field("rain", &WeatherData::rain)
        .Field("fog", &WeatherData::fog)
        .Field("fogColor", &WeatherData::fogColor)
        .Field("fogStart", &WeatherData::fogStart)
        .Field("fogEnd", &WeatherData::fogEnd);
}

ENGINE_REGISTER(SceneChanger)
void SceneChanger::Reflect(engine::TypeBuilder<SceneChanger>& t) {
    t.Field("sky", &SceneChanger::sky)
        .Field("rain", &SceneChanger::rain)
        .Field("water", &SceneChanger::water)
        .Field("weatherList", &SceneChanger::weatherList)
        .Field("light", &SceneChanger::light)
        .Field("startRain", &SceneChanger::startRain)
        .Method("Init", &SceneChanger::Init)
        .Method("FreashScene", &SceneChanger::FreashScene)
        .Method("SetWeatherData", &SceneChanger::SetWeatherData)
        .Method("GetWeatherData", &SceneChanger::GetWeatherData)
        .Method("SetWeather1", &SceneChanger::SetWeather1)
        .Method("SetWeather2", &SceneChanger::SetWeather2)
        .Method("SetWeather3", &SceneChanger::SetWeather3)
        .Method("SetWeather4", &SceneChanger::SetWeather4)
        .Method("SetWeather5", &SceneChanger::SetWeather5)
        .Method("GetWeather1", &SceneChanger::GetWeather1)
        .Method("GetWeather2", &SceneChanger::GetWeather2)
        .Method("GetWeather3", &SceneChanger::GetWeather3)
        .Method("GetWeather4", &SceneChanger::GetWeather4)
        .Method("GetWeather5", &SceneChanger::GetWeather5)
        .Method("SetNormal", &SceneChanger::SetNormal)
        .Method("SetSmallSnow", &SceneChanger::SetSmallSnow)
        .Method("SetBigSnow", &SceneChanger::SetBigSnow)
        .Method("StopRain", &SceneChanger::StopRain)
        .Method("StartRain", &SceneChanger::StartRain);
}

namespace {

constexpr float kInitSeconds = 0.3f;
// Used as the exclusive upper bound of the draw, which gives indices 0 to 3.
constexpr int kRandomPresets = 4;

// Presets count from 1 here because 0 is taken for "no forced choice"; Init subtracts 1 to get the
// list index.
const engine::SettingDefault kForcePreset{
    "weather.forcePreset", 0,
    "Weather preset (1 to 5) every level scene starts with; 0: one of the first four at random", {0, 5}};

}  // namespace

void SceneChanger::Awake() {
    // The field is only a fallback. When the scene already has a skybox, that material stays and
    // receives the preset's tint.
    if (!engine::RenderSettings::Skybox() && sky) engine::RenderSettings::SetSkybox(sky.Get());
    Invoke("Init", kInitSeconds);
}

// Guards both applying and storing. The warning prints index + 1, so index 4 is reported as preset
// 5, the number used in the names SetWeather5 and GetWeather5.
bool SceneChanger::ValidIndex(int index, const char* forWhat) const {
    if (index >= 0 && index < static_cast<int>(weatherList.size())) return true;
    engine::Log::Warning(std::string("SceneChanger: no weather preset ") + std::to_string(index + 1) +
                             " to " + forWhat + "; skipped",
                         gameObject);
    return false;
}

void SceneChanger::Init() {
    // The random pick leaves the fifth preset to the numbered operations.
    int forced = static_cast<int>(engine::Settings::GetInt("weather.forcePreset"));
    // A forced 3 becomes index 2. An index past the end of a short list is refused in
    // SetWeatherData, and the look stays as it was.
    SetWeatherData(forced > 0 ? forced - 1 : engine::Random::Range(0, kRandomPresets));
}

void SceneChanger::SetWeatherData(int index) {
    if (!ValidIndex(index, "apply")) return;
    const WeatherData& preset = weatherList[static_cast<size_t>(index)];
    // Set only after the check, so a refused index leaves RainPreset answering with the preset
    // still on show.
    appliedIndex_ = index;
    if (engine::Material* current = engine::RenderSettings::Skybox())
        current->SetColor("_Tint", preset.skyBoxColor);
    engine::RenderSettings::SetAmbientLight(preset.skyColor);
    if (water) water->SetColor("_horizonColor", preset.waterColor);
    if (light) {
        light->color = preset.lightColor;
        light->intensity = preset.lightValue;
    }
    // The preset's flag decides here, whatever StopRain or StartRain did before.
    if (rain) rain->SetActive(preset.rain);
    engine::FogSettings fog;
    fog.enabled = preset.fog;
    fog.color = preset.fogColor;
    // Start and end distances count only in linear mode, so the mode is set together with them.
    fog.mode = engine::FogMode::Linear;
    fog.start = preset.fogStart;
    fog.end = preset.fogEnd;
    engine::RenderSettings::SetFog(fog);
}

// The reverse of SetWeatherData: the stored preset is overwritten with what the scene shows now.
// The rain flag is not read back and keeps its stored value, as do the colours whose skybox, water
// or light is absent. The applied index does not change.
void SceneChanger::GetWeatherData(int index) {
    if (!ValidIndex(index, "store")) return;
    WeatherData& preset = weatherList[static_cast<size_t>(index)];
    if (engine::Material* current = engine::RenderSettings::Skybox())
        preset.skyBoxColor = current->GetColor("_Tint");
    preset.skyColor = engine::RenderSettings::AmbientLight();
    engine::FogSettings fog = engine::RenderSettings::Fog();
    preset.fog = fog.enabled;
    preset.fogColor = fog.color;
    preset.fogStart = fog.start;
    preset.fogEnd = fog.end;
    if (water) preset.waterColor = water->GetColor("_horizonColor");
    if (light) {
        preset.lightColor = light->color;
        preset.lightValue = light->intensity;
    }
}

// Exposure is separate from the tint a preset sets, so the three exposure methods leave the
// applied preset and its index alone.
void SceneChanger::SetNormal() {
    if (engine::Material* current = engine::RenderSettings::Skybox()) current->SetFloat("_Exposure", 1);
}

void SceneChanger::SetSmallSnow() {
    if (engine::Material* current = engine::RenderSettings::Skybox()) current->SetFloat("_Exposure", 0.87f);
}

void SceneChanger::SetBigSnow() {
    if (sky) sky->SetFloat("_Exposure", 0.7f);
}

// Goes from the current mode to its current level and gives null when either is missing. The
// result points into weatherList, so it must not be kept across a change of that list.
const WeatherData* SceneChanger::LevelPreset() const {
    auto mode = Main::Sington()->GetNowModeData(false);
    auto level = mode ? mode->GetNowLevelData() : nullptr;
    if (GameDataAccess::IsNullOrEmpty(level)) return nullptr;
    int weather = level->GetWeather();
    if (weather < 1) {
        // A record without a weather of its own would name the preset before the first.
        engine::Log::Warning("SceneChanger: level " + level->Key + " has weather " + std::to_string(weather) +
                                 "; preset 1 is used",
                             gameObject);
        weather = 1;
    }
    // Weather 3 gives index 2. With five presets, weather 6 gives index 5 and so null, unlike a
    // value below 1, which falls back to the first preset. An empty list gives null in both cases.
    int index = weather - 1;
    return index < static_cast<int>(weatherList.size()) ? &weatherList[static_cast<size_t>(index)] : nullptr;
}

// The remembered index is checked against the size again because weatherList is public and can
// shrink after a preset was applied.
const WeatherData* SceneChanger::RainPreset() const {
    // The level's record may name a rainy preset while the draw put a clear sky on.
    if (appliedIndex_ >= 0 && appliedIndex_ < static_cast<int>(weatherList.size()))
        return &weatherList[static_cast<size_t>(appliedIndex_)];
    return LevelPreset();
}

void SceneChanger::StopRain() {
    const WeatherData* preset = RainPreset();
    // A dry preset has no rain to stop, and startRain then keeps its value.
    if (!preset || !preset->rain) return;
    if (rain) rain->SetActive(false);
    // The flag is true while the rain is held off and goes back to false in StartRain.
    startRain = true;
}

void SceneChanger::StartRain() {
    const WeatherData* preset = RainPreset();
    // Ending here for a dry preset keeps a vehicle that leaves cover from starting rain under a
    // clear sky.
    if (!preset || !preset->rain) return;
    if (rain) rain->SetActive(true);
    startRain = false;
}
