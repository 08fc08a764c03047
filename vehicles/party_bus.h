#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

class Trailer;

// A bus's or truck's appearance and tuning from its CarRecord (paint, wheels, steering angle and
// top speed by upgrade level), and the body or trailer hitched to it.
class PartyBus : public engine::Behaviour {
    ENGINE_COMPONENT(PartyBus, engine::Behaviour)
public:
    std::string CarName = "car1";
    engine::Ref<engine::Material> body;
    engine::Ref<engine::Material> wheel;
    bool changeCarTexture = false;
    bool donotChange = false;
    engine::Ref<engine::GameObject> nowConnetBody;

    // The hitched body's Trailer, or none.
    Trailer* connectTrail();
    void FreashPartyBusSurface();

    void Start() override;

private:
    engine::Ref<Trailer> cachedTrail_;
};
