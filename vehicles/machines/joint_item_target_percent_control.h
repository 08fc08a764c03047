/*
 * Keeps a list of joints beside a target and a current percent. The overload of
 * SetTargetPercentValue without arguments hands the stored fields to the two-argument one, so its
 * caller sets those fields first.
 */
#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/slider.h"
#include "vehicles/machines/joint_item.h"

// Drives every joint under it to one shared percent, for slider-driven or scripted poses.
namespace JointItems {

class JointItemTargetPercentControl : public engine::Behaviour {
    ENGINE_COMPONENT(JointItemTargetPercentControl, engine::Behaviour)
public:
    float targetPercentValue = 0;
    float currentPercentValue = 0;
    std::vector<engine::Ref<JointItem>> itemList;
    bool immediatelyFlag = false;
    bool reverseSliderValue = false;

    void GetJointItems();
    void SetTargetPercentValue(float percent, bool immediately);
    // The percent passed on is currentPercentValue, not targetPercentValue.
    void SetTargetPercentValue() { SetTargetPercentValue(currentPercentValue, immediatelyFlag); }
    void SetSpeedByTime(float time);
    void OnSliderValueControl(engine::Slider* slider);
    void SetActionDirection(int direction);

    void Start() override;
    void Update() override;
};

}  // namespace JointItems
