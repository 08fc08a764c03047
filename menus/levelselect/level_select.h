#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/data/level_data_record.h"
#include "menus/levelselect/level_icon.h"

class _SceneSelect;

// The level grid of the chosen map: button i shows the i-th level of that map in store order.
class _LevelSelect : public engine::Behaviour {
    ENGINE_COMPONENT(_LevelSelect, engine::Behaviour)
public:
    engine::Ref<_SceneSelect> sceneSelect;
    std::vector<engine::Ref<engine::GameObject>> levelList;
    // Every level record of the store, fetched once per panel.
    std::vector<std::shared_ptr<LevelDataRecord>> allLevelDatas;
    // The levels of the chosen map, in store order.
    std::vector<std::shared_ptr<LevelDataRecord>> datas;
    // The buttons' components, gathered once.
    std::vector<engine::Ref<_LevelIcon>> levelItems;

    // Lists the levels of the map on the chosen card.
    void freshLevels();
    void flashShow() {}

    // The map key the grid lists now; empty before the first listing.
    const std::string& ListedScene() const { return listedScene_; }

private:
    std::string listedScene_;
};
