#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/achievement_record.h"
#include "framework/data/achievement_stage_record.h"

// One row of the achievements panel: the current stage of one achievement, its progress, its
// cups, and the button that takes the stage's reward once the stage is reached.
class AchievementItem : public engine::Behaviour {
    ENGINE_COMPONENT(AchievementItem, engine::Behaviour)
public:
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> describe;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Image> sliderImage;
    engine::Ref<engine::Image> iconIamge;
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Button> waitButton;
    std::vector<engine::Ref<engine::Image>> cupImages;
    engine::Ref<engine::Image> finishImage;
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::GameObject> rewardObj;
    // Set by the panel.
    std::shared_ptr<AchievementRecord> achievementData;
    std::shared_ptr<AchievementStageRecord> achievementNowStageData;

    static constexpr int kFinishedStages = 4;

    // Refreshes the row from the records; also the receiver of the bus message "SetStage".
    void SetStage();
    void SetFinish(bool isFinish);
    // Takes the current stage: pays its reward and moves on to the next untaken stage.
    void OnGetReward();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int getListener_ = 0;
};
