/*
 * Puts the rate-us pop-up into the scene on request, through one object that outlives scene loads.
 * The pop-up is a separate object with its own manager, which shows and removes it.
 */
#include "progress/rate_us_singleton.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "progress/rate_us_manager.h"

ENGINE_REGISTER(RateUsSingleton)
void RateUsSingleton::Reflect(engine::TypeBuilder<RateUsSingleton>& t) {
    t.Method("ShowRateUs", &RateUsSingleton::ShowRateUs);
}

RateUsSingleton* RateUsSingleton::GetSington() {
    if (!sington) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName);
        engine::DontDestroyOnLoad(object);
        sington = object->AddComponent<RateUsSingleton>();
    }
    return sington.Get();
}

void RateUsSingleton::ShowRateUs() {
    // A pop-up remains until its fade out ends, so a call during that time opens nothing.
    if (engine::FindObjectOfType<RateUsManager>()) return;
    auto* prefab = engine::Resources::Load<engine::GameObject>(kCanvasResource);
    if (!prefab) {
        engine::Log::Error(std::string("RateUsSingleton: no resource ") + kCanvasResource);
        return;
    }
    engine::Instantiate(prefab);
}
