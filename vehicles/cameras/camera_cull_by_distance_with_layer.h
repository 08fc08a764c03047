#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

// Per-layer cull distances for the camera on its object; 0 leaves a layer at the far clip.
class CameraCullByDistanceWithLayer : public engine::Behaviour {
    ENGINE_COMPONENT(CameraCullByDistanceWithLayer, engine::Behaviour)
public:
    static constexpr int kLayerCount = 32;

    std::vector<std::string> layerName = std::vector<std::string>(kLayerCount);
    std::vector<float> cullDistance = std::vector<float>(kLayerCount, 0.0f);

    void Start() override;
    void ApplyConfugration();
    // Authoring aids.
    void DefaultData();
    void FreashData();
};
