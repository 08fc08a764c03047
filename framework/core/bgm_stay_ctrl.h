#pragma once
#include <string>

#include "engine/core/behaviour.h"

// Starts a scene's background playlist shortly after the scene opens, unless it already plays.
class BGMStayCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(BGMStayCtrl, engine::Behaviour)
public:
    std::string MusicName = "Cover";

    void PlayBGM();

    void Awake() override { Invoke("PlayBGM", 0.1f); }
};
