#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The plane modes' world of two cities, an airport and islands over water, kept from one scene to
// the next; each part is switched on or off as a level needs it.
class TwoCityScene : public engine::Behaviour {
    ENGINE_COMPONENT(TwoCityScene, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> mainCity;
    engine::Ref<engine::GameObject> sunCity;
    engine::Ref<engine::GameObject> AirPortFar;
    engine::Ref<engine::GameObject> AirPortNear;
    engine::Ref<engine::GameObject> islands;
    engine::Ref<engine::GameObject> water;

    // True keeps it across scene changes, false destroys it.
    void SetKeepAcrossScenes(bool dontDestroy);
    void SetCity(bool _mainCity, bool _sunCity, bool _AirPortFar, bool _AirPortNear, bool _islands, bool _water);

    void Start() override;
};
