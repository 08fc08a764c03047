#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

// State names and a fade length an author previews on an animation player.
class AnimatorStatePreview : public engine::Behaviour {
    ENGINE_COMPONENT(AnimatorStatePreview, engine::Behaviour)
public:
    std::vector<std::string> stateList;
    std::vector<std::string> animationClips;
    float crossfadeTime = 0.5f;

    // The text after the last "/" when there is one, else after the last "\", else the source.
    static std::string GetFileName(const std::string& source);
    template <typename T>
    static std::vector<T> GetSelectedTypeObject() {
        return {};
    }
};
