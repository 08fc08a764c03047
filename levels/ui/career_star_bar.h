#pragma once
#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class CarParkGameRule;

// The star bar of a timed career level: shows the next star threshold as a time and plays a star's
// tween ("ShowStar3", then 2, then 1) once the remaining time falls below that star's threshold,
// so the player sees the stars being lost while the clock runs down. Checked once a second of
// game time.
class ShowUIStarsContr : public engine::Behaviour {
    ENGINE_COMPONENT(ShowUIStarsContr, engine::Behaviour)
public:
    static constexpr float kStartDelay = 0.5f;

    engine::Ref<CarParkGameRule> carParkGameRule;
    engine::Ref<engine::Text> StarText;
    float totalTime = 0;
    // Thresholds in whole seconds (halves to the even neighbour).
    float g1st = 0;
    float g2st = 0;
    float g3st = 0;
    // Index 0 for star 1: its tween has not played yet.
    std::array<bool, 3> showStarFlag{true, true, true};
    engine::Ref<engine::RectTransform> startPoint;
    engine::Ref<engine::RectTransform> endPoint;
    std::vector<engine::Ref<engine::Image>> Stars;
    engine::Ref<engine::Image> timeFillImage;
    bool _enable = true;

    void IntData();
    void FreshTime();
    void FreshStar() {}
    static void _FreashTime(float time, engine::Text* text);

    void Start() override;

private:
    engine::Routine DOUpdate();
    CarParkGameRule* Rule() const;
};
