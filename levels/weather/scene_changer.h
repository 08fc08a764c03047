#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "levels/weather/weather_data.h"

// The level scene's weather: five presets of sky tint, ambient colour, water, light and rain; one
// of the first four is applied 0.3 s after the scene starts. Rain is switched off while the
// player's vehicle is under cover, when the preset on the sky has rain (before any preset is
// applied: the current level's own preset). A scene without a sky material of its own gets `sky`.
class SceneChanger : public engine::Behaviour {
    ENGINE_COMPONENT(SceneChanger, engine::Behaviour)
public:
    engine::Ref<engine::Material> sky;
    engine::Ref<engine::GameObject> rain;
    engine::Ref<engine::Material> water;
    std::vector<WeatherData> weatherList;
    engine::Ref<engine::Light> light;
    bool startRain = false;

    void Init();
    void FreashScene() { Init(); }
    void SetWeatherData(int index);
    void GetWeatherData(int index);
    void SetWeather1() { SetWeatherData(0); }
    void SetWeather2() { SetWeatherData(1); }
    void SetWeather3() { SetWeatherData(2); }
    void SetWeather4() { SetWeatherData(3); }
    void SetWeather5() { SetWeatherData(4); }
    void GetWeather1() { GetWeatherData(0); }
    void GetWeather2() { GetWeatherData(1); }
    void GetWeather3() { GetWeatherData(2); }
    void GetWeather4() { GetWeatherData(3); }
    void GetWeather5() { GetWeatherData(4); }
    void SetNormal();
    void SetSmallSnow();
    void SetBigSnow();
    void StopRain();
    void StartRain();
    // The preset the current level's record names (its `weather`, 1 to 5), or none.
    const WeatherData* LevelPreset() const;
    // The preset last applied, else the level's own; none when neither exists.
    const WeatherData* RainPreset() const;

    void Awake() override;

private:
    bool ValidIndex(int index, const char* forWhat) const;
    int appliedIndex_ = -1;
};
