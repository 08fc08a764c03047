#pragma once
#include <memory>

#include "engine/assets/sprite.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/level_data_record.h"

// One level of the crane mode's list: number, lock, and the level picture in full colour once the
// level is completed. Pressing an unlocked one starts the level.
class CraneModeIcon : public engine::Behaviour {
    ENGINE_COMPONENT(CraneModeIcon, engine::Behaviour)
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> lockimage;
    int level = 0;
    int starCount = 0;
    bool islock = false;
    engine::Ref<engine::Image> starImage;
    engine::Ref<engine::Sprite> choosedbgSprite;
    engine::Ref<engine::Sprite> nomalbgSprite;
    engine::Ref<engine::Image> bgImage;
    bool choosed = false;
    std::shared_ptr<LevelDataRecord> levelData;
    engine::Ref<engine::Button> clickButton;
    engine::Ref<engine::Image> preViewImage;

    void SetUnChoosed();
    void SetChoosed();
    void SetLock(bool setLock, bool hasCompleted);
    void SetGray(bool isGray);
    void OnClick();

    void Start() override;
};
