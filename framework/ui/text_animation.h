#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/ui/looping_animation.h"

// Reveals `tipInfo` character by character as `currentLength` runs from the start to the end value.
class TextAnimation : public FloatLoopAnimation {
    ENGINE_COMPONENT(TextAnimation, FloatLoopAnimation)
public:
    engine::Ref<engine::Text> item;
    std::string tipInfo;
    float currentLength = 0;

    void OnDestroy() override { EndTween(); }

protected:
    float& Current() override { return currentLength; }
    bool Refresh() override;
};
