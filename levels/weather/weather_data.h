#pragma once
#include "engine/math/color.h"

namespace engine {
template <typename R>
class RecordBuilder;
}

// One weather preset of a level scene.
struct WeatherData {
    engine::Color skyBoxColor = engine::Color::White();  // the sky material's tint
    engine::Color skyColor = engine::Color::White();     // the ambient sky colour
    engine::Color waterColor = engine::Color::White();   // the water's horizon colour
    engine::Color lightColor = engine::Color::White();   // the main light's colour
    float lightValue = 1;                                // the main light's intensity
    bool rain = false;
    bool fog = false;                                    // linear distance fog from fogStart to fogEnd
    engine::Color fogColor = engine::Color::White();
    float fogStart = 0;
    float fogEnd = 300;

    static void Reflect(engine::RecordBuilder<WeatherData>& b);
};
