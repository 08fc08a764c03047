#include "tools/toolbox/animator_state_preview.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(AnimatorStatePreview)
void AnimatorStatePreview::Reflect(engine::TypeBuilder<AnimatorStatePreview>& t) {
    t.Field("stateList", &AnimatorStatePreview::stateList)
        .Field("animationClips", &AnimatorStatePreview::animationClips)
        .Field("crossfadeTime", &AnimatorStatePreview::crossfadeTime);
}

std::string AnimatorStatePreview::GetFileName(const std::string& source) {
    for (char separator : {'/', '\\'})
        if (size_t at = source.rfind(separator); at != std::string::npos) return source.substr(at + 1);
    return source;
}
