#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "framework/ui/tranform_scale_tween.h"

// A drop-off area that accepts one colour. A box of its colour set inside counts, buys `addTime`
// seconds for the area and the level clock and adds to the run's delivered boxes; taking it out
// takes all of that back. A wrong colour only plays its sound. The area counts down with the level
// clock and switches itself off at zero. The fork's parts ("shovelCollider") inside are counted so
// a loading step can wait for the fork to back out.
class ForkliftBoxArea : public engine::Behaviour {
    ENGINE_COMPONENT(ForkliftBoxArea, engine::Behaviour)
public:
    static constexpr const char* kShovelName = "shovelCollider";

    int boxNumber = 0;
    int id = 0;
    engine::Ref<engine::Text> boxNumberText;
    engine::Ref<engine::Text> remainTimeText;
    int shovelColliderHit = 0;
    float startTime = 60;
    float addTime = 5;
    bool updateTime = true;
    std::vector<engine::Ref<engine::GameObject>> forkliftBox;
    // The blinking highlight: the child that answers "StartMaterialAnimation" and
    // "StopMaterialAnimation".
    engine::Ref<engine::GameObject> matColorAnim;

    void SetForkliftBoxFreesed(bool isFreesed);
    void DoUpdateTime();
    void DoAnim();
    void StartHighlight();
    void StopHighlight();
    bool Closed() const { return closed_; }

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    engine::Routine Countdown();
    engine::Routine FollowLevelClock();
    void Count(engine::GameObject* box, int change);
    // Once the countdown is over, switching the collider off must not count the boxes out; boxes
    // frozen onto the area are not counted out either when their bodies go.
    bool closed_ = false;
    bool frozen_ = false;
};
