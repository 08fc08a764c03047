/*
 * Links a condition to the selector on its own object and gives it access to that selector's
 * results for culling.
 */
#include "tools/authoring/selector_condition.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/ui/extensity_method_library.h"

ENGINE_REGISTER(SelectorCondition)
void SelectorCondition::Reflect(engine::TypeBuilder<SelectorCondition>& t) {
    t.Field("targetSelector", &SelectorCondition::targetSelector)
        .Method("BindToSelector", &SelectorCondition::BindToSelector)
        .Method("Reset", &SelectorCondition::BindToSelector)
        .Method("CullResultWithResearch", &SelectorCondition::CullResultWithResearch)
        .Method("CullResult", &SelectorCondition::CullResult);
}

void SelectorCondition::BindToSelector() { targetSelector = GetComponent<SceneObjectSelector>(); }

void SelectorCondition::CullResultWithResearch() {
    if (!targetSelector) return;
    // The search empties and refills the list, so whatever earlier culls removed, including those
    // of other conditions, can come back.
    targetSelector->SearchType();
    CullResult();
}

// Hands out the selector's own list, not a copy, so removals are seen by everyone who reads it.
// Missing entries are dropped first; null means no selector is bound.
std::vector<engine::Ref<engine::Component>>* SelectorCondition::PreparedResults() {
    if (!targetSelector) return nullptr;
    ExtensityMethodLibrary::ExtensityMethod::ClearNullItem(targetSelector->results);
    return &targetSelector->results;
}
