#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/ui/ui_animation.h"

// The more-games button's call for attention: while the more-games list page is ready it shows
// `hasObject` and, every `timeDuration` seconds of real time, plays its sprite sequence once and
// then the show tween `uitweenname`; while the page is not ready it shows `noObject` and plays nothing.
class MoreGameAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(MoreGameAnimation, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> hasObject;
    engine::Ref<engine::GameObject> noObject;
    float timeDuration = 5;
    engine::Ref<UiAnimation> buttonAnimation;
    std::string uitweenname = "peboShake";
    float timer = 0;
    bool isPlaying = false;

    void EndPlayAnimation();

    void Start() override;
    void Update() override;

private:
    double endAt_ = -1;  // real time at which a looping animation counts as ended
};
