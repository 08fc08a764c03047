#include "services/ads/sdk_component.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(SDKComponent)
void SDKComponent::Reflect(engine::TypeBuilder<SDKComponent>& t) {
    // Callable by name too, so content and tests can drive the hooks like any other method.
    t.Method("FreashData", &SDKComponent::FreashData)
        .Method("TwPostSucceeded", &SDKComponent::TwPostSucceeded)
        .Method("FBPostSucceeded", &SDKComponent::FBPostSucceeded)
        .Method("OnRewardAdCompleted", &SDKComponent::OnRewardAdCompleted);
}
