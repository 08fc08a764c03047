#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "vehicles/cameras/smooth_follow.h"
#include "vehicles/level_rule_link.h"

// The level rule of a level scene, registered in `single` at its creation. This holds what the
// vehicles use of it: the follow camera, the level's state and the radio's track list.
class CarParkGameRule : public engine::Behaviour, public LevelRuleLink {
    ENGINE_COMPONENT(CarParkGameRule, engine::Behaviour)
public:
    enum class GameState { starting = 0, running = 1, pause = 2, stop = 3 };

    static inline engine::Ref<CarParkGameRule> single;

    engine::Ref<SmoothFollow> followCamera;
    GameState gameState = GameState::starting;
    // The level's music, by track name in the playlist "InGame".
    std::vector<std::string> musicList;
    int nowMusicIndex = -1;

    std::string PlayNextMuisc() override;

    SmoothFollow* RuleFollowCamera() const override { return followCamera.Get(); }
    bool IsLevelRunning() const override { return gameState == GameState::running; }

    void Awake() override;
    void OnDestroy() override;
};
