/*
 * Opens the listed scenes on top of the current one, from Awake when autoLoad is set or when
 * LoadLevel is called by name.
 */
#include "framework/core/multi_scene.h"

#include "engine/core/reflection.h"
#include "engine/core/scene_manager.h"

ENGINE_REGISTER(MultiScene)
void MultiScene::Reflect(engine::TypeBuilder<MultiScene>& t) {
    t.Field("sceneNames", &MultiScene::sceneNames)
        .Field("autoLoad", &MultiScene::autoLoad)
        .Field("_loadType", &MultiScene::_loadType)
        .Field("scenes", &MultiScene::scenes)
        .Method("LoadLevel", &MultiScene::LoadLevel);
}

void MultiScene::LoadLevel() {
    // Additive mode keeps the current scene open, and this object with it, while the loop goes on.
    for (const auto& name : sceneNames)
        if (_loadType == loadType::LoadLevelAdditive) engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
}
