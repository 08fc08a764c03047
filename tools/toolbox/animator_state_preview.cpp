/*
 * Plays or fades into a named state on the assigned animator; without an animator both calls do
 * nothing. Fades are given as a share of the state's length and converted here.
 */
#include "tools/toolbox/animator_state_preview.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(AnimatorStatePreview)
void AnimatorStatePreview::Reflect(engine::TypeBuilder<AnimatorStatePreview>& t) {
    t.Field("stateList", &AnimatorStatePreview::stateList)
        .Field("animationClips", &AnimatorStatePreview::animationClips)
        .Field("targetAnimator", &AnimatorStatePreview::targetAnimator)
        .Field("crossfadeTime", &AnimatorStatePreview::crossfadeTime)
        .Method("PlayState", &AnimatorStatePreview::PlayState)
        // The console passes one value: the state name, faded over crossfadeTime.
        .Method("CrossState", [](AnimatorStatePreview& p, const engine::Variant& v) { p.CrossState(v.AsString(), p.crossfadeTime); });
}

void AnimatorStatePreview::PlayState(const std::string& stateName) {
    if (targetAnimator) targetAnimator->Play(stateName);
}

void AnimatorStatePreview::CrossState(const std::string& stateName, float transitionDuration) {
    if (!targetAnimator) return;
    const engine::AnimatorController* controller = targetAnimator->controller.Get();
    const auto* state = controller ? controller->FindState(stateName) : nullptr;
    // A 2 second clip with a duration of 0.5 gives a fade of 1.0. If the controller, the state or
    // its clip is missing, the length counts as 1, so the duration passes through unchanged.
    const float length = state && state->clip ? state->clip->length : 1.0f;
    targetAnimator->CrossFade(stateName, transitionDuration * length);
}

std::string AnimatorStatePreview::GetFileName(const std::string& source) {
    // "/" is tried first and wins even when a "\" comes later, so "a/b\c" gives "b\c". A text
    // ending in "/" gives an empty name.
    for (char separator : {'/', '\\'})
        if (size_t at = source.rfind(separator); at != std::string::npos) return source.substr(at + 1);
    return source;
}
