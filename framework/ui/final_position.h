#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

// Marks a counter of the interface as the place a reward of its kind flies to. Only enabled
// anchors count, and the one enabled last of a kind wins.
class FinalPosition : public engine::Behaviour {
    ENGINE_COMPONENT(FinalPosition, engine::Behaviour)
public:
    enum class PositionType {
        Money = 0,
        Gold = 1,
        Hp = 2,
        LevelTime = 3,
        ChallengeTime = 4,
        Score = 5,
        Bullet = 6,
        Gun = 7,
        None = 8,
        Oil = 9,
        FWindow = 10,
        CheckPoints = 11,
        TokenKeys = 12,
    };

    PositionType positionType = PositionType::Money;

    // Enabled anchors in the order they were enabled.
    static std::vector<engine::Ref<FinalPosition>>& positionList();

    static void AddToList(FinalPosition* item);
    static void RemoveFromList(FinalPosition* item);
    // The anchor of that kind enabled last; none when there is none.
    static FinalPosition* GetFinalPosition(PositionType type);
    // The FWindow anchor's transform, else the active object named "FWindow"; none (and a log
    // line) when neither exists.
    static engine::Transform* GetFWindow();

    void OnEnable() override;
    void OnDisable() override;
};
