#pragma once
#include "engine/core/ref.h"
#include "framework/data/scene_data_record.h"
#include "menus/levelselect/scene_select.h"
#include "menus/unlockall/unlock_all_items_base.h"

// The level and map panel's offer for every map; the map list hands it its records when its cards
// load.
class UnlockAllItems_Scenes : public UnlockAllItems_LimitGood<SceneDataRecord> {
    ENGINE_COMPONENT(UnlockAllItems_Scenes, AnalyticsEvent)
public:
    engine::Ref<_SceneSelect> targetSceneSelect;

    void SetSceneSelect(_SceneSelect* sceneSelect);
    void UnlockAllSuccess() override;
};
