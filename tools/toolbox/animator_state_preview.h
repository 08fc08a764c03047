#pragma once
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// State names and a fade length an author previews on an animation player.
class AnimatorStatePreview : public engine::Behaviour {
    ENGINE_COMPONENT(AnimatorStatePreview, engine::Behaviour)
public:
    std::vector<std::string> stateList;
    std::vector<engine::Ref<engine::AnimationClip>> animationClips;
    engine::Ref<engine::Animator> targetAnimator;
    float crossfadeTime = 0.5f;

    // The player jumps to the state at once.
    void PlayState(const std::string& stateName);
    // The player fades into the state over `transitionDuration` of the state's length.
    void CrossState(const std::string& stateName, float transitionDuration);

    // The text after the last "/" when there is one, else after the last "\", else the source.
    static std::string GetFileName(const std::string& source);
    template <typename T>
    static std::vector<T> GetSelectedTypeObject() {
        return {};
    }
};
