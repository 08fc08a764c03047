/*
 * Registers the scene name list so that its field is reflected.
 */
#include "framework/ui/scene_loading_list.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(SceneLoadingList)
void SceneLoadingList::Reflect(engine::TypeBuilder<SceneLoadingList>& t) {
    t.Field("sceneList", &SceneLoadingList::sceneList);
}
