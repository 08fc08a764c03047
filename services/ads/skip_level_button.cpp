/*
 * Shows a skip button while a rewarded ad is ready and moves the game to the next level once the
 * ad completes. Update polls readiness, OnClick names this component as the reward target, and the
 * facade calls OnRewardAdCompleted on it.
 */
#include "services/ads/skip_level_button.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(SkipLevelButton)
void SkipLevelButton::Reflect(engine::TypeBuilder<SkipLevelButton>& t) { t.Method("OnClick", &SkipLevelButton::OnClick); }

namespace {
// Compared with the registered type name at run time, so renaming that type still compiles but
// ends in the warning below.
constexpr const char* kLevelRuleType = "CarParkGameRule";

// The level rule's object, found by the rule's type name.
engine::GameObject* FindLevelRule() {
    for (engine::Component* component : engine::FindObjectsOfType<engine::Component>()) {
        const engine::TypeInfo* type = component->GetType();
        if (type && type->name == kLevelRuleType) return component->gameObject;
    }
    return nullptr;
}
}  // namespace

void SkipLevelButton::Update() {
    float scale = SDKManager::IsRewardAdReady() ? 1.0f : 0.0f;
    // Exact comparison works because the scale written is exactly 0 or 1; it saves a write on
    // unchanged frames.
    if (transform->LocalScale().x != scale) transform->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void SkipLevelButton::OnClick() {
    // Hidden at scale zero without an ad, but a click from code gets the same answer: nothing.
    if (SDKManager::IsRewardAdReady()) SDKManager::WatchRewardAd(this);
}

void SkipLevelButton::OnRewardAdCompleted() {
    engine::AudioManager::StopAllPlaylists();
    // Group names come from the audio configuration, so this pass needs a manager instance.
    if (engine::AudioManager* audio = engine::AudioManager::Instance())
        for (const engine::SoundGroupConfig& group : audio->Config().soundGroups)
            engine::AudioManager::StopAllOfSound(group.name);
    engine::GameObject* rule = FindLevelRule();
    if (!rule) {
        engine::Log::Warning("SkipLevelButton: no level rule to skip the level", this);
        return;
    }
    rule->SendMessage("OnNextLevel");
}
