/*
 * Holds the parts of a shared world and marks their owner to survive scene loads. Start does the
 * marking without being asked, so dropping the world takes an explicit call to
 * `SetKeepAcrossScenes` with false.
 */
#include "levels/props/two_city_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(TwoCityScene)
void TwoCityScene::Reflect(engine::TypeBuilder<TwoCityScene>& t) {
    t.Field("mainCity", &TwoCityScene::mainCity)
        .Field("sunCity", &TwoCityScene::sunCity)
        .Field("AirPortFar", &TwoCityScene::AirPortFar)
        .Field("AirPortNear", &TwoCityScene::AirPortNear)
        .Field("islands", &TwoCityScene::islands)
        .Field("water", &TwoCityScene::water)
        .Method("SetKeepAcrossScenes", &TwoCityScene::SetKeepAcrossScenes);
}

void TwoCityScene::Start() { engine::DontDestroyOnLoad(gameObject); }

void TwoCityScene::SetKeepAcrossScenes(bool dontDestroy) {
    if (dontDestroy)
        engine::DontDestroyOnLoad(gameObject);
    else
        engine::Destroy(gameObject);
}

// All six states are written on each call: a false switches that part off and does not mean "leave
// as it is".
void TwoCityScene::SetCity(bool _mainCity, bool _sunCity, bool _AirPortFar, bool _AirPortNear, bool _islands,
                           bool _water) {
    // A part that was not assigned is skipped, so a scene may hold only some of them.
    auto set = [](const engine::Ref<engine::GameObject>& part, bool on) {
        if (part) part->SetActive(on);
    };
    set(mainCity, _mainCity);
    set(sunCity, _sunCity);
    set(AirPortFar, _AirPortFar);
    set(AirPortNear, _AirPortNear);
    set(islands, _islands);
    set(water, _water);
}
