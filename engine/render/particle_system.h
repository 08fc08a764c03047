#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

// A particle emitter's start values: lifetime, size and colour that each new particle begins
// with, and its emission rate. The game's effects drive these numbers (an exhaust that grows with
// the throttle); the renderer draws nothing of them yet, so they are held for the effect code and
// its tests.
class ParticleSystem : public Behaviour {
    ENGINE_COMPONENT(ParticleSystem, Behaviour)
public:
    float startLifetime = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float emissionRate = 10;
    bool playOnAwake = true;

    bool IsPlaying() const { return playing_; }
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }

    void Awake() override {
        if (playOnAwake) playing_ = true;
    }

private:
    bool playing_ = false;
};

}  // namespace engine
