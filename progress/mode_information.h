#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Persistent holder of the current-mode key name (object "ModeInformationSington").
class ModeInformation : public engine::Behaviour {
    ENGINE_COMPONENT(ModeInformation, engine::Behaviour)
public:
    static constexpr const char* kObjectName = "ModeInformationSington";

    static inline engine::Ref<ModeInformation> sington;

    std::string NowMode = "NowMode";

    // The instance; made on first use.
    static ModeInformation* GetSington();

    void Awake() override;
};
