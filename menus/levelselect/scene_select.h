#pragma once
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/core/notification_center.h"
#include "framework/data/scene_data_record.h"
#include "services/ads/sdk_component.h"

class _SceneButton;
class _LevelSelect;

// The row of map cards: card i shows the i-th map record of the store. Choosing an unlocked card
// lists its map's levels in the level grid. The first card is chosen at every scene start.
class _SceneSelect : public SDKComponent {
    ENGINE_COMPONENT(_SceneSelect, SDKComponent)
public:
    // The instance created last.
    static inline engine::Ref<_SceneSelect> single;

    // The unlock-all-maps offer; may be absent. It hears of this list through its SetSceneSelect.
    engine::Ref<engine::GameObject> unlockAllScenes;
    std::vector<engine::Ref<engine::GameObject>> sceneList;
    engine::Ref<_SceneButton> nowButton;
    engine::Ref<_SceneButton> oldButton;
    engine::Ref<_LevelSelect> levelSelect;
    std::vector<engine::Ref<_SceneButton>> sceneButtons;
    std::vector<std::shared_ptr<SceneDataRecord>> datas;

    void InitSceneItems();
    // Bus handler: the sender's card becomes the chosen one.
    void ChooseScene(const NotificationCenter::Notification& notification);
    void FreshUnlockAllItem();

    void Awake() override;
    void Start() override;
};
