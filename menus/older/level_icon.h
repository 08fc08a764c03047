#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/level_data_record.h"

// A level icon of the older level map (and of the career Pro list): number, stars and lock.
// Pressing an unlocked one stores it as the current mode's level and opens the level scene.
class LevelIcon : public engine::Behaviour {
    ENGINE_COMPONENT(LevelIcon, engine::Behaviour)
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> lockimage;
    int level = 0;
    int starCount = 0;
    bool islock = false;
    bool isCompleted = true;
    engine::Ref<engine::GameObject> starImage;
    std::vector<engine::Ref<engine::Image>> starImages;
    engine::Ref<engine::Image> bgImage;
    std::shared_ptr<LevelDataRecord> levelData;

    void SetLock();
    void SetUnLock();
    void OnClick();
    // Star mark i shows exactly when i < stars.
    void ShowStars(int stars);
};
