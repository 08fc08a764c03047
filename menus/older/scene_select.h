#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/core/notification_center.h"
#include "menus/older/scene_button.h"
#include "menus/tile_grid/level_list_maker.h"

// The older map screen (scene "SceneSelect"): one card per map record, the stored map chosen,
// its description and big view.
class SceneSelect : public engine::Behaviour {
    ENGINE_COMPONENT(SceneSelect, engine::Behaviour)
public:
    engine::Ref<LevelListMaker> sceneCreator;
    engine::Ref<SceneButton> nowButton;
    engine::Ref<engine::Text> info;
    std::vector<engine::Ref<SceneButton>> cards;

    void FreashInfo(const NotificationCenter::Notification& notification);
    // Shakes the lock of the scene's first lock shake.
    void Sake();
    void OnBack();
    void OnNext();

    void Start() override;
};
