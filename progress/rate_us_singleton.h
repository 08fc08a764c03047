#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Holder of the stand-alone rate-us pop-up (object "RateUsSington", kept across scene loads).
class RateUsSingleton : public engine::Behaviour {
    ENGINE_COMPONENT(RateUsSingleton, engine::Behaviour)
public:
    static constexpr const char* kObjectName = "RateUsSington";
    static constexpr const char* kCanvasResource = "RateUsCanvas";

    static inline engine::Ref<RateUsSingleton> sington;

    static RateUsSingleton* GetSington();
    // Opens the pop-up from "RateUsCanvas" unless one is already in the scene.
    void ShowRateUs();
};
