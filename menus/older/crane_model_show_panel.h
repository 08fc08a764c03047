#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// The crane free mode's cargo models: in the menus one per crane level (those of uncompleted
// levels darkened), paged with left and right; in a level only the current level's.
class CraneModelShowPanel : public engine::Behaviour {
    ENGINE_COMPONENT(CraneModelShowPanel, engine::Behaviour)
public:
    static constexpr const char* kModelFolder = "CraneBoxPrefab/";

    int nowModel = 0;
    int allModel = 0;
    engine::Ref<engine::Transform> modelSpace;
    std::vector<engine::Ref<engine::GameObject>> modelShows;
    bool inGame = false;
    engine::Ref<engine::GameObject> rightButton;
    engine::Ref<engine::GameObject> leftButton;
    bool isShow = true;

    void FreshPage();
    void OnLeft();
    void OnRight();
    void OnShow();

    void Start() override;
};
