/*
 * Runs one mesh merge over the object at Start, and can then keep that object alive when another
 * scene loads.
 */
#include "levels/props/batch_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/render/static_mesh_combiner.h"

ENGINE_REGISTER(BatchScene)
void BatchScene::Reflect(engine::TypeBuilder<BatchScene>& t) {
    t.Field("dontDestoy", &BatchScene::dontDestoy).Method("ClearPre", &BatchScene::ClearPre);
}

void BatchScene::Start() {
    // A combiner already on the object is reused, so a second one is not added beside it.
    auto* combiner = GetComponent<engine::StaticMeshCombiner>();
    if (!combiner) combiner = gameObject->AddComponent<engine::StaticMeshCombiner>();
    // Pieces keep their colliders and other components; only their drawing moves to the merge.
    engine::StaticMeshCombiner::Options options;
    options.removeLeftovers = true;
    combiner->Combine(options);
    if (dontDestoy) engine::DontDestroyOnLoad(gameObject);
}
